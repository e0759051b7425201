@echo off
rem Test payload (argument "Web Service"): registers the stub service as "nginx" and starts it.
for %%I in ("%~dp0..\stub_service.exe") do set "STUB=%%~fI"
sc create "nginx" binPath= "\"%STUB%\"" start= auto >nul
sc start "nginx" >nul
