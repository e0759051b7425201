# Web service, storage access component, OpenAPI bundle and the streaming and device-access
# servers: their recipes over the module test payloads (payload/modules, packed with the stub
# service), against the real service control manager of the prefix.

set(module_archives "${SETUP_PAYLOAD_DIR}/modules")
set(module_test_helpers
  "XML|373|${CMAKE_SOURCE_DIR}/resources/strings/package_en.xml"
  "EXE|326|${SEVENZA_EXE}"
  "BAT|392|${CMAKE_SOURCE_DIR}/payload/killprocess.bat"
  "ZIP|399|${TEST_CERT_ARCHIVE}"
  "EXE|422|${SETUP_SERVICE_CONFIG_EXE}")
# Stand-ins for what the web client offers for download (client and ADS installers, licences).
set(web_download_resources
  "EXE|388|${SETUP_STUB_SERVICE_EXE}"
  "EXE|423|${SETUP_SERVICE_CONFIG_EXE}"
  "ZIP|389|${TEST_CERT_ARCHIVE}")
set(module_test_depends setup_payloads test_cert_archive service_config stub_service)

# The web service of the server platform; one case drives the real port dialog, so it runs on a
# display with the dialog templates, the skin and the strings.
set(web_skin_resources "")
foreach(entry IN LISTS SETUP_CUSTOM_RESOURCES)
  if(entry MATCHES "^BITMAP\\|")
    list(APPEND web_skin_resources "${entry}")
  endif()
endforeach()
setup_test(web_service_tests GUI
  SOURCES web_service_test.cpp "${CMAKE_SOURCE_DIR}/resources/setup.rc"
  RESOURCES "XML|260|${CMAKE_SOURCE_DIR}/resources/config/FULL_brand0.xml" ${module_test_helpers}
            ${web_download_resources} ${web_skin_resources}
            "ZIP|246|${module_archives}/WebService.7z"
  ENV "SETUP_SCREENSHOT_DIR=${CMAKE_BINARY_DIR}/screenshots"
  DEPENDS ${module_test_depends} setup_skin)
target_link_libraries(web_service_tests PRIVATE setup_recipe_support setup_e2e_driver)

# The storage access product.
setup_test(sac_tests
  SOURCES sac_test.cpp
  RESOURCES "XML|260|${CMAKE_SOURCE_DIR}/resources/config/SAC_brand0.xml" ${module_test_helpers}
            "XML|423|${CMAKE_SOURCE_DIR}/payload/SacConfig.xml"
            "ZIP|501|${module_archives}/sac.7z" "ZIP|502|${module_archives}/mdb.7z"
  ENV "SETUP_SAC_PAYLOAD=${CMAKE_SOURCE_DIR}/payload/modules/sac"
  DEPENDS ${module_test_depends})
target_link_libraries(sac_tests PRIVATE setup_recipe_support)

# The OpenAPI product: its bundle and its web service.
setup_test(openapi_tests
  SOURCES openapi_test.cpp
  RESOURCES "XML|260|${CMAKE_SOURCE_DIR}/resources/config/OpenAPI_brand0.xml" ${module_test_helpers}
            ${web_download_resources}
            "ZIP|482|${module_archives}/jre.7z" "ZIP|484|${module_archives}/nodejs.7z"
            "ZIP|486|${module_archives}/redis.7z" "ZIP|483|${module_archives}/minio.7z"
            "ZIP|479|${module_archives}/belvane.7z" "ZIP|485|${module_archives}/OpenDataServer.7z"
            "ZIP|480|${module_archives}/Document.7z" "ZIP|481|${module_archives}/QxVideoSDK.7z"
            "ZIP|246|${module_archives}/WebService.7z"
  ENV "SETUP_STUB_SERVICE=$<TARGET_FILE:stub_service>"
  DEPENDS ${module_test_depends} stub_service)
target_link_libraries(openapi_tests PRIVATE setup_recipe_support)

# The streaming and device-access servers of the platform and the streaming-only server.
setup_test(stream_server_tests
  SOURCES stream_servers_test.cpp
  RESOURCES "XML|260|${CMAKE_SOURCE_DIR}/resources/config/FULL_brand0.xml" ${module_test_helpers}
            "ZIP|244|${module_archives}/StreamingGateway.7z" "ZIP|245|${module_archives}/SWMS.7z"
            "ZIP|284|${module_archives}/ThirdPluginServer.7z" "ZIP|241|${module_archives}/ZDSPServer.7z"
  DEPENDS ${module_test_depends})
target_link_libraries(stream_server_tests PRIVATE setup_recipe_support)
