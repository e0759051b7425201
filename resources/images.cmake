# The installer images: the one this folder is configured for (target `setup`, build/setup.exe)
# and the family (target `family`): every product of every brand that has a configuration
# document in resources/config/, each in products/<Product>-brand<N>/setup.exe.
#
# The sources are compiled once (setup_core, setup_entry, setup_dialogs); each image only links
# them with its own resources: its document, the brand's skin and icon, its identity and, for the
# platform, the nested installers of its brand.

set(SETUP_PRODUCTS_DIR "${CMAKE_BINARY_DIR}/products")
# Module archives of the ADS family that the platform's nested ADS installer stages for it
# (database 240, upgrade tool 281, ADS 237; the agent's 238 is not carried yet).
set(SETUP_ADS_STAGED_ARCHIVES 237 240 281)

# Authenticode signing: every image is signed right after it is linked, so a nested image is
# signed before the platform image embeds it. The password is read from the environment variable
# SETUP_SIGN_PASSWORD_ENV names when the image is signed, never stored in the build folder.
set(SETUP_SIGN_PFX "" CACHE FILEPATH "PKCS#12 file to sign every image with (empty: nothing is signed)")
set(SETUP_SIGN_PASSWORD_ENV "SETUP_SIGN_PASSWORD" CACHE STRING "Environment variable holding the PKCS#12 password")
if(SETUP_SIGN_PFX)
  find_program(OSSLSIGNCODE osslsigncode REQUIRED)
  if(NOT EXISTS "${SETUP_SIGN_PFX}")
    message(FATAL_ERROR "SETUP_SIGN_PFX names no file: ${SETUP_SIGN_PFX}")
  endif()
endif()

# The entry point and the hand-written dialogs are the same in every image: compiled once.
add_library(setup_entry OBJECT app/main.cpp)
target_link_libraries(setup_entry PRIVATE setup_core)
target_compile_options(setup_entry PRIVATE ${SETUP_WARNINGS})
add_library(setup_dialogs OBJECT resources/setup.rc resources/pages.rc)
target_include_directories(setup_dialogs PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")

function(setup_document product brand out_var)
  set(${out_var} "${CMAKE_CURRENT_SOURCE_DIR}/resources/config/${product}_brand${brand}.xml" PARENT_SCOPE)
endfunction()

function(setup_family_target product brand out_var)
  set(${out_var} "setup_${product}_brand${brand}" PARENT_SCOPE)
endfunction()

# setup_add_image(<target> PRODUCT <word> BRAND <n> OUTPUT_DIR <dir> [EXCLUDE_FROM_ALL])
function(setup_add_image target)
  cmake_parse_arguments(I "EXCLUDE_FROM_ALL" "PRODUCT;BRAND;OUTPUT_DIR" "" ${ARGN})
  setup_document(${I_PRODUCT} ${I_BRAND} document)
  setup_brand_skin(${I_BRAND} "${document}")
  setup_skin_resources(skin ${I_BRAND})
  set(work "${CMAKE_BINARY_DIR}/images/${target}")
  set(resources "XML|260|${document}" ${SETUP_COMMON_RESOURCES} ${skin})
  if(NOT I_PRODUCT STREQUAL "Language")
    list(APPEND resources ${SETUP_SERVER_KIT})
  endif()
  set(nested_targets "")
  if(I_PRODUCT STREQUAL "FULL")
    # The archives its ADS image stages (database, upgrade tool, ADS) come with that image only.
    foreach(id IN LISTS SETUP_ADS_STAGED_ARCHIVES)
      list(FILTER resources EXCLUDE REGEX "^ZIP\\|${id}\\|")
    endforeach()
    # The platform installs its client and stages the ADS archives through the images of its brand.
    foreach(nested Client ADS)
      setup_document(${nested} ${I_BRAND} nested_document)
      if(NOT EXISTS "${nested_document}")
        message(FATAL_ERROR "The platform of brand ${I_BRAND} carries a ${nested} image: ${nested_document} is missing")
      endif()
      setup_family_target(${nested} ${I_BRAND} nested_target)
      list(APPEND nested_targets ${nested_target})
    endforeach()
    list(APPEND resources
      "EXE|388|${SETUP_PRODUCTS_DIR}/Client-brand${I_BRAND}/setup.exe"
      "EXE|423|${SETUP_PRODUCTS_DIR}/ADS-brand${I_BRAND}/setup.exe")
  endif()
  setup_write_resource_script("${work}/custom.rc" "${resources}")

  set(icon "${CMAKE_BINARY_DIR}/skin/brand${I_BRAND}/app.ico")
  add_custom_command(OUTPUT "${work}/identity.rc"
    COMMAND "${Python3_EXECUTABLE}" "${CMAKE_CURRENT_SOURCE_DIR}/tools/make-identity.py"
            --config "${document}" --icon "${icon}" --out "${work}/identity.rc"
    DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/tools/make-identity.py" "${document}"
    COMMENT "Writing the identity of ${I_PRODUCT} brand ${I_BRAND}" VERBATIM)
  set_source_files_properties("${work}/identity.rc" PROPERTIES OBJECT_DEPENDS "${icon}")

  set(exclude "")
  if(I_EXCLUDE_FROM_ALL)
    set(exclude EXCLUDE_FROM_ALL)
  endif()
  add_executable(${target} WIN32 ${exclude} "${work}/custom.rc" "${work}/identity.rc")
  target_link_libraries(${target} PRIVATE setup_entry setup_dialogs setup_core)
  # Shipped without symbols; sections aligned to pages in the file as in memory, so that the
  # loader can map the image (its resources are most of it) instead of reading it into memory.
  target_link_options(${target} PRIVATE -municode -s -Wl,--file-alignment=4096)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME setup RUNTIME_OUTPUT_DIRECTORY "${I_OUTPUT_DIR}")
  add_dependencies(${target} setup_payloads setup_skin_brand${I_BRAND} ${nested_targets})
  if(SETUP_SIGN_PFX)
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND "${CMAKE_CURRENT_SOURCE_DIR}/tools/sign-image.sh" "$<TARGET_FILE:${target}>" "${SETUP_SIGN_PFX}"
              "${SETUP_SIGN_PASSWORD_ENV}" "${I_PRODUCT} brand ${I_BRAND}"
      COMMENT "Signing ${I_PRODUCT} brand ${I_BRAND}" VERBATIM)
  endif()
endfunction()

# The family: one image per configuration document, nested images before the platform's.
file(GLOB family_documents CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/resources/config/*_brand*.xml")
add_custom_target(family)
set(SETUP_FAMILY "")
foreach(document IN LISTS family_documents)
  get_filename_component(name "${document}" NAME_WE)
  if(NOT name MATCHES "^([A-Za-z]+)_brand([0-9]+)$")
    continue()
  endif()
  set(product "${CMAKE_MATCH_1}")
  set(brand "${CMAKE_MATCH_2}")
  setup_family_target(${product} ${brand} target)
  setup_add_image(${target} PRODUCT ${product} BRAND ${brand} OUTPUT_DIR "${SETUP_PRODUCTS_DIR}/${product}-brand${brand}"
                  EXCLUDE_FROM_ALL)
  add_dependencies(family ${target})
  list(APPEND SETUP_FAMILY "${product}-brand${brand}")
endforeach()

# The image of this folder: the language pack unless SETUP_PRODUCT says otherwise.
setup_add_image(setup PRODUCT ${SETUP_PRODUCT} BRAND ${SETUP_BRAND} OUTPUT_DIR "${CMAKE_BINARY_DIR}")
