# Ports, crash dumps, the registry helper, install-path validation, the check of paths from outside, stopwatch, and the system check without its script.
setup_test(system_utils_tests
  SOURCES port_checker_test.cpp crash_handler_test.cpp system_utils_test.cpp outside_path_test.cpp registry_test.cpp)
target_link_libraries(system_utils_tests PRIVATE ws2_32)

# The system check with a script of its own in place of the server builds' one.
setup_test(system_check_tests
  SOURCES system_check_test.cpp
  RESOURCES "BAT|471|${CMAKE_SOURCE_DIR}/tests/data/system_check/Qx_CheckInfo.bat")
