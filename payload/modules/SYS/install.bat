@echo off
rem Test payload: registers the stub service as "SYS" and starts it.
for %%I in ("%~dp0stub_service.exe") do set "STUB=%%~fI"
sc create "SYS" binPath= "\"%STUB%\"" start= auto >nul
sc start "SYS" >nul
