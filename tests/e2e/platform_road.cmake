# The server platform's installer on every interactive road, with the test payloads of its modules.
setup_e2e_test(e2e_platform_road SOURCES platform_road_test.cpp
  ENV "SETUP_SCREENSHOT_DIR=${CMAKE_BINARY_DIR}/screenshots/en_US")
