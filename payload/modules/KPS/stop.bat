@echo off
rem Test payload: stops the "KPS" service.
sc stop "KPS" >nul
