# Checks that a shared library exports exactly the functions listed in a file (one
# demangled name a line): every one of them, and no other symbol defined in the library.
#   cmake -DNM=<nm> -DLIBRARY=<lib.so> -DEXPECTED=<list file> -P check_exports.cmake
execute_process(COMMAND ${NM} -D --defined-only -C ${LIBRARY}
  OUTPUT_VARIABLE listing RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "nm failed on ${LIBRARY}: ${errors}")
endif()

# Lines look like "000000000000abcd T InttoString(int, int)".
string(REPLACE "\n" ";" lines "${listing}")
set(exported "")
foreach(line IN LISTS lines)
  if(line MATCHES "^[0-9a-fA-F]* +[A-Za-z] +(.+)$")
    list(APPEND exported "${CMAKE_MATCH_1}")
  endif()
endforeach()

file(STRINGS ${EXPECTED} expected)
list(FILTER expected EXCLUDE REGEX "^#|^ *$")

set(missing ${expected})
list(REMOVE_ITEM missing ${exported})
set(extra ${exported})
list(REMOVE_ITEM extra ${expected})
list(LENGTH expected count)
if(missing OR extra)
  list(JOIN missing "\n  " missing_text)
  list(JOIN extra "\n  " extra_text)
  message(FATAL_ERROR "${LIBRARY} should export the ${count} listed functions and nothing else.\n"
    "Missing:\n  ${missing_text}\nNot expected:\n  ${extra_text}")
endif()
message(STATUS "${LIBRARY} exports exactly the ${count} listed functions")
