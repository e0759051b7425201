@echo off
rem Test marker: with SETUP_TEST_MARKERS set, leaves "<full path of this script>.ran" there
rem (":" and "\" made "_"), so that a test sees every script a road really ran.
set "SETUP_RAN=%~f0"
set "SETUP_RAN=%SETUP_RAN:\=_%"
if defined SETUP_TEST_MARKERS echo ran>"%SETUP_TEST_MARKERS%\%SETUP_RAN::=_%.ran"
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
