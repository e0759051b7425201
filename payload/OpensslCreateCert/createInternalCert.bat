@echo off
rem Test marker: with SETUP_TEST_MARKERS set, leaves "<full path of this script>.ran" there
rem (":" and "\" made "_"), so that a test sees every script a road really ran.
set "SETUP_RAN=%~f0"
set "SETUP_RAN=%SETUP_RAN:\=_%"
if defined SETUP_TEST_MARKERS echo ran>"%SETUP_TEST_MARKERS%\%SETUP_RAN::=_%.ran"
rem Adds the certificate of the internal (loopback) links between the modules of one machine:
rem   Internal-Server     private key and self-signed certificate (PEM) for 127.0.0.1
rem Needs OpenSSL as createCert.bat does; without it nothing is made and the exit code is 1.
setlocal
cd /d "%~dp0"
set "OPENSSL=openssl"
if exist "%~dp0openssl.exe" set "OPENSSL=%~dp0openssl.exe"
"%OPENSSL%" req -x509 -newkey rsa:2048 -nodes -days 3650 -subj "/CN=127.0.0.1" -keyout Internal-Server.key -out Internal-Server.crt >nul 2>&1
if errorlevel 1 exit /b 1
copy /b /y Internal-Server.key+Internal-Server.crt Internal-Server >nul
del /q Internal-Server.key Internal-Server.crt
exit /b 0
