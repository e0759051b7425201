@echo off
rem Test payload: starts the "KPS" service.
sc start "KPS" >nul
