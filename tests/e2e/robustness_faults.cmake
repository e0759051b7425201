# The installer under faults from outside: killed mid-job, two instances at once, translation
# targets it cannot write, a crash. Each group runs in a fresh machine of its own.
setup_e2e_test(e2e_robustness_faults SOURCES robustness_faults_test.cpp install_road.cpp
  ARGS --gtest_filter=LanguageFaults.*)
set(robustness_faults_env "SETUP_EXE=$<TARGET_FILE:setup>" "SETUP_CONFIG_DIR=${CMAKE_SOURCE_DIR}/resources/config"
    "SETUP_SERVER_KIT=${CMAKE_BINARY_DIR}/kits/server.txt")
setup_test_run(e2e_robustness_crash e2e_robustness_faults GUI
  ENV ${robustness_faults_env} ARGS --gtest_filter=CrashDiagnosis.*)
setup_test_run(e2e_robustness_readonly_drive e2e_robustness_faults GUI
  ENV ${robustness_faults_env} "SETUP_WINE_READONLY_DRIVE=R:${CMAKE_SOURCE_DIR}/tests/data/readonly_client"
      "SETUP_SCREENSHOT_DIR=${CMAKE_BINARY_DIR}/screenshots/en_US"
  ARGS --gtest_filter=ReadOnlyDrive.*)
foreach(case KilledWhileUnpackingTheNextQuietRunCompletes KilledAfterTheRecordTheNextQuietRunRepairs
             TwoQuietRunsAtOnceLeaveOneInstallation)
  setup_test_run(e2e_robustness_client_${case} e2e_robustness_faults GUI
    ENV ${robustness_faults_env} ARGS --gtest_filter=ClientQuietFaults.${case})
endforeach()
