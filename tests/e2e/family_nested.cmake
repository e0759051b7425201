# The platform image of the family build (brand 0, this folder's flavour) with the Client and ADS
# images of its brand inside: its client and its ADS archives come through those nested installers.
setup_e2e_test(e2e_family_nested SOURCES family_nested_test.cpp install_road.cpp
  ENV "SETUP_FULL_IMAGE=${SETUP_PRODUCTS_DIR}/FULL-brand0/setup.exe"
      "SETUP_SCREENSHOT_DIR=${CMAKE_BINARY_DIR}/screenshots/en_US")
add_dependencies(e2e_family_nested setup_FULL_brand0)
