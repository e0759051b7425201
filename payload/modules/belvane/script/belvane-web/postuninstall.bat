@echo off
rem Test payload (argument "belvane-web"): stops and removes the module's services.
sc stop "%~1" >nul
sc delete "%~1" >nul
