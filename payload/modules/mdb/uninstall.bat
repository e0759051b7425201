@echo off
rem Test payload: stops and removes the module's services.
sc stop "sac_mdb" >nul
sc delete "sac_mdb" >nul
