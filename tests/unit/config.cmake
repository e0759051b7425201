# Configuration documents and string tables.

setup_test(config_tests SOURCES product_config_test.cpp
  RESOURCES "XML|260|${CMAKE_SOURCE_DIR}/resources/config/FULL_brand0.xml")

# Every string table, loaded through the installer's own reader and compared with English.
set(all_tables "")
foreach(entry IN LISTS SETUP_STRING_TABLES)
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 id)
  list(GET parts 1 file)
  list(APPEND all_tables "XML|${id}|${CMAKE_SOURCE_DIR}/resources/strings/${file}")
endforeach()
# The keys the installer's sources look up, scanned afresh whenever a source changes.
file(GLOB_RECURSE installer_sources CONFIGURE_DEPENDS
  "${CMAKE_SOURCE_DIR}/app/*.cpp" "${CMAKE_SOURCE_DIR}/app/*.h" "${CMAKE_SOURCE_DIR}/ui/*.cpp" "${CMAKE_SOURCE_DIR}/ui/*.h"
  "${CMAKE_SOURCE_DIR}/engine/*.cpp" "${CMAKE_SOURCE_DIR}/engine/*.h"
  "${CMAKE_SOURCE_DIR}/components/*.cpp" "${CMAKE_SOURCE_DIR}/components/*.h"
  "${CMAKE_SOURCE_DIR}/foundation/*.cpp" "${CMAKE_SOURCE_DIR}/foundation/*.h"
  "${CMAKE_SOURCE_DIR}/base/*.cpp" "${CMAKE_SOURCE_DIR}/base/*.h")
set(translation_keys "${CMAKE_CURRENT_BINARY_DIR}/translation_keys.inc")
add_custom_command(OUTPUT "${translation_keys}"
  COMMAND ${CMAKE_COMMAND} "-DOUTPUT=${translation_keys}" "-DSOURCES=${installer_sources}"
          -P "${CMAKE_SOURCE_DIR}/cmake/scan-translation-keys.cmake"
  DEPENDS ${installer_sources} "${CMAKE_SOURCE_DIR}/cmake/scan-translation-keys.cmake" VERBATIM)
setup_test(string_tables_tests SOURCES string_tables_test.cpp "${translation_keys}" RESOURCES ${all_tables})
target_include_directories(string_tables_tests PRIVATE "${CMAKE_CURRENT_BINARY_DIR}")

# Language selection under real locales. The German table is a test copy without the key
# "cancel", so that the English fallback shows.
file(READ "${CMAKE_SOURCE_DIR}/resources/strings/package_de.xml" german)
string(REGEX REPLACE "[ \t]*<character key=\"cancel\">[^<]*</character>\r?\n" "" german "${german}")
file(WRITE "${CMAKE_CURRENT_BINARY_DIR}/package_de_without_cancel.xml" "${german}")
set(language_tables "")
foreach(table IN LISTS all_tables)
  if(table MATCHES "^XML\\|506\\|")
    list(APPEND language_tables "XML|506|${CMAKE_CURRENT_BINARY_DIR}/package_de_without_cancel.xml")
  else()
    list(APPEND language_tables "${table}")
  endif()
endforeach()
setup_test(language_tests SOURCES language_selection_test.cpp
  RESOURCES "XML|260|${CMAKE_SOURCE_DIR}/resources/config/Language_brand0.xml" ${language_tables}
  ENV LC_ALL=zh_HK.UTF-8 EXPECT_LANGID=0x0C04 EXPECT_LANGUAGE=20 EXPECT_TABLE=package_tzh.xml)
setup_test_run(language_tests_german language_tests
  ENV LC_ALL=de_DE.UTF-8 EXPECT_LANGID=0x0407 EXPECT_LANGUAGE=5 EXPECT_TABLE=package_de.xml)
setup_test_run(language_tests_norwegian language_tests
  ENV LC_ALL=nb_NO.UTF-8 EXPECT_LANGID=0x0414 EXPECT_LANGUAGE=0 EXPECT_TABLE=package_en.xml)

# One probe per configuration document: the document embedded as a build embeds it loads with
# the product type, brand and install type it names.
set(product_documents
  # document        product brand installType
  "Language_brand0   9 0 9"
  "Client_brand0     1 0 1"  "Client_brand1 1 1 10"  "Client_brand2 1 2 6"
  "FULL_brand0       0 0 0"  "FULL_brand1   0 1 11"  "FULL_brand2   0 2 7"
  "ADS_brand0        2 0 2"  "ADS_brand1    2 1 12"  "ADS_brand2    2 2 8"
  "OpenAPI_brand0    3 0 3"  "OpenAPI_brand1 3 1 13"
  "SAC_brand0        4 0 4")
foreach(row IN LISTS product_documents)
  string(REGEX REPLACE " +" ";" row "${row}")
  list(GET row 0 document)
  list(GET row 1 product)
  list(GET row 2 brand)
  list(GET row 3 install_type)
  setup_test(product_document_${document} SOURCES product_document_test.cpp
    RESOURCES "XML|260|${CMAKE_SOURCE_DIR}/resources/config/${document}.xml"
    ENV EXPECT_PRODUCT=${product} EXPECT_BRAND=${brand} EXPECT_INSTALL_TYPE=${install_type})
endforeach()
