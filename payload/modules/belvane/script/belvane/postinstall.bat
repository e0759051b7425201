@echo off
rem Test payload (argument "belvane"): registers the stub service as "%~1" and starts it.
for %%I in ("%~dp0..\..\stub_service.exe") do set "STUB=%%~fI"
sc create "%~1" binPath= "\"%STUB%\"" start= auto >nul
sc start "%~1" >nul
