# The 32-bit stage: the shipped 32-bit image on the roads where a 32-bit process meets Windows
# differently (records in the 32-bit registry view, services, shortcuts, the uninstaller, the
# runtimes of the native architecture), in a 64-bit Windows and in a 32-bit one (WINEARCH=win32).
# In the 32-bit build these are its own programs, run natively. In the x86-64 test flavour of a
# machine that cannot execute 32-bit code, the programs of the 32-bit build (SETUP_IMAGE32_BUILD)
# run in the emulated machine of tools/x86-machine.sh; its Wine prefixes are made there once and
# kept in <build>/image32/wine (delete them to start again).
set(SETUP_IMAGE32_BUILD "" CACHE PATH "32-bit build whose image the x86-64 flavour runs in an emulated machine (empty: none)")

set(image32_roads
  # name | program | arguments | prefix (win64 or win32) | more environment
  "language_road|e2e_language_road|--gtest_filter=LanguageRoad.WithoutABaseProduct*:LanguageRoad.PerUserClient*|win64|"
  "client_quiet|image32_tests|--gtest_filter=Image32Client.*|win64|"
  "platform_silent|image32_tests|--gtest_filter=Image32Platform.*|win64|"
  "runtimes_win64|image32_tests|--gtest_filter=Image32Runtimes.*|win64|EXPECT_NATIVE_ARCHITECTURE=9"
  "runtimes_win32|image32_tests|--gtest_filter=Image32Runtimes.*|win32|EXPECT_NATIVE_ARCHITECTURE=0")

# image32_machine: what runs a command where 32-bit code executes (nothing natively).
if(SETUP_ARCH_FLAVOUR STREQUAL "ia32")
  # The driver carries the client's document, so that it names the product folders as setup.exe does.
  setup_write_resource_script("${CMAKE_CURRENT_BINARY_DIR}/image32_tests.rc"
    "XML|260|${CMAKE_SOURCE_DIR}/resources/config/Client_brand0.xml")
  add_executable(image32_tests image32_test.cpp install_road.cpp "${CMAKE_CURRENT_BINARY_DIR}/image32_tests.rc")
  target_link_libraries(image32_tests PRIVATE setup_e2e_driver)
  target_compile_options(image32_tests PRIVATE ${SETUP_WARNINGS})
  add_dependencies(image32_tests setup)
  set(image32_dir "${CMAKE_BINARY_DIR}/wine")
  set(image32_build "${CMAKE_BINARY_DIR}")
  set(image32_machine "")
  set(image32_env "")
elseif(SETUP_IMAGE32_BUILD)
  set(image32_dir "${CMAKE_BINARY_DIR}/image32")
  file(MAKE_DIRECTORY "${image32_dir}/wine")
  set(image32_build "${SETUP_IMAGE32_BUILD}")
  # The machine's /tmp is its own, so the checkout and both builds are shown to it (a clone under
  # /tmp would be hidden otherwise); the share brings back the prefixes and the screenshots. The
  # copies of a prefix live in the machine's memory. The driver's waits stretch tenfold there.
  set(image32_machine "${CMAKE_SOURCE_DIR}/tools/x86-machine.sh" --timeout 3000 --see "${CMAKE_SOURCE_DIR}"
      --see "${SETUP_IMAGE32_BUILD}" --see "${CMAKE_BINARY_DIR}" --share "${image32_dir}" --)
  set(image32_env SETUP_WINE_RUNS=/tmp/wine-runs SETUP_WINE_SCRATCH=/tmp/wine-templates SETUP_E2E_TIME_SCALE=10)
else()
  return()
endif()

