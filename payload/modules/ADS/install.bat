@echo off
rem Test payload: registers the stub service as "ADS" and starts it.
for %%I in ("%~dp0stub_service.exe") do set "STUB=%%~fI"
sc create "ADS" binPath= "\"%STUB%\"" start= auto >nul
sc start "ADS" >nul
