@echo off
rem Test payload: stops and removes the module's services.
sc stop "OpenDataServer" >nul
sc delete "OpenDataServer" >nul
