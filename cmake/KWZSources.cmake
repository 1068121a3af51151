# kwz_glob_sources(<var> <folder>...): every C++ source below the folders, subfolders
# included, so that a new file or a new concept folder joins its target by itself. A
# relative folder is taken from the calling CMakeLists.txt's folder. The glob is checked
# again at every build (CONFIGURE_DEPENDS).
function(kwz_glob_sources out)
  set(patterns)
  foreach(folder IN LISTS ARGN)
    cmake_path(ABSOLUTE_PATH folder BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
    list(APPEND patterns ${folder}/*.cpp)
  endforeach()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${out} ${sources} PARENT_SCOPE)
endfunction()
