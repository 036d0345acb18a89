# Shared build settings and the helpers every folder uses to declare its library, tests and benchmarks.

add_library(kestrune_options INTERFACE)
target_include_directories(kestrune_options INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_options(kestrune_options INTERFACE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
target_compile_definitions(kestrune_options INTERFACE GLM_FORCE_DEPTH_ZERO_TO_ONE=0 GLM_ENABLE_EXPERIMENTAL)
if(KESTRUNE_DEVELOPMENT)
  target_compile_definitions(kestrune_options INTERFACE KESTRUNE_DEVELOPMENT=1)
endif()
if(KESTRUNE_SANITIZE)
  target_compile_options(kestrune_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                         -fno-sanitize-recover=undefined)
  target_link_options(kestrune_options INTERFACE -fsanitize=address,undefined)
endif()

# kestrune_library(NAME DIRS dir... [DEPS target...])
# One static library from every .cpp in the given folders; a folder's files join by being there, so adding a
# class never means editing a list.
# Every .cpp file of the given folders (relative to the calling CMakeLists), into the variable `out`.
function(kestrune_sources out)
  set(sources)
  foreach(dir ${ARGN})
    file(GLOB dir_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${dir_sources})
  endforeach()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# MATCHING / EXCLUDING (regular expressions on the file path) split one folder between two libraries.
function(kestrune_library name)
  cmake_parse_arguments(ARG "" "MATCHING;EXCLUDING" "DIRS;DEPS" ${ARGN})
  kestrune_sources(sources ${ARG_DIRS})
  if(ARG_MATCHING)
    list(FILTER sources INCLUDE REGEX "${ARG_MATCHING}")
  endif()
  if(ARG_EXCLUDING)
    list(FILTER sources EXCLUDE REGEX "${ARG_EXCLUDING}")
  endif()
  if(NOT sources)
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC kestrune_options ${ARG_DEPS})
endfunction()

# kestrune_tests(NAME DIRS dir... DEPS target...)
# One GoogleTest executable from every .cpp in the given test folders, each test case its own ctest entry.
function(kestrune_tests name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
  kestrune_sources(sources ${ARG_DIRS})
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
                       PROPERTIES ENVIRONMENT "KESTRUNE_DATA=${PROJECT_SOURCE_DIR}/Data")
endfunction()
