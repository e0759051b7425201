@echo off
rem Test marker: with SETUP_TEST_MARKERS set, leaves "<full path of this script>.ran" there
rem (":" and "\" made "_"), so that a test sees every script a road really ran.
set "SETUP_RAN=%~f0"
set "SETUP_RAN=%SETUP_RAN:\=_%"
if defined SETUP_TEST_MARKERS echo ran>"%SETUP_TEST_MARKERS%\%SETUP_RAN::=_%.ran"
rem CopyNoCover.bat "source folder" "destination folder"
rem Copies every file of the source tree whose counterpart does not exist yet in the destination
rem tree; files already there are never overwritten. Used for the database folder of a repair or
rem an upgrade, so that an installed database keeps its own files.
setlocal EnableExtensions
if "%~1"=="" exit /b 1
if "%~2"=="" exit /b 1
set "SRC=%~f1"
set "DST=%~f2"
if not exist "%SRC%\" exit /b 1
if not exist "%DST%\" mkdir "%DST%"
pushd "%SRC%"
set "BASE=%CD%\"
for /r %%F in (*) do call :copyMissing "%%F"
popd
exit /b 0

rem The file's path below the source folder decides where it goes.
:copyMissing
set "FILE=%~1"
call set "REL=%%FILE:%BASE%=%%"
if exist "%DST%\%REL%" exit /b 0
for %%D in ("%DST%\%REL%") do if not exist "%%~dpD" mkdir "%%~dpD"
copy /y "%FILE%" "%DST%\%REL%" >nul
exit /b 0
