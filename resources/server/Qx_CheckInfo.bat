@echo off
rem System check of the server products. Compares this machine with the recommended configuration
rem (the figures of ServerConfig.txt) and writes Qx_CheckInfo.txt next to this script, one line
rem per shortfall, only when the machine falls below it. A figure that cannot be read is not held
rem against the machine.
setlocal EnableExtensions

set "RECOMMENDED_PROCESSORS=8"
set "RECOMMENDED_MEMORY_GB=16"
rem Memory the system reports as visible: 16 GB installed less what the firmware and graphics keep.
set "MINIMUM_VISIBLE_MEMORY_MB=15000"
set "RECOMMENDED_FREE_DISK_GB=100"

set "FINDINGS=%~dp0Qx_CheckInfo.txt"
if exist "%FINDINGS%" del /f /q "%FINDINGS%"
set "SYSTEM_DRIVE=%SystemDrive%"
if not defined SYSTEM_DRIVE set "SYSTEM_DRIVE=C:"

rem ---- the figures: wmic first, PowerShell where wmic is gone
set "PROCESSORS=%NUMBER_OF_PROCESSORS%"
set "MEMORY_KB="
set "FREE_BYTES="
rem The inner loops drop the carriage return wmic leaves at the end of its lines.
for /f "skip=1 tokens=1" %%a in ('wmic os get TotalVisibleMemorySize 2^>nul') do for /f "delims=" %%b in ("%%a") do if not defined MEMORY_KB set "MEMORY_KB=%%b"
for /f "skip=1 tokens=1,2" %%a in ('wmic logicaldisk get DeviceID^,FreeSpace 2^>nul') do if /i "%%a"=="%SYSTEM_DRIVE%" for /f "delims=" %%c in ("%%b") do set "FREE_BYTES=%%c"
call :number MEMORY_KB "%MEMORY_KB%"
call :number FREE_BYTES "%FREE_BYTES%"
if not defined MEMORY_KB for /f "delims=" %%a in ('powershell -NoProfile -NonInteractive -Command "(Get-CimInstance Win32_OperatingSystem).TotalVisibleMemorySize" 2^>nul') do set "MEMORY_KB=%%a"
if not defined FREE_BYTES for /f "delims=" %%a in ('powershell -NoProfile -NonInteractive -Command "([IO.DriveInfo]'%SYSTEM_DRIVE%').AvailableFreeSpace" 2^>nul') do set "FREE_BYTES=%%a"
call :number PROCESSORS "%PROCESSORS%"
call :number MEMORY_KB "%MEMORY_KB%"
call :number FREE_BYTES "%FREE_BYTES%"

rem ---- the comparisons; cmd counts in 32 bits, so large figures are cut to MB and GB as text first
if not defined PROCESSORS goto memory
call :below %PROCESSORS% %RECOMMENDED_PROCESSORS% "Processors: %PROCESSORS%, recommended %RECOMMENDED_PROCESSORS% or more"
:memory
if not defined MEMORY_KB goto disk
set "MEMORY_MB=%MEMORY_KB:~0,-3%"
if not defined MEMORY_MB set "MEMORY_MB=0"
set /a MEMORY_GB=MEMORY_MB / 1000
call :below %MEMORY_MB% %MINIMUM_VISIBLE_MEMORY_MB% "Memory: %MEMORY_GB% GB, recommended %RECOMMENDED_MEMORY_GB% GB or more"
:disk
if not defined FREE_BYTES goto done
set "FREE_GB=%FREE_BYTES:~0,-9%"
if not defined FREE_GB set "FREE_GB=0"
call :below %FREE_GB% %RECOMMENDED_FREE_DISK_GB% "Free disk space on %SYSTEM_DRIVE% %FREE_GB% GB, recommended %RECOMMENDED_FREE_DISK_GB% GB or more"
:done
endlocal
exit /b 0

rem Writes the finding %3 when the figure %1 is below the recommendation %2.
:below
if %1 LSS %2 >>"%FINDINGS%" echo %~3
exit /b 0

rem Clears the variable named %1 unless its value %2 is a plain decimal number.
:number
if "%~2"=="" exit /b 0
for /f "delims=0123456789" %%x in ("%~2") do set "%1="
exit /b 0
