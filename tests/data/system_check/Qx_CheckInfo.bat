@echo off
rem Test stand-in for the server builds' system check: reports what SETUP_TEST_FINDINGS holds.
if defined SETUP_TEST_FINDINGS echo %SETUP_TEST_FINDINGS%> Qx_CheckInfo.txt
