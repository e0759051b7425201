@echo off
rem Test marker: with SETUP_TEST_MARKERS set, leaves "<full path of this script>.ran" there
rem (":" and "\" made "_"), so that a test sees every script a road really ran.
set "SETUP_RAN=%~f0"
set "SETUP_RAN=%SETUP_RAN:\=_%"
if defined SETUP_TEST_MARKERS echo ran>"%SETUP_TEST_MARKERS%\%SETUP_RAN::=_%.ran"
rem Makes the certificate set of one server module in this folder:
rem   A-server            private key and self-signed certificate (PEM) of the module's listener
rem   Distributed-Server  the same for the module's links to the other nodes of a distributed setup
rem Needs OpenSSL: "openssl.exe" beside this script, or on the PATH. Without it nothing is made
rem and the script ends with exit code 1.
setlocal
cd /d "%~dp0"
set "OPENSSL=openssl"
if exist "%~dp0openssl.exe" set "OPENSSL=%~dp0openssl.exe"
call :make A-server || exit /b 1
call :make Distributed-Server || exit /b 1
exit /b 0

:make
"%OPENSSL%" req -x509 -newkey rsa:2048 -nodes -days 3650 -subj "/CN=%~1" -keyout "%~1.key" -out "%~1.crt" >nul 2>&1
if errorlevel 1 exit /b 1
copy /b /y "%~1.key"+"%~1.crt" "%~1" >nul
del /q "%~1.key" "%~1.crt"
exit /b 0
