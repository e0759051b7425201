# The start page's directory rules (the page itself is driven end to end in tests/e2e/start_page).
setup_test(start_page_tests SOURCES start_page_test.cpp)
