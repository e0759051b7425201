# A folder that already held the user's files: the client installed into it, cancelled and
# removed again through the real setup.exe; the user's files stay, nothing else does.
# The driver carries the client's document too, so that it names the client's folders as setup.exe does.
setup_e2e_test(e2e_kept_files SOURCES kept_files_test.cpp install_road.cpp
  RESOURCES "XML|260|${CMAKE_SOURCE_DIR}/resources/config/Client_brand0.xml"
  ENV "SETUP_SCREENSHOT_DIR=${CMAKE_BINARY_DIR}/screenshots/en_US")
