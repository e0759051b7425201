# The database (components 0 and 1) and the core servers (2, 3, 4, 8): their recipes over files and
# stub services in the Wine prefix, and the test payloads of these modules (their archives, the
# stand-in upgrade tool and "CopyNoCover.bat") run for real.

# Certificate scripts that write marker files instead of running OpenSSL (which Wine lacks).
set(RECIPE_CERT_ARCHIVE "${CMAKE_CURRENT_BINARY_DIR}/recipe_cert.7z")
file(GLOB recipe_cert_inputs CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/data/cert_scripts/*")
add_custom_command(OUTPUT "${RECIPE_CERT_ARCHIVE}"
  COMMAND ${CMAKE_COMMAND} -E rm -f "${RECIPE_CERT_ARCHIVE}"
  COMMAND "${HOST_7Z}" a -t7z -m0=lzma2 -bd -bso0 "${RECIPE_CERT_ARCHIVE}" .
  WORKING_DIRECTORY "${CMAKE_SOURCE_DIR}/tests/data/cert_scripts"
  DEPENDS ${recipe_cert_inputs})
add_custom_target(recipe_cert_archive DEPENDS "${RECIPE_CERT_ARCHIVE}")

set(RECIPE_RESOURCES
  "XML|373|${CMAKE_SOURCE_DIR}/resources/strings/package_en.xml"
  "EXE|326|${SEVENZA_EXE}"
  "BAT|392|${CMAKE_SOURCE_DIR}/payload/killprocess.bat"
  "ZIP|399|${RECIPE_CERT_ARCHIVE}"
  # the module payloads of these recipes, and the merge of a kept database folder
  "ZIP|240|${SETUP_PAYLOAD_DIR}/modules/PostgreSQL9.6.13.7z"
  "ZIP|281|${SETUP_PAYLOAD_DIR}/modules/DBUpgradeTool.7z"
  "ZIP|282|${SETUP_PAYLOAD_DIR}/modules/SYS.7z"
  "ZIP|237|${SETUP_PAYLOAD_DIR}/modules/ADS.7z"
  "ZIP|285|${SETUP_PAYLOAD_DIR}/modules/KPS.7z"
  "ZIP|4|${SETUP_PAYLOAD_DIR}/CopyNoCover.7z")
set(RECIPE_DEPENDS recipe_cert_archive setup_payloads stub_service)
set(RECIPE_ENV "SETUP_STUB_SERVICE=$<TARGET_FILE:stub_service>")

# The server platform: ZOR, SYS, ADS and KPS.
setup_test(core_server_tests SOURCES core_server_test.cpp recipe_support.cpp
  RESOURCES "XML|260|${CMAKE_SOURCE_DIR}/resources/config/FULL_brand0.xml" ${RECIPE_RESOURCES}
  ENV ${RECIPE_ENV} DEPENDS ${RECIPE_DEPENDS})

# The platform's database and its initialisation, the deployment kind after a repair.
setup_test(database_tests SOURCES database_test.cpp recipe_support.cpp
  RESOURCES "XML|260|${CMAKE_SOURCE_DIR}/resources/config/FULL_brand0.xml" ${RECIPE_RESOURCES}
  ENV ${RECIPE_ENV} DEPENDS ${RECIPE_DEPENDS})

# The platform's database upgrade with the stand-in tool: every result code.
setup_test(db_upgrade_tests SOURCES db_upgrade_test.cpp recipe_support.cpp
  RESOURCES "XML|260|${CMAKE_SOURCE_DIR}/resources/config/FULL_brand0.xml" ${RECIPE_RESOURCES}
  ENV ${RECIPE_ENV} DEPENDS ${RECIPE_DEPENDS})

# The ADS product's component class: database, upgrade and ADS server.
setup_test(ads_product_recipe_tests SOURCES ads_product_recipe_test.cpp recipe_support.cpp
  RESOURCES "XML|260|${CMAKE_SOURCE_DIR}/resources/config/ADS_brand0.xml" ${RECIPE_RESOURCES}
  ENV ${RECIPE_ENV} DEPENDS ${RECIPE_DEPENDS})

# The OpenAPI product's database scripts.
setup_test(openapi_database_tests SOURCES openapi_database_test.cpp recipe_support.cpp
  RESOURCES "XML|260|${CMAKE_SOURCE_DIR}/resources/config/OpenAPI_brand0.xml" ${RECIPE_RESOURCES}
  ENV ${RECIPE_ENV} DEPENDS ${RECIPE_DEPENDS})
