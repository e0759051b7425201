@echo off
rem Test payload (argument "redis"): stops and removes the module's services.
sc stop "%~1" >nul
sc delete "%~1" >nul
