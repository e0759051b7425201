# Nothing planted beside setup.exe or in its working folder runs or loads; hostile records and
# command lines are refused. Each group in a fresh machine of its own.
set(planted_files_env "SETUP_EXE=$<TARGET_FILE:setup>" "SETUP_CONFIG_DIR=${CMAKE_SOURCE_DIR}/resources/config"
    "SETUP_SERVER_KIT=${CMAKE_BINARY_DIR}/kits/server.txt" "SETUP_MARKER_PROGRAM=$<TARGET_FILE:service_config>"
    "SETUP_MARKER_LIBRARY=$<TARGET_FILE:marker_dll>" "WINEDLLOVERRIDES=dbghelp=n,b")
setup_e2e_test(e2e_planted_files SOURCES planted_files_test.cpp install_road.cpp
  ENV "SETUP_MARKER_PROGRAM=$<TARGET_FILE:service_config>" "SETUP_MARKER_LIBRARY=$<TARGET_FILE:marker_dll>"
      "WINEDLLOVERRIDES=dbghelp=n,b" ARGS --gtest_filter=PlantedFiles.*)
add_dependencies(e2e_planted_files marker_dll)
setup_test_run(e2e_hostile_values e2e_planted_files GUI
  ENV ${planted_files_env} ARGS --gtest_filter=HostileValues.*)
