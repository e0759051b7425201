@echo off
rem Test payload: stops and removes the "KPS" service.
sc stop "KPS" >nul
sc delete "KPS" >nul
