# GoogleTest for both builds: the native build takes Debian's installed libraries; the Windows
# build compiles the sources that Debian's googletest package puts under /usr/src/googletest.
if(CMAKE_CROSSCOMPILING)
  set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
else()
  find_package(GTest REQUIRED)
endif()
include(GoogleTest)

# vantrel_add_test(name [SLOW] SOURCES... LIBS ...): one test program, registered with CTest. Under
# Wine the program is one CTest test (each start of Wine costs a second or more); natively every
# GoogleTest case is its own CTest test. SLOW: cases that run for seconds each, which CTest starts
# before the rest (a higher COST), so that they do not come last and run on alone.
set(VANTREL_SLOW_TEST_COST 10)
function(vantrel_add_test name)
  cmake_parse_arguments(ARG "SLOW" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  if(CMAKE_CROSSCOMPILING)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "WINEDEBUG=-all")
  elseif(ARG_SLOW)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES COST ${VANTREL_SLOW_TEST_COST})
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
  endif()
endfunction()
