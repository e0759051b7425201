@echo off
rem Test stand-in: the internal certificate as a marker file.
cd /d "%~dp0"
echo test certificate Internal-Server %~dp0> Internal-Server
