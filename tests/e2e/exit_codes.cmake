# The exit code of every silent and quiet ending, checked against the README's table.
setup_e2e_test(e2e_exit_codes SOURCES exit_codes_test.cpp ENV "SETUP_README=${CMAKE_SOURCE_DIR}/README.md")
target_link_libraries(e2e_exit_codes PRIVATE ws2_32)
