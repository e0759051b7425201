@echo off
rem Test payload: notes its run in the module's script_runs.log.
echo %~nx0 %*>> "%~dp0..\..\script_runs.log"
