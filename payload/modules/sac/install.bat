@echo off
rem Test payload: registers the stub service under each of the module's names and starts it.
for %%I in ("%~dp0stub_service.exe") do set "STUB=%%~fI"
sc create "tomcat8Sac" binPath= "\"%STUB%\"" start= auto >nul
sc start "tomcat8Sac" >nul
sc create "common_server" binPath= "\"%STUB%\"" start= auto >nul
sc start "common_server" >nul
sc create "sam_server" binPath= "\"%STUB%\"" start= auto >nul
sc start "sam_server" >nul
