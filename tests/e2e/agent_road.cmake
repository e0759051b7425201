# The watchdog agent after the platform's silent installation and after a modify to the stream
# server: restarted after its list of supervised services is written, the list naming exactly the
# installed modules.
setup_e2e_test(e2e_agent_road SOURCES agent_road_test.cpp
  ENV "SETUP_SCREENSHOT_DIR=${CMAKE_BINARY_DIR}/screenshots/en_US")
