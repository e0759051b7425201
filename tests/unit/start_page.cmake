# The start page's directory rules (the page itself is driven end to end in tests/e2e/start_page),
# and the skin's pictures as the pages load them.
set(start_page_bitmaps "")
foreach(id IN LISTS SETUP_SKIN_BITMAPS)
  list(APPEND start_page_bitmaps "BITMAP|${id}|${CMAKE_BINARY_DIR}/skin/brand0/${id}.bmp")
endforeach()
setup_test(start_page_tests SOURCES start_page_test.cpp picture_test.cpp
  RESOURCES ${start_page_bitmaps}
  DEPENDS setup_skin_brand0)
