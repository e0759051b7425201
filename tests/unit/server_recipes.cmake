# The database (components 0 and 1) and the core servers (2, 3, 4, 8): their recipes over files and
# stub services in the Wine prefix, and the test payloads of these modules (their archives, the
# stand-in upgrade tool and "CopyNoCover.bat") run for real.

set(RECIPE_RESOURCES
  "XML|373|${CMAKE_SOURCE_DIR}/resources/strings/package_en.xml"
  "EXE|326|${SEVENZA_EXE}"
  "BAT|392|${CMAKE_SOURCE_DIR}/payload/killprocess.bat"
  "BAT|393|${CMAKE_SOURCE_DIR}/payload/res/enable_ntp.bat"
  "ZIP|399|${TEST_CERT_ARCHIVE}"
  # the module payloads of these recipes, and the merge of a kept database folder
  "ZIP|240|${SETUP_PAYLOAD_DIR}/modules/PostgreSQL9.6.13.7z"
  "ZIP|281|${SETUP_PAYLOAD_DIR}/modules/DBUpgradeTool.7z"
  "ZIP|283|${SETUP_PAYLOAD_DIR}/modules/ZOR.7z"
  "ZIP|282|${SETUP_PAYLOAD_DIR}/modules/SYS.7z"
  "ZIP|237|${SETUP_PAYLOAD_DIR}/modules/ADS.7z"
  "ZIP|285|${SETUP_PAYLOAD_DIR}/modules/KPS.7z"
  "ZIP|4|${SETUP_PAYLOAD_DIR}/CopyNoCover.7z")
set(RECIPE_DEPENDS test_cert_archive setup_payloads stub_service)
set(RECIPE_ENV "SETUP_STUB_SERVICE=$<TARGET_FILE:stub_service>")

# recipe_test(<name> <source> <configuration>): one recipe program with the product configuration
# resources/config/<configuration>.xml.
function(recipe_test name source configuration)
  setup_test(${name} SOURCES ${source}
    RESOURCES "XML|260|${CMAKE_SOURCE_DIR}/resources/config/${configuration}.xml" ${RECIPE_RESOURCES}
    ENV ${RECIPE_ENV} DEPENDS ${RECIPE_DEPENDS})
  target_link_libraries(${name} PRIVATE setup_recipe_support)
endfunction()

# The server platform: ZOR, SYS, ADS and KPS.
recipe_test(core_server_tests core_server_test.cpp FULL_brand0)
# The platform's database and its initialisation, the deployment kind after a repair.
recipe_test(database_tests database_test.cpp FULL_brand0)
# The platform's database upgrade with the stand-in tool: every result code.
recipe_test(db_upgrade_tests db_upgrade_test.cpp FULL_brand0)
# The ADS product's component class: database, upgrade and ADS server.
recipe_test(ads_product_recipe_tests ads_product_recipe_test.cpp ADS_brand0)
# The OpenAPI product's database scripts.
recipe_test(openapi_database_tests openapi_database_test.cpp OpenAPI_brand0)
