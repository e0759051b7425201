@echo off
rem Test payload of the control client: marks the client's programs as not DPI-aware, as a repair does.
echo HighDpiUnaware>"%~dp0HighDpiUnaware.done"
