@echo off
rem Test payload: starts the web server service.
sc start "nginx" >nul
