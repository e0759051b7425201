# Fatal failures and cancels of a server product's installation: rollback, message, exit code and
# the machine as it was, on the wizard and on the silent road.
setup_e2e_test(e2e_failure_rollback SOURCES failure_rollback_test.cpp install_road.cpp
  ENV "SETUP_SCREENSHOT_DIR=${CMAKE_BINARY_DIR}/screenshots/failure_rollback")
target_link_libraries(e2e_failure_rollback PRIVATE setup_recipe_support)
