# The wizard's dialog framework, message boxes and small dialogs, driven from another process.
# ui_host opens one dialog chosen on its command line; ui_tests (and the screenshot runs in four
# languages) start it and drive it like a user.
include("${CMAKE_CURRENT_LIST_DIR}/hosts/ui_host.cmake")

set(ui_screenshots "${CMAKE_BINARY_DIR}/screenshots")
set(ui_env "SETUP_UI_HOST=$<TARGET_FILE:ui_host>" "SETUP_SCREENSHOT_DIR=${ui_screenshots}")
setup_test(ui_tests GUI SOURCES ui_test.cpp DEPENDS ui_host ENV ${ui_env} LC_ALL=en_US.UTF-8 SETUP_UI_LANGUAGE=en)
target_link_libraries(ui_tests PRIVATE setup_e2e_driver ws2_32)

# The same dialogs photographed in other languages (scripts of other widths and directions).
foreach(language zh_CN:zh ar_SA:ar ru_RU:ru)
  string(REPLACE ":" ";" parts "${language}")
  list(GET parts 0 locale)
  list(GET parts 1 tag)
  setup_test_run(ui_screens_${tag} ui_tests GUI ARGS --gtest_filter=Screens.*
    ENV ${ui_env} LC_ALL=${locale}.UTF-8 SETUP_UI_LANGUAGE=${tag})
endforeach()
