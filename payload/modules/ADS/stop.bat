@echo off
rem Test payload: stops the "ADS" service.
sc stop "ADS" >nul
