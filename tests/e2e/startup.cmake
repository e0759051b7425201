setup_e2e_test(e2e_startup SOURCES startup_test.cpp)