if(image32_machine)
  # The emulated machine itself: output, exit code and a file written into the shared folder come
  # back; without a kernel it stops at once with a message and its own exit code.
  set(probe "${image32_dir}/machine-probe")
  add_test(NAME image32_machine_round_trip COMMAND sh -c
    "rm -f \"$0\"; out=$(\"$@\" sh -c 'echo \"$(uname -m) $(/usr/lib/wine/wine --version)\" >\"$0\"; echo said; exit 7' \"$0\"); rc=$?; echo \"$out\"; cat \"$0\"; [ $rc = 7 ] && [ \"$out\" = said ] && grep -q '^x86_64 wine-' \"$0\""
    "${probe}" ${image32_machine})
  set_tests_properties(image32_machine_round_trip PROPERTIES TIMEOUT 600 RESOURCE_LOCK x86_machine)
  add_test(NAME image32_machine_without_kernel COMMAND sh -c
    "msg=$(\"$@\" true 2>&1); rc=$?; echo \"$msg\"; [ $rc = 125 ] && echo \"$msg\" | grep -q 'no kernel in /nonexistent'"
    sh ${image32_machine})
  set_tests_properties(image32_machine_without_kernel PROPERTIES ENVIRONMENT X86_MACHINE_KERNEL=/nonexistent)
endif()

# program: a target of the 32-bit build, as a file of it.
function(image32_program_file out program)
  if(SETUP_ARCH_FLAVOUR STREQUAL "ia32")
    set(${out} "$<TARGET_FILE:${program}>" PARENT_SCOPE)
  else()
    set(${out} "${SETUP_IMAGE32_BUILD}/tests/e2e/${program}.exe" PARENT_SCOPE)
  endif()
endfunction()

function(image32_properties test)
  set(env SETUP_WINE_LOADER=wine ${image32_env} ${ARGN})
  set_tests_properties(${test} PROPERTIES TIMEOUT 3000 ENVIRONMENT "${env}")
  if(image32_machine)
    # One emulated machine at a time: two slow each other down several times. Their chain is the
    # longest of the suite, so ctest starts it first (a fresh build folder has no timings yet).
    set_tests_properties(${test} PROPERTIES RESOURCE_LOCK x86_machine COST 10000)
  endif()
endfunction()

# The Wine prefixes: a 64-bit Windows with its 32-bit side, and a 32-bit Windows. A kept prefix
# does not start the emulated machine at all.
set(image32_template_win64 "${image32_dir}/wine/image32-win64")
set(image32_template_win32 "${image32_dir}/wine/image32-win32")
foreach(arch win64 win32)
  set(template "${image32_template_${arch}}")
  add_test(NAME image32_prefix_${arch} COMMAND sh -c "for t; do :; done; [ -f \"$t/.ready\" ] || exec \"$0\" \"$@\"" ${image32_machine}
           "${CMAKE_SOURCE_DIR}/tools/prepare-wine-prefix.sh" "${template}")
  if(arch STREQUAL "win32")
    image32_properties(image32_prefix_${arch} WINEARCH=win32)
  else()
    image32_properties(image32_prefix_${arch})
  endif()
  set_tests_properties(image32_prefix_${arch} PROPERTIES FIXTURES_SETUP image32_${arch})
endforeach()

foreach(road IN LISTS image32_roads)
  string(REPLACE "|" ";" parts "${road}")
  list(GET parts 0 name)
  list(GET parts 1 program)
  list(GET parts 2 arguments)
  list(GET parts 3 arch)
  list(GET parts 4 extra)
  image32_program_file(file ${program})
  add_test(NAME image32_${name} COMMAND ${image32_machine} "${CMAKE_SOURCE_DIR}/tools/wine-run.sh" "${file}" ${arguments})
  image32_properties(image32_${name} "SETUP_WINE_TEMPLATE=${image32_template_${arch}}" SETUP_WINE_GUI=1 ${extra}
    "SETUP_EXE=${image32_build}/setup.exe" "SETUP_CONFIG_DIR=${CMAKE_SOURCE_DIR}/resources/config"
    "SETUP_SERVER_KIT=${image32_build}/kits/server.txt" "SETUP_SCREENSHOT_DIR=${image32_dir}/screenshots")
  set_tests_properties(image32_${name} PROPERTIES FIXTURES_REQUIRED image32_${arch})
endforeach()
