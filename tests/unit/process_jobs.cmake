# The installation jobs of the process manager under Wine, on a payload of stub modules: every
# module archive is the same small archive, and the test's components register a stub service
# for each module they find unpacked.
set(STUB_MODULE_ARCHIVE "${CMAKE_CURRENT_BINARY_DIR}/stub_module.7z")
add_custom_command(OUTPUT "${STUB_MODULE_ARCHIVE}"
  COMMAND ${CMAKE_COMMAND} -E rm -f "${STUB_MODULE_ARCHIVE}"
  COMMAND "${HOST_7Z}" a -t7z -m0=lzma2 -bd -bso0 "${STUB_MODULE_ARCHIVE}" .
  WORKING_DIRECTORY "${CMAKE_SOURCE_DIR}/tests/data/stub_module"
  DEPENDS "${CMAKE_SOURCE_DIR}/tests/data/stub_module/module.txt")
add_custom_target(stub_module_archive DEPENDS "${STUB_MODULE_ARCHIVE}")

set(stub_module_resources)
foreach(id 237 238 240 241 244 245 246 281 282 284 285)
  list(APPEND stub_module_resources "ZIP|${id}|${STUB_MODULE_ARCHIVE}")
endforeach()
setup_test(process_jobs_tests SOURCES process_jobs_test.cpp
  RESOURCES "XML|260|${CMAKE_SOURCE_DIR}/resources/config/FULL_brand0.xml"
            "XML|373|${CMAKE_SOURCE_DIR}/resources/strings/package_en.xml"
            "EXE|326|${SEVENZA_EXE}"
            ${stub_module_resources}
            # a repair merges the database module through it
            "ZIP|4|${SETUP_PAYLOAD_DIR}/CopyNoCover.7z"
            # the jre module's archive, damaged: 7za cannot open it
            "ZIP|482|${CMAKE_SOURCE_DIR}/tests/data/damaged_module.7z"
  ENV "SETUP_STUB_SERVICE=$<TARGET_FILE:stub_service>"
  DEPENDS stub_module_archive stub_service setup_payloads)

# The removal side as the Client product sees it, beside seeded records of other products.
setup_test(process_removal_tests SOURCES process_removal_test.cpp records_support.cpp
  RESOURCES "XML|260|${CMAKE_SOURCE_DIR}/resources/config/Client_brand0.xml"
            "XML|373|${CMAKE_SOURCE_DIR}/resources/strings/package_en.xml")
