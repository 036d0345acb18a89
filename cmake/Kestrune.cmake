# Shared build settings and the helpers every folder uses to declare its library, tests and benchmarks.

add_library(kestrune_options INTERFACE)
target_include_directories(kestrune_options INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_options(kestrune_options INTERFACE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
target_compile_definitions(kestrune_options INTERFACE GLM_FORCE_DEPTH_ZERO_TO_ONE=0 GLM_ENABLE_EXPERIMENTAL)
# A release build is the only one without the engine's invariant checks (engine/core/assert.h).
target_compile_definitions(kestrune_options INTERFACE $<$<CONFIG:Release,MinSizeRel>:KESTRUNE_NO_ASSERTS>)
if(KESTRUNE_DEVELOPMENT)
  target_compile_definitions(kestrune_options INTERFACE KESTRUNE_DEVELOPMENT=1)
endif()
if(KESTRUNE_SANITIZE)
  target_compile_options(kestrune_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                         -fno-sanitize-recover=undefined)
  target_link_options(kestrune_options INTERFACE -fsanitize=address,undefined)
endif()

# Every .cpp file of the given folders (relative to the calling CMakeLists), into the variable `out`.
function(kestrune_sources out)
  set(sources)
  foreach(dir ${ARGN})
    file(GLOB dir_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${dir_sources})
  endforeach()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# kestrune_library(NAME [DIRS dir...] [DEPS target...])
# One library from every .cpp in the calling folder (or the given ones: the engine's core and time share one); a
# file joins by being there, so adding a class never means editing a list. A folder of headers only becomes an
# interface library.
function(kestrune_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
  if(NOT ARG_DIRS)
    set(ARG_DIRS .)
  endif()
  kestrune_sources(sources ${ARG_DIRS})
  if(NOT sources)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE kestrune_options ${ARG_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC kestrune_options ${ARG_DEPS})
endfunction()

# kestrune_tests(NAME DIRS dir... DEPS target...)
# One GoogleTest executable from every .cpp in the given test folders, each test case its own ctest entry. A
# parameterised case's entry is named by its suite's name generator (tests/param_name.h), not by its value.
function(kestrune_tests name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
  kestrune_sources(sources ${ARG_DIRS})
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  # The packaged data comes from the test world, so no environment is set: a test that finds it any other way
  # would fail in a build folder outside the source tree. Each test carries its executable's name as a label.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
                       WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
                       PROPERTIES LABELS ${name})
endfunction()
