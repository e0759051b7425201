@echo off
rem Test payload: starts the "ADS" service.
sc start "ADS" >nul
