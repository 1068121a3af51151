# kwz_export_only(<target> <symbol>...): the shared library exports exactly the given
# symbols and keeps everything else local, so every module holds its own copy of the
# model and its own singletons. Symbols are C++ names as the demangler shows them,
# e.g. "InttoString(int, int)" or "speccalc_*"; glob patterns are allowed.
function(kwz_export_only target)
  set(map ${CMAKE_CURRENT_BINARY_DIR}/${target}.map)
  set(body "{\n  global:\n    extern \"C++\" {\n")
  foreach(sym IN LISTS ARGN)
    if(sym MATCHES "[*?]" AND NOT sym MATCHES "[(]")
      string(APPEND body "      ${sym};\n")     # a glob (a name with its arguments is exact: "f(CString*)")
    else()
      string(APPEND body "      \"${sym}\";\n")  # an exact demangled name
    endif()
  endforeach()
  string(APPEND body "    };\n  local: *;\n};\n")
  # Written only when its text changes: the map is a link dependency, and a map rewritten
  # at every configure would relink every library and what links them.
  set(old "")
  if(EXISTS ${map})
    file(READ ${map} old)
  endif()
  if(NOT old STREQUAL body)
    file(WRITE ${map} "${body}")
  endif()
  target_link_options(${target} PRIVATE "LINKER:--version-script=${map}")
  if(NOT KWZ_FUZZ)  # clang's sanitizer runtime belongs to the program in a fuzz build
    target_link_options(${target} PRIVATE "LINKER:--no-undefined")
  endif()
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${map})
endfunction()
