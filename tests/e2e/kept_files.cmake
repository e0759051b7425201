# A folder that already held the user's files: the client installed into it, cancelled and
# removed again through the real setup.exe; the user's files stay, nothing else does.
setup_e2e_test(e2e_kept_files SOURCES kept_files_test.cpp install_road.cpp
  ENV "SETUP_SCREENSHOT_DIR=${CMAKE_BINARY_DIR}/screenshots/en_US")
