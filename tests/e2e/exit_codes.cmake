# The exit code of every silent and quiet ending, checked against the README's table; the silent
# installation over an earlier one's folders runs in a prefix of its own.
setup_e2e_test(e2e_exit_codes SOURCES exit_codes_test.cpp install_road.cpp ENV "SETUP_README=${CMAKE_SOURCE_DIR}/README.md"
  ARGS --gtest_filter=ExitCodes.*)
setup_test_run(e2e_silent_over_existing e2e_exit_codes GUI
  ENV "SETUP_EXE=$<TARGET_FILE:setup>" "SETUP_CONFIG_DIR=${CMAKE_SOURCE_DIR}/resources/config"
      "SETUP_SERVER_KIT=${CMAKE_BINARY_DIR}/kits/server.txt"
  ARGS --gtest_filter=SilentRoad.*)
