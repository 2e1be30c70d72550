# vorrel_add_test(name SOURCES a.cpp b.cpp LIBS lib1 lib2)
# One GoogleTest executable whose cases are registered with CTest one by one.
if(NOT VORREL_FUZZ)
  find_package(GTest REQUIRED)
  include(GoogleTest)
  enable_testing()
endif()

function(vorrel_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()
