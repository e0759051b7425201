# Components: the primitives and their payload helpers, the client's recipes, the watchdog agent
# against the service control manager, and the shell shortcuts.

set(COMPONENT_HELPER_RESOURCES
  "XML|373|${CMAKE_SOURCE_DIR}/resources/strings/package_en.xml"
  "EXE|326|${SEVENZA_EXE}"
  "BAT|392|${CMAKE_SOURCE_DIR}/payload/killprocess.bat"
  "ZIP|399|${TEST_CERT_ARCHIVE}"
  "EXE|422|${SETUP_SERVICE_CONFIG_EXE}")
set(COMPONENT_TEST_RESOURCES "XML|260|${CMAKE_SOURCE_DIR}/resources/config/FULL_brand0.xml" ${COMPONENT_HELPER_RESOURCES})

setup_test(component_tests SOURCES component_test.cpp
  RESOURCES ${COMPONENT_TEST_RESOURCES} "XML|388|${SETUP_PLAYER_RESPONSE}"
  DEPENDS test_cert_archive service_config)

# Shortcuts with a brand-0 and a brand-1 configuration: the program group with and without " Professional".
setup_test(shortcut_tests SOURCES shortcuts_test.cpp
  RESOURCES "XML|260|${CMAKE_SOURCE_DIR}/resources/config/FULL_brand0.xml"
            "XML|373|${CMAKE_SOURCE_DIR}/resources/strings/package_en.xml"
  ENV "SETUP_EXPECT_GROUP=Zelvanthor Professional" "SETUP_EXPECT_PLAIN_GROUP=Zelvanthor")
setup_test(shortcut_brand1_tests SOURCES shortcuts_test.cpp
  RESOURCES "XML|260|${CMAKE_SOURCE_DIR}/resources/config/FULL_brand1.xml"
            "XML|373|${CMAKE_SOURCE_DIR}/resources/strings/package_en.xml"
  ENV "SETUP_EXPECT_GROUP=VUD Ovuvevoz" "SETUP_EXPECT_PLAIN_GROUP=VUD Ovuvevoz")

# The watchdog agent with the stub service as "TendAgent".
setup_test(agent_tests SOURCES agent_test.cpp
  RESOURCES ${COMPONENT_TEST_RESOURCES}
  ENV "SETUP_STUB_SERVICE=$<TARGET_FILE:stub_service>"
  DEPENDS test_cert_archive service_config stub_service)

# The agent of the OpenAPI product beside the storage access component.
setup_test(agent_shared_tests SOURCES agent_shared_test.cpp
  RESOURCES "XML|260|${CMAKE_SOURCE_DIR}/resources/config/OpenAPI_brand0.xml" ${COMPONENT_HELPER_RESOURCES}
  DEPENDS test_cert_archive service_config)

# The agent recipe of the ADS product's component class.
setup_test(agent_ads_tests SOURCES agent_ads_test.cpp
  RESOURCES "XML|260|${CMAKE_SOURCE_DIR}/resources/config/ADS_brand0.xml" ${COMPONENT_HELPER_RESOURCES}
  DEPENDS test_cert_archive service_config)
