@echo off
rem Test stand-in for the certificate script: no OpenSSL under Wine, so it writes marker files
rem named like the real set, each holding its name and the folder it was made in.
cd /d "%~dp0"
echo test certificate A-server %~dp0> A-server
echo test certificate Distributed-Server %~dp0> Distributed-Server
