@echo off
rem Test payload: stops and removes the "SYS" service.
sc stop "SYS" >nul
sc delete "SYS" >nul
