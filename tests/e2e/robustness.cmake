# The language pack build against bad input: damaged resources in copies of setup.exe, settings
# files it cannot patch. The string-table cases run again under a Chinese system, where English
# is the fallback.
setup_e2e_test(e2e_robustness SOURCES robustness_test.cpp install_road.cpp)
setup_test_run(e2e_robustness_chinese e2e_robustness GUI
  ENV "SETUP_EXE=$<TARGET_FILE:setup>" LC_ALL=zh_CN.UTF-8
  ARGS --gtest_filter=Robustness.DamagedStringTables*)
