# The private temporary folder with the real setup.exe: helpers planted there before a run are not
# the ones run, a nested run keeps its parent's folder, a folder that cannot be replaced is refused.
set(private_temp_env "SETUP_MARKER_PROGRAM=$<TARGET_FILE:service_config>"
    "SETUP_SCREENSHOT_DIR=${CMAKE_BINARY_DIR}/screenshots/en_US")
setup_e2e_test(e2e_private_temp SOURCES private_temp_test.cpp ENV ${private_temp_env}
  ARGS --gtest_filter=PrivateTempFolder.*:-PrivateTempFolder.PlantedHelpers*)
setup_test_run(e2e_private_temp_planted e2e_private_temp GUI
  ENV "SETUP_EXE=$<TARGET_FILE:setup>" "SETUP_CONFIG_DIR=${CMAKE_SOURCE_DIR}/resources/config"
      "SETUP_SERVER_KIT=${CMAKE_BINARY_DIR}/kits/server.txt" ${private_temp_env}
  ARGS --gtest_filter=PrivateTempFolder.PlantedHelpers*)
