@echo off
rem Test payload: stops the web server service.
sc stop "nginx" >nul
