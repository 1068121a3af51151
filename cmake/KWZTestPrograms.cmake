# How the test programs are built: their flags and the function that makes one.
#
# A test program's own code is assertions. Compiled with -Og in every build it compiles
# in about half the time that the build's optimisation takes, and runs about as fast:
# its time goes into the libraries it tests, which keep the build's flags.
set(KWZ_TEST_COMPILE_OPTIONS -Og)
# A test program is linked at a fixed address (not position-independent): CTest starts
# it once per case, and a sanitizer build's program would otherwise have its megabytes of
# sanitizer data relocated at every start.
set(KWZ_TEST_LINK_OPTIONS -no-pie)

# kwz_add_gtest(<name> SOURCES ... LIBS ...): one test program whose cases CTest lists one by one.
function(kwz_add_gtest name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main ${CMAKE_DL_LIBS})
  target_compile_definitions(${name} PRIVATE
    KWZ_SOURCE_DIR="${CMAKE_SOURCE_DIR}" KWZ_BINARY_DIR="${CMAKE_BINARY_DIR}")
  target_compile_options(${name} PRIVATE ${KWZ_TEST_COMPILE_OPTIONS})
  target_link_options(${name} PRIVATE ${KWZ_TEST_LINK_OPTIONS})
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QTEST_FUNCTION_TIMEOUT=60000")
endfunction()
