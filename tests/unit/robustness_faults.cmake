# Copies that did not arrive: the check behind the language job's report of an incomplete
# deployment, alone and inside the job (the end-to-end fault runs are in tests/e2e).
setup_test(deployment_check_tests SOURCES deployment_check_test.cpp
  RESOURCES "XML|260|${CMAKE_SOURCE_DIR}/resources/config/Language_brand0.xml"
            "XML|373|${CMAKE_SOURCE_DIR}/resources/strings/package_en.xml"
            "EXE|326|${SEVENZA_EXE}"
            "ZIP|405|${SETUP_PAYLOAD_DIR}/Language.7z"
  DEPENDS setup_payloads)
