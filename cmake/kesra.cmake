# Build helpers shared by every folder of the library.

set(KESRA_WARNINGS -Wall -Wextra -Woverloaded-virtual)
if(KESRA_WERROR)
  list(APPEND KESRA_WARNINGS -Werror)
endif()

if(KESRA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  # With the sanitizers' checks inlined, GCC's flow analysis reports uninitialised reads that
  # are not there (inside std::regex and std::function); the plain build keeps the warning.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    list(APPEND KESRA_WARNINGS -Wno-maybe-uninitialized)
  endif()
endif()
if(KESRA_FUZZ)
  # Every module is instrumented for coverage; the fuzz targets add the libFuzzer driver.
  # Undefined behaviour stops the run like any other finding instead of printing and going on.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
if(KESRA_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

# The objects of libkesra.so are shared with the static archives the tests link. Everything is
# hidden unless marked (JNIEXPORT, or the visibility attribute on the few plain exports), so
# the shared library exports only what the Android side looks up, and a section per function
# and datum lets its link drop what nothing reaches.
set(KESRA_LIBRARY_CODE -ffunction-sections -fdata-sections)
function(kesra_hidden_visibility target)
  set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET hidden
                                             C_VISIBILITY_PRESET hidden
                                             VISIBILITY_INLINES_HIDDEN ON)
endfunction()

# kesra_module(<name> DEPS <targets...>)
# Builds the folder that calls it (every .cpp below it, generated sources added by the
# caller) as the static library <name>, and enlists it in libkesra.so.
function(kesra_module name)
  cmake_parse_arguments(ARG "" "" "DEPS;SOURCES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.cc)
  add_library(${name} STATIC ${sources} ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${KESRA_WARNINGS} ${KESRA_LIBRARY_CODE})
  kesra_hidden_visibility(${name})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  set_property(GLOBAL APPEND PROPERTY KESRA_MODULES ${name})
endfunction()

# Puts every module into the one shared library the Android app loads (libkesra.so), and
# gives the tests `kesra_static`, the same modules linked statically.
function(kesra_assemble_library)
  get_property(modules GLOBAL PROPERTY KESRA_MODULES)
  add_library(kesra_static INTERFACE)
  add_library(kesra SHARED ${PROJECT_SOURCE_DIR}/cmake/kesra_so.cpp)
  target_link_libraries(kesra_static INTERFACE ${modules})
  kesra_whole_library(kesra)
  set_target_properties(kesra PROPERTIES OUTPUT_NAME kesra)
endfunction()

# kesra_whole_library(<shared library target>)
# Puts every object of every module into the shared library (as a whole archive would), each
# exactly once: a module that another module depends on would otherwise be linked whole a
# second time. The modules themselves bring their usage requirements and outside libraries.
# Unused sections are dropped; only the names of kesra.map are exported.
function(kesra_whole_library target)
  get_property(modules GLOBAL PROPERTY KESRA_MODULES)
  foreach(module ${modules})
    target_sources(${target} PRIVATE $<TARGET_OBJECTS:${module}>)
  endforeach()
  target_link_libraries(${target} PRIVATE ${modules})
  kesra_hidden_visibility(${target})
  target_link_options(${target} PRIVATE -Wl,--gc-sections
                      -Wl,--version-script=${PROJECT_SOURCE_DIR}/cmake/kesra.map)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/cmake/kesra.map)
endfunction()

# kesra_link_whole(<target> <modules...>)
# Links every object of the modules' archives into <target>, ahead of its other libraries.
# The feature handlers, the battle and the screens enlist or install themselves from static
# initialisation and nothing else names them, so a program that links them statically must
# take them whole. (Link options rather than $<LINK_LIBRARY:WHOLE_ARCHIVE,...>, which CMake
# refuses once the same archive also comes plainly through another module's dependencies.)
function(kesra_link_whole target)
  set(options -Wl,--whole-archive)
  foreach(module ${ARGN})
    list(APPEND options $<TARGET_FILE:${module}>)
  endforeach()
  target_link_options(${target} PRIVATE ${options} -Wl,--no-whole-archive)
  target_link_libraries(${target} PRIVATE ${ARGN})
  add_dependencies(${target} ${ARGN})
endfunction()

# The headers every test program's units start from, parsed once per program: the test
# framework and the standard library, and for the programs that reach the protocol messages
# the generated message classes, which the manager headers include.
set(KESRA_TEST_PCH <gtest/gtest.h> <gmock/gmock.h> <algorithm> <cstdint> <cstring> <functional>
                   <map> <memory> <set> <sstream> <string> <thread> <vector>)
set(KESRA_TEST_PCH_PROTO <google/protobuf/message.h> [["proto/message.pb.h"]]
                         [["proto/serialize.pb.h"]] [["proto/corps.pb.h"]] [["proto/boss.pb.h"]]
                         [["proto/massive.pb.h"]] [["proto/recharge.pb.h"]])

# kesra_links_to(<result> <wanted> <targets...>): whether <wanted> is among the targets or what
# they link, at any depth (also through $<LINK_LIBRARY:...> and $<LINK_ONLY:...>).
function(kesra_links_to result wanted)
  set(pending ${ARGN})
  set(seen "")
  while(NOT "${pending}" STREQUAL "")
    list(POP_FRONT pending target)
    if(target STREQUAL wanted)
      set(${result} TRUE PARENT_SCOPE)
      return()
    endif()
    if(NOT TARGET ${target} OR target IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${target})
    get_target_property(links ${target} INTERFACE_LINK_LIBRARIES)
    foreach(link IN LISTS links)
      string(REGEX REPLACE "^\\$<[A-Z_]+:(.*)>$" "\\1" link "${link}")
      string(REPLACE "," ";" link "${link}")
      list(APPEND pending ${link})
    endforeach()
  endwhile()
  set(${result} FALSE PARENT_SCOPE)
endfunction()

# kesra_test(<name> LIBS <targets...>)
# One test program per tested folder, made of every .cpp of the calling folder. The code under
# test is the modules' (built as the build type says); the test code itself is built without
# optimisation, which takes half the time of -O2 to compile and is what a debugger wants.
function(kesra_test name)
  cmake_parse_arguments(ARG "" "" "LIBS;SOURCES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${KESRA_WARNINGS} -O0)
  kesra_links_to(with_proto proto ${ARG_LIBS})
  if(with_proto)
    target_precompile_headers(${name} PRIVATE ${KESRA_TEST_PCH} ${KESRA_TEST_PCH_PROTO})
  else()
    target_precompile_headers(${name} PRIVATE ${KESRA_TEST_PCH})
  endif()
  # ccache caches units built on a precompiled header only when told to leave the header's
  # macros and time stamps out of its check.
  if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
    set_target_properties(${name} PROPERTIES CXX_COMPILER_LAUNCHER
      "${CMAKE_COMMAND};-E;env;CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime;${CMAKE_CXX_COMPILER_LAUNCHER}")
  endif()
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main Threads::Threads)
  target_compile_definitions(${name} PRIVATE
    KESRA_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    KESRA_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data")
  # An object released more often than retained is a fault of the caller, whichever test
  # meets it (the engine logs it and goes on). The label names the program (ctest -L).
  set(properties TIMEOUT 120 FAIL_REGULAR_EXPRESSION "released more often than retained"
                 LABELS ${name})
  if(KESRA_TSAN)
    list(APPEND properties ENVIRONMENT "TSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tools/tsan.supp")
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})
endfunction()
