# cmake -DOUTPUT=<file> -DSOURCES=<file;file;...> -P scan-translation-keys.cmake
# Writes the translation keys the installer's sources look up, one C string literal per line
# ("key",), sorted and unique: the string literals inside the calls of translate(...) and of the
# helpers named ...Key(...) that look one up (a ternary gives both), and the named key constants
# (kKey... and kMsg... = "..."). Keys that only pass through tables or parameters of other names
# are not seen here.
set(keys "")
foreach(source IN LISTS SOURCES)
  file(STRINGS "${source}" lines REGEX "(translate|Key)\\(|k(Key|Msg)[A-Za-z0-9_]* = \"")
  foreach(line IN LISTS lines)
    string(REGEX MATCHALL "(translate|[A-Za-z]Key)\\(([^()]|\\([^()]*\\))*\\)" calls "${line}")
    string(REGEX MATCHALL "k(Key|Msg)[A-Za-z0-9_]* = \"[^\"]*\"" constants "${line}")
    foreach(text IN LISTS calls constants)
      # Narrow literals only: a wide literal (L"...") is shown text, not a key.
      string(REGEX MATCHALL "(^|[^A-Za-z0-9_])(u8)?\"[^\"]*\"" literals "${text}")
      foreach(literal IN LISTS literals)
        string(REGEX REPLACE "^.*\"([^\"]*)\"$" "\\1" key "${literal}")
        if(NOT key STREQUAL "")
          list(APPEND keys "${key}")
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES keys)
list(SORT keys)
set(text "")
foreach(key IN LISTS keys)
  string(APPEND text "\"${key}\",\n")
endforeach()
file(WRITE "${OUTPUT}.new" "${text}")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
