# Checks that the special-calculation rows refuse wrong arguments at compile time:
# speccalc_row_arguments.cpp must compile with ROW_CASE=0, and every other case must be
# refused for its own row: the compiler's first error must lie within the case's lines
# (those of its #if or #elif up to the next directive), or be required from there. An
# error elsewhere (a slip outside the case, in a row that completes it, in the header)
# fails the check, as does a case that compiles.
#   cmake -DCXX=<compiler> -DSOURCE=<file> -DINCLUDES=<dir;dir...> -DCASES=<n> -P check_row_arguments.cmake
cmake_minimum_required(VERSION 3.25)
set(flags -std=c++20 -fsyntax-only -Wall -Wextra -Werror=missing-field-initializers -fdiagnostics-color=never)
foreach(dir IN LISTS INCLUDES)
  list(APPEND flags "-I${dir}")
endforeach()

file(READ "${SOURCE}" text)

# The number of the line at which offset <at> of <string> lies (from 1).
function(line_at string at out)
  string(SUBSTRING "${string}" 0 ${at} before)
  string(REGEX MATCHALL "\n" breaks "${before}")
  list(LENGTH breaks count)
  math(EXPR line "${count} + 1")
  set(${out} ${line} PARENT_SCOPE)
endfunction()

# The first and last line of case <case>: its own directive up to the line before the next one.
function(case_lines case first last)
  string(FIND "${text}" "\n#if ROW_CASE == ${case} " at)
  if(at EQUAL -1)
    string(FIND "${text}" "\n#elif ROW_CASE == ${case} " at)
  endif()
  if(at EQUAL -1)
    message(FATAL_ERROR "${SOURCE} has no case ${case}")
  endif()
  math(EXPR at "${at} + 1")
  line_at("${text}" ${at} start)
  string(SUBSTRING "${text}" ${at} -1 rest)
  string(REGEX MATCH "\n#(elif|else|endif)" next "${rest}")
  if(NOT next)
    message(FATAL_ERROR "case ${case} of ${SOURCE} has no end")
  endif()
  string(FIND "${rest}" "${next}" end)
  math(EXPR end "${at} + ${end}")
  line_at("${text}" ${end} stop)  # the last line of the case, before the break into the next directive
  set(${first} ${start} PARENT_SCOPE)
  set(${last} ${stop} PARENT_SCOPE)
endfunction()

# The line of the source to which the compiler's first error belongs: the last place in the
# source that the output names up to that error (the error's own line, or the line an
# error in a header is required from); 0 when it names none.
function(first_error_line output out)
  string(REGEX MATCH "[^\n]*: (fatal )?error: " first "${output}")
  string(FIND "${output}" "${first}" at)
  string(SUBSTRING "${output}" 0 ${at} upto)
  string(APPEND upto "${first}")
  string(REPLACE "${SOURCE}:" "<source>:" upto "${upto}")
  string(REGEX MATCHALL "<source>:[0-9]+:" places "${upto}")
  set(line 0)
  if(places)
    list(GET places -1 place)
    string(REGEX MATCH "[0-9]+" line "${place}")
  endif()
  set(${out} ${line} PARENT_SCOPE)
endfunction()

foreach(case RANGE ${CASES})
  execute_process(COMMAND ${CXX} ${flags} -DROW_CASE=${case} ${SOURCE}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(case EQUAL 0)
    if(NOT result EQUAL 0)
      message(FATAL_ERROR "the correct rows (case 0) do not compile:\n${output}")
    endif()
    continue()
  endif()
  if(result EQUAL 0)
    message(FATAL_ERROR "case ${case} of ${SOURCE} compiles, but its wrong argument should be refused")
  endif()
  case_lines(${case} first last)
  first_error_line("${output}" line)
  if(line LESS first OR line GREATER last)
    message(FATAL_ERROR "case ${case} of ${SOURCE} is refused for another reason than its row: the first error "
                        "belongs to line ${line}, outside the case's lines ${first} to ${last}:\n${output}")
  endif()
endforeach()
