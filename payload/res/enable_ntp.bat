@echo off
rem Test marker: with SETUP_TEST_MARKERS set, leaves "<full path of this script>.ran" there
rem (":" and "\" made "_"), so that a test sees every script a road really ran.
set "SETUP_RAN=%~f0"
set "SETUP_RAN=%SETUP_RAN:\=_%"
if defined SETUP_TEST_MARKERS echo ran>"%SETUP_TEST_MARKERS%\%SETUP_RAN::=_%.ran"
rem Makes the Windows time service start with the system and start now, so that the devices
rem can take their time from this server (the installer has set it up as a time server).
sc config w32time start= auto >nul
net start w32time >nul 2>&1
w32tm /config /update >nul 2>&1
