@echo off
rem Test payload: x-createDB-Integration.bat "database program folder\" "data folder".
rem Stands in for the creation of the belvane databases: checks both folders and the running
rem service, then records the databases in the data folder.
set "PGHOME=%~1"
set "PGDATA=%~2"
echo create belvane databases in [%PGDATA%] with [%PGHOME%]
if not exist "%PGHOME%bin\InstallService.bat" (echo database program folder not found & exit /b 1)
if not exist "%PGDATA%\PG_VERSION" (echo data folder not initialised & exit /b 1)
sc query "PostgreSQL" | find "RUNNING" >nul
if errorlevel 1 (echo database service not running & exit /b 1)
echo belvane>> "%PGDATA%\databases.txt"
