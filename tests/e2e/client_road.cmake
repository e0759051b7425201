# The control client's installer on every road: a copy of the language pack's setup.exe turned
# into the client build (its configuration document and the server kit), driven like a user.
# The driver carries the client's document too, so that it names the client's folders as setup.exe does.
setup_e2e_test(e2e_client_road SOURCES client_road_test.cpp install_road.cpp
  RESOURCES "XML|260|${CMAKE_SOURCE_DIR}/resources/config/Client_brand0.xml"
  ENV "SETUP_SCREENSHOT_DIR=${CMAKE_BINARY_DIR}/screenshots/en_US" ARGS --gtest_filter=ClientRoad.*)
setup_test_run(e2e_client_quiet_admin e2e_client_road GUI
  ENV "SETUP_EXE=$<TARGET_FILE:setup>" "SETUP_CONFIG_DIR=${CMAKE_SOURCE_DIR}/resources/config"
      "SETUP_SERVER_KIT=${CMAKE_BINARY_DIR}/kits/server.txt"
  ARGS --gtest_filter=ClientQuiet.AnAdministrator*)
setup_test_run(e2e_client_quiet_per_user e2e_client_road GUI
  ENV "SETUP_EXE=$<TARGET_FILE:setup>" "SETUP_CONFIG_DIR=${CMAKE_SOURCE_DIR}/resources/config"
      "SETUP_SERVER_KIT=${CMAKE_BINARY_DIR}/kits/server.txt"
  ARGS --gtest_filter=ClientQuiet.APerUserClient*)
