@echo off
rem Test payload: stops the "SYS" service.
sc stop "SYS" >nul
