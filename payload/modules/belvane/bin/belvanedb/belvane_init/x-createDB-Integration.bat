@echo off
rem Test payload: stands in for the database creation script (program folder, data folder).
echo %*>> "%~dp0created.txt"
