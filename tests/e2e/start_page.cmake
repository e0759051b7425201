# The start page of the server and client products, driven through copies of setup.exe that
# install them; the custom views are photographed again in Arabic.
setup_e2e_test(e2e_start_page SOURCES start_page_test.cpp)
set_property(TEST e2e_start_page APPEND PROPERTY ENVIRONMENT "SETUP_SCREENSHOT_DIR=${CMAKE_BINARY_DIR}/screenshots/start_en")
setup_test_run(e2e_start_page_arabic e2e_start_page GUI ARGS --gtest_filter=StartScreens.*
  ENV "SETUP_EXE=$<TARGET_FILE:setup>" "SETUP_CONFIG_DIR=${CMAKE_SOURCE_DIR}/resources/config"
      "SETUP_SERVER_KIT=${CMAKE_BINARY_DIR}/kits/server.txt" LC_ALL=ar_SA.UTF-8
      "SETUP_SCREENSHOT_DIR=${CMAKE_BINARY_DIR}/screenshots/start_ar")
# "Install Now" on a drive C: of its own that the test fills to 3071 and to 3072 MB free.
foreach(side short enough)
  setup_test_run(e2e_start_page_space_${side} e2e_start_page GUI ARGS --gtest_filter=StartSpace.*
    ENV "SETUP_EXE=$<TARGET_FILE:setup>" "SETUP_CONFIG_DIR=${CMAKE_SOURCE_DIR}/resources/config"
        "SETUP_SERVER_KIT=${CMAKE_BINARY_DIR}/kits/server.txt" SETUP_WINE_C_FREE_KB=3500000 EXPECT_SPACE=${side})
endforeach()
