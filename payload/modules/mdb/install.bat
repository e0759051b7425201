@echo off
rem Test payload: registers the stub service as "sac_mdb" and starts it.
for %%I in ("%~dp0stub_service.exe") do set "STUB=%%~fI"
sc create "sac_mdb" binPath= "\"%STUB%\"" start= auto >nul
sc start "sac_mdb" >nul
