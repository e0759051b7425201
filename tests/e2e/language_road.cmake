# The language pack's wizard road, driven through its pages like a user would.
setup_e2e_test(e2e_language_road SOURCES language_road_test.cpp)
setup_test_run(e2e_language_road_chinese e2e_language_road GUI
  ENV "SETUP_EXE=$<TARGET_FILE:setup>" LC_ALL=zh_CN.UTF-8 "SETUP_SCREENSHOT_DIR=${CMAKE_BINARY_DIR}/screenshots/zh_CN")
set_property(TEST e2e_language_road APPEND PROPERTY ENVIRONMENT "SETUP_SCREENSHOT_DIR=${CMAKE_BINARY_DIR}/screenshots/en_US")
