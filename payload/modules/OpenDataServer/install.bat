@echo off
rem Test payload: registers the stub service as "OpenDataServer" and starts it.
for %%I in ("%~dp0stub_service.exe") do set "STUB=%%~fI"
sc create "OpenDataServer" binPath= "\"%STUB%\"" start= auto >nul
sc start "OpenDataServer" >nul
