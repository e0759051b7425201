@echo off
rem Test payload: starts the "SYS" service.
sc start "SYS" >nul
