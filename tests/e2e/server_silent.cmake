# Silent installation of the server platform on a drive C: filled to 3071.5 MB free (refused) and
# to 3072.5 MB free (installed): the log lines the installer writes first take a few KB.
set(server_silent_env "SETUP_EXE=$<TARGET_FILE:setup>" "SETUP_CONFIG_DIR=${CMAKE_SOURCE_DIR}/resources/config"
    "SETUP_SERVER_KIT=${CMAKE_BINARY_DIR}/kits/server.txt")
setup_e2e_test(e2e_server_silent_short SOURCES server_silent_test.cpp
  ENV SETUP_WINE_C_FREE_KB=3500000 EXPECT_SPACE=short)
setup_test_run(e2e_server_silent_enough e2e_server_silent_short GUI
  ENV ${server_silent_env} SETUP_WINE_C_FREE_KB=3500000 EXPECT_SPACE=enough
  ARGS --gtest_filter=ServerSilent.TheFreeSpace*)
