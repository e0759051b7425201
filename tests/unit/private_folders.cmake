# Folders only the installer's own side can write: the descriptors it builds, the temporary folder
# made anew or kept for a parent run, the folders a per-machine installation protects, and log
# files that never follow a link.
setup_test(private_folders_tests
  SOURCES private_folders_test.cpp
  RESOURCES "XML|260|${CMAKE_SOURCE_DIR}/resources/config/Client_brand0.xml"
            "XML|373|${CMAKE_SOURCE_DIR}/resources/strings/package_en.xml")
