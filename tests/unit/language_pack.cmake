# The language pack job against seeded records, with the real payload of this build.
setup_test(language_pack_tests SOURCES language_pack_test.cpp
  RESOURCES "XML|260|${CMAKE_SOURCE_DIR}/resources/config/Language_brand0.xml"
            "XML|373|${CMAKE_SOURCE_DIR}/resources/strings/package_en.xml"
            "EXE|326|${SEVENZA_EXE}"
            "ZIP|405|${SETUP_PAYLOAD_DIR}/Language.7z"
  DEPENDS setup_payloads)
