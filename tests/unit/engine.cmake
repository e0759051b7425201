setup_test(process_mgr_tests SOURCES process_mgr_test.cpp
  RESOURCES "XML|260|${CMAKE_SOURCE_DIR}/resources/config/Language_brand0.xml")
