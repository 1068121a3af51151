# kwz_glob_sources(<var> <folder>...): every C++ source below the folders, subfolders
# included, so that a new file or a new concept folder joins its target by itself. A
# relative folder is taken from the calling CMakeLists.txt's folder. The glob is checked
# again at every build (CONFIGURE_DEPENDS).
#
# The glob stops at a subfolder that holds a CMakeLists.txt of its own: that folder makes
# its own targets, and a program folder placed inside another must not fold its sources
# (a test's replaced allocation functions, say) into its parent's.
function(kwz_glob_sources out)
  set(sources)
  foreach(folder IN LISTS ARGN)
    cmake_path(ABSOLUTE_PATH folder BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE)
    string(REGEX REPLACE "/$" "" folder "${folder}")
    string(APPEND folder "/")
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}*.cpp)
    file(GLOB_RECURSE own_lists CONFIGURE_DEPENDS ${folder}CMakeLists.txt)
    list(REMOVE_ITEM own_lists ${folder}CMakeLists.txt)
    foreach(list_file IN LISTS own_lists)
      cmake_path(GET list_file PARENT_PATH other)
      string(REGEX REPLACE "([][+.*?()^$|\\])" "\\\\\\1" other "${other}")
      list(FILTER found EXCLUDE REGEX "^${other}/")
    endforeach()
    list(APPEND sources ${found})
  endforeach()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()
