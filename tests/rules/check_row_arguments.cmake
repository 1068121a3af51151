# Checks that the special-calculation rows refuse wrong arguments at compile time:
# speccalc_row_arguments.cpp must compile with ROW_CASE=0 and fail with every other case.
#   cmake -DCXX=<compiler> -DSOURCE=<file> -DINCLUDES=<dir;dir...> -DCASES=<n> -P check_row_arguments.cmake
set(flags -std=c++20 -fsyntax-only -Wall -Wextra -Werror=missing-field-initializers)
foreach(dir IN LISTS INCLUDES)
  list(APPEND flags "-I${dir}")
endforeach()
foreach(case RANGE ${CASES})
  execute_process(COMMAND ${CXX} ${flags} -DROW_CASE=${case} ${SOURCE}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(case EQUAL 0 AND NOT result EQUAL 0)
    message(FATAL_ERROR "the correct rows (case 0) do not compile:\n${output}")
  elseif(NOT case EQUAL 0 AND result EQUAL 0)
    message(FATAL_ERROR "case ${case} of ${SOURCE} compiles, but its wrong argument should be refused")
  endif()
endforeach()
