# ui_host: opens one dialog or page of the installer chosen on its command line, so that the UI
# tests (ui.cmake, pages.cmake) can drive it from another process. It carries what setup.exe
# carries but the programs and archives, plus the text resources of the server builds (the
# recommended configuration and the system check); a test gives a copy of it another product.
include_guard(GLOBAL)

set(ui_host_resources "")
foreach(entry IN LISTS SETUP_CUSTOM_RESOURCES SETUP_SERVER_KIT)
  if(NOT entry MATCHES "^(EXE|ZIP)\\|" AND NOT entry IN_LIST ui_host_resources)
    list(APPEND ui_host_resources "${entry}")
  endif()
endforeach()
setup_write_resource_script("${CMAKE_CURRENT_BINARY_DIR}/ui_host_resources.rc" "${ui_host_resources}")
add_executable(ui_host ui_host.cpp "${CMAKE_SOURCE_DIR}/resources/setup.rc" "${CMAKE_SOURCE_DIR}/resources/pages.rc"
  "${CMAKE_CURRENT_BINARY_DIR}/ui_host_resources.rc")
target_link_libraries(ui_host PRIVATE setup_core)
target_include_directories(ui_host PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
target_compile_options(ui_host PRIVATE ${SETUP_WARNINGS})
target_link_options(ui_host PRIVATE -municode)
add_dependencies(ui_host setup_skin)
