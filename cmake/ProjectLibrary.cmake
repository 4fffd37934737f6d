# game_library(NAME DIRS dir... [EXCLUDE dir...] [DEPS target...])
#
# One static library per subsystem. Every *.cpp below the given folders is a source, except
# *_test.cpp files, which go into NAME_tests: one GoogleTest binary per library, registered
# with CTest. Globbing keeps the lists out of the way of people adding files side by side;
# CONFIGURE_DEPENDS makes a new file show up at the next build.
function(game_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;EXCLUDE;DEPS;TEST_DEPS" ${ARGN})
  set(sources)
  set(tests)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  foreach(dir IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${dir}/")
  endforeach()
  set(tests ${sources})
  list(FILTER tests INCLUDE REGEX "_test\\.cpp$")
  list(FILTER sources EXCLUDE REGEX "_test\\.cpp$")
  list(FILTER tests EXCLUDE REGEX "/testing/")

  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE project_options)
  else()
    # A subsystem whose first file has not landed yet.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()

  if(GAME_BUILD_TESTS AND tests)
    add_executable(${name}_tests ${tests})
    target_link_libraries(${name}_tests PRIVATE ${name} ${ARG_TEST_DEPS} GTest::gtest GTest::gtest_main
      GTest::gmock project_options)
    target_compile_definitions(${name}_tests PRIVATE
      GAME_SOURCE_DIR="${PROJECT_SOURCE_DIR}" GAME_RESOURCES_DIR="${PROJECT_SOURCE_DIR}/resources")
    gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST TEST_PREFIX "${name}." NO_PRETTY_VALUES
      WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR} DISCOVERY_TIMEOUT ${GAME_TEST_DISCOVERY_TIMEOUT}
      # No test may touch the real data folder of the person running it.
      # (two properties: a ';' inside one value would split it into two arguments here)
      PROPERTIES ENVIRONMENT "TZ=UTC" TIMEOUT ${GAME_TEST_TIMEOUT}
      ENVIRONMENT_MODIFICATION "GAME_PERSISTENT_DIR=set:${CMAKE_CURRENT_BINARY_DIR}/test-data/${name}")
  endif()
endfunction()
