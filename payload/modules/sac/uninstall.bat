@echo off
rem Test payload: stops and removes the module's services.
sc stop "tomcat8Sac" >nul
sc delete "tomcat8Sac" >nul
sc stop "common_server" >nul
sc delete "common_server" >nul
sc stop "sam_server" >nul
sc delete "sam_server" >nul
