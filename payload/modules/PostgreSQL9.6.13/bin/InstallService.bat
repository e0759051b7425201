@echo off
rem Test marker: with SETUP_TEST_MARKERS set, leaves "<full path of this script>.ran" there
rem (":" and "\" made "_"), so that a test sees every script a road really ran.
set "SETUP_RAN=%~f0"
set "SETUP_RAN=%SETUP_RAN:\=_%"
if defined SETUP_TEST_MARKERS echo ran>"%SETUP_TEST_MARKERS%\%SETUP_RAN::=_%.ran"
rem Test payload: InstallService.bat "data folder". Registers the stub service as "PostgreSQL" for
rem that data folder; the installer starts it when it creates the databases.
for %%I in ("%~dp0..\stub_service.exe") do set "STUB=%%~fI"
set "PGDATA=%~1"
sc create "PostgreSQL" binPath= "\"%STUB%\" --marker=\"%PGDATA%\postmaster.state\"" start= auto >nul
