@echo off
rem Test payload: stops and removes the "ADS" service.
sc stop "ADS" >nul
sc delete "ADS" >nul
