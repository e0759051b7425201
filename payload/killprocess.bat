@echo off
rem Test marker: with SETUP_TEST_MARKERS set, leaves "<full path of this script>.ran" there
rem (":" and "\" made "_"), so that a test sees every script a road really ran.
set "SETUP_RAN=%~f0"
set "SETUP_RAN=%SETUP_RAN:\=_%"
if defined SETUP_TEST_MARKERS echo ran>"%SETUP_TEST_MARKERS%\%SETUP_RAN::=_%.ran"
rem killprocess.bat "image.exe" "full path of image.exe"
rem Ends every running process of the image that runs from that path. The caller appends the
rem output to its log. Where the WMI command line cannot select by path, every process of that
rem image name is ended instead.
setlocal
set "IMAGE=%~1"
set "TARGET=%~2"
if "%IMAGE%"=="" exit /b 1
echo [%date% %time%] kill %IMAGE% at %TARGET%
set "WMIPATH=%TARGET:\=\\%"
wmic process where "ExecutablePath='%WMIPATH%'" call terminate 2>&1
if not errorlevel 1 exit /b 0
taskkill /F /IM "%IMAGE%" 2>&1
exit /b 0
