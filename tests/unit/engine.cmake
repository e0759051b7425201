setup_test(process_mgr_tests SOURCES process_mgr_test.cpp
  RESOURCES "XML|260|${CMAKE_SOURCE_DIR}/resources/config/Language_brand0.xml")

# The journal of what an installation created in a folder that held the user's files.
setup_test(install_journal_tests SOURCES install_journal_test.cpp)
