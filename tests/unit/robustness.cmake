# Installation paths at their limits (the end-to-end robustness runs are in tests/e2e).
setup_test(robustness_path_tests SOURCES robustness_paths_test.cpp)
