# The platform, the OpenAPI bundle and the client under the default root "C:\Program Files (x86)\...",
# each in a fresh prefix: every payload script and stand-in program of the road leaves its marker.
set(default_root_env "SETUP_EXE=$<TARGET_FILE:setup>" "SETUP_CONFIG_DIR=${CMAKE_SOURCE_DIR}/resources/config"
    "SETUP_SERVER_KIT=${CMAKE_BINARY_DIR}/kits/server.txt" "SETUP_MARKER_PROGRAM=$<TARGET_FILE:service_config>")
setup_e2e_test(e2e_default_root_platform SOURCES default_root_test.cpp
  ENV "SETUP_MARKER_PROGRAM=$<TARGET_FILE:service_config>" ARGS --gtest_filter=DefaultRoot.ThePlatform*)
setup_test_run(e2e_default_root_openapi e2e_default_root_platform GUI
  ENV ${default_root_env} ARGS --gtest_filter=DefaultRoot.TheOpenApi*)
setup_test_run(e2e_default_root_client e2e_default_root_platform GUI
  ENV ${default_root_env} ARGS --gtest_filter=DefaultRoot.TheQuietClient*)
