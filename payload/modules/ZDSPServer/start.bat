@echo off
rem Test payload: starts the service.
sc start "ZDSPServer" >nul
