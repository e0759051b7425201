# The pages of the maintenance, uninstall, upgrade and configuration roads, each opened in a copy
# of ui_host that carries the product the case needs, and driven like a user; the rules behind
# them and the system check script of the server builds. Screenshots in English and Arabic.
include("${CMAKE_CURRENT_LIST_DIR}/hosts/ui_host.cmake")

set(pages_env "SETUP_UI_HOST=$<TARGET_FILE:ui_host>" "SETUP_SCREENSHOT_DIR=${CMAKE_BINARY_DIR}/screenshots"
  "SETUP_CONFIG_DIR=${CMAKE_SOURCE_DIR}/resources/config" "SETUP_STRINGS_DIR=${CMAKE_SOURCE_DIR}/resources/strings")
setup_test(pages_tests GUI
  SOURCES pages_test.cpp "${CMAKE_SOURCE_DIR}/tests/unit/records_support.cpp"
  RESOURCES "BAT|471|${CMAKE_SOURCE_DIR}/resources/server/Qx_CheckInfo.bat"
            "XML|373|${CMAKE_SOURCE_DIR}/resources/strings/package_en.xml"
  DEPENDS ui_host
  ENV ${pages_env} LC_ALL=en_US.UTF-8 SETUP_UI_LANGUAGE=en)
target_link_libraries(pages_tests PRIVATE setup_e2e_driver)

setup_test_run(pages_screens_ar pages_tests GUI ARGS --gtest_filter=PagesTest.PageScreens
  ENV ${pages_env} LC_ALL=ar_SA.UTF-8 SETUP_UI_LANGUAGE=ar)
