@echo off
rem Test payload: InstallService.bat "data folder". Registers the stub service as "PostgreSQL" for
rem that data folder; the installer starts it when it creates the databases.
for %%I in ("%~dp0..\stub_service.exe") do set "STUB=%%~fI"
set "PGDATA=%~1"
sc create "PostgreSQL" binPath= "\"%STUB%\" --marker=\"%PGDATA%\postmaster.state\"" start= auto >nul
