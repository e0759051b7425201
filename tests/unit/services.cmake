# Service control against the real service control manager, with our own stub service program.
setup_test(service_control_tests
  SOURCES service_control_test.cpp
  ENV "SETUP_STUB_SERVICE=$<TARGET_FILE:stub_service>"
  DEPENDS stub_service)
