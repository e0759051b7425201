# Version comparison, uninstall records, installation options, installed-state probes and checks.
# Each program runs in its own prefix copy, so the records they seed do not meet.

setup_test(versions_tests SOURCES versions_test.cpp)

setup_test(uninstall_records_tests SOURCES uninstall_records_test.cpp install_options_test.cpp records_support.cpp
  RESOURCES "XML|260|${CMAKE_SOURCE_DIR}/resources/config/FULL_brand0.xml")

# The embedded configuration (brand-0 platform) is what the process-wide installed-state record reads;
# the English table gives the checks' message texts.
setup_test(installed_state_tests SOURCES installed_state_test.cpp install_checks_test.cpp client_scope_test.cpp
  records_support.cpp
  RESOURCES "XML|260|${CMAKE_SOURCE_DIR}/resources/config/FULL_brand0.xml"
            "XML|373|${CMAKE_SOURCE_DIR}/resources/strings/package_en.xml")
