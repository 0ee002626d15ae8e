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
  # The run-time's options built into every program (cmake/sanitizer_options.cpp).
  add_library(kesra_sanitizer_options OBJECT ${CMAKE_CURRENT_LIST_DIR}/sanitizer_options.cpp)
  set(KESRA_PROGRAM_LIBS kesra_sanitizer_options)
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

# kesra_module(<name> DEPS <targets...> [SOURCES <files...>] [LAYERS <sub-folders...>])
# Builds the folder that calls it (every .cpp below it, generated sources added by the
# caller) as the static library <name>, and enlists it in libkesra.so.
# LAYERS orders a library that is one folder of sub-folders by job, lowest first; sub-folders
# joined by "," (scene,render) share a layer and may include each other. The build does not
# use it: tools/check-layers.py fails on an include of a later layer's header and on a source
# outside the listed sub-folders.
function(kesra_module name)
  cmake_parse_arguments(ARG "" "" "DEPS;SOURCES;LAYERS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.cc)
  add_library(${name} STATIC ${sources} ${ARG_SOURCES})
  # The generated sources (and the headers their commands write beside them) are made by a
  # target of their own that waits for nothing. Made by the library itself, their commands
  # would wait until every library it links is built (CMake runs a target's commands after its
  # dependencies, in case a command runs one of them), and with them every unit of this and of
  # the modules above that reads a generated header: the idle build's cores stood idle for
  # seconds while the handlers' headers waited for the managers' archive and the battle's for
  # the handlers'.
  if(ARG_SOURCES)
    add_custom_target(${name}_generated DEPENDS ${ARG_SOURCES})
    add_dependencies(${name} ${name}_generated)
  endif()
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${KESRA_WARNINGS} ${KESRA_LIBRARY_CODE})
  kesra_hidden_visibility(${name})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  set_property(GLOBAL APPEND PROPERTY KESRA_MODULES ${name})
endfunction()

# Puts every module into the one shared library the Android app loads (libkesra.so), and
# gives the tests `kesra_static`, the same modules linked statically.
#
# The modules most of whose units read the generated message classes (through the managers'
# headers) parse them once, on a precompiled header of their own: 3.5 to 4 CPU seconds of
# each such unit at -O2 -g. A module where few units read them goes without, since every unit
# of a module loads its precompiled header.
set(KESRA_PROTO_PCH_MODULES manager handler screens)
function(kesra_assemble_library)
  get_property(modules GLOBAL PROPERTY KESRA_MODULES)
  foreach(module ${KESRA_PROTO_PCH_MODULES})
    if(TARGET ${module})
      target_precompile_headers(${module} PRIVATE ${KESRA_PCH_PROTO})
      kesra_pch_cached(${module})
    endif()
  endforeach()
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
# Unused sections are dropped; only the names of kesra.map are exported. The relative
# relocations (every pointer in a vtable or a table of the library, about 143,000) are packed
# (DT_RELR, binutils 2.38 and glibc 2.36 on): 8 bytes for up to 63 of them instead of 24 each.
function(kesra_whole_library target)
  get_property(modules GLOBAL PROPERTY KESRA_MODULES)
  foreach(module ${modules})
    target_sources(${target} PRIVATE $<TARGET_OBJECTS:${module}>)
  endforeach()
  target_link_libraries(${target} PRIVATE ${modules})
  kesra_hidden_visibility(${target})
  target_link_options(${target} PRIVATE -Wl,--gc-sections -Wl,-z,pack-relative-relocs
                      -Wl,--version-script=${PROJECT_SOURCE_DIR}/cmake/kesra.map)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/cmake/kesra.map)
endfunction()

# kesra_link_whole(<target> <modules...>)
# Links every object of the modules' archives into <target>, ahead of its other libraries:
# the programs that link the battle and the screens statically take them whole, as
# libkesra.so does. (Link options rather than $<LINK_LIBRARY:WHOLE_ARCHIVE,...>, which CMake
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

# The headers every unit of test code starts from, parsed once for the whole tree
# (kesra_test_pch_targets): the test framework and the standard library, and for the programs
# that reach the protocol messages the generated message classes, which the manager headers
# include (KESRA_PCH_PROTO, also the precompiled header of KESRA_PROTO_PCH_MODULES).
set(KESRA_TEST_PCH <gtest/gtest.h> <gmock/gmock.h> <algorithm> <cstdint> <cstring> <functional>
                   <map> <memory> <set> <sstream> <string> <thread> <vector>)
set(KESRA_PCH_PROTO <google/protobuf/message.h> [["proto/message.pb.h"]]
                    [["proto/serialize.pb.h"]] [["proto/corps.pb.h"]] [["proto/boss.pb.h"]]
                    [["proto/massive.pb.h"]] [["proto/recharge.pb.h"]])

# kesra_pch_cached(<target>): under ccache, the sloppiness a precompiled header needs: ccache
# caches units built on one only when told to leave the header's macros and time stamps out
# of its check. Every target with a precompiled header of its own or reused calls it.
function(kesra_pch_cached target)
  if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
    set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER
      "${CMAKE_COMMAND};-E;env;CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime;${CMAKE_CXX_COMPILER_LAUNCHER}")
  endif()
endfunction()

# Debug information of code that is not the shipped library's own: the test programs' units,
# the benchmarks and the generated message classes take line tables only (-g1) in
# RelWithDebInfo, which keeps what a backtrace, a sanitizer's report, the test watchdog's
# stacks and a profile read (function names, files and lines) and leaves out the variables and
# types a debugger shows; the full information of those units took a tenth to a quarter of
# their compile time. The library's own units keep -g. KESRA_LINE_TABLES=OFF (or a Debug build)
# gives every unit the full information again.
option(KESRA_LINE_TABLES "Line tables only (-g1) for the test code, the benchmarks and the generated message classes in RelWithDebInfo" ON)
set(KESRA_LINES_ONLY "")
if(KESRA_LINE_TABLES)
  set(KESRA_LINES_ONLY $<$<CONFIG:RelWithDebInfo>:-g1>)
  # A sanitized or fuzzing build ships nothing: it is read through its reports, which need only
  # the line tables, so every one of its units takes them (the library's too).
  if(KESRA_SANITIZE OR KESRA_TSAN OR KESRA_FUZZ)
    add_compile_options(${KESRA_LINES_ONLY})
  endif()
endif()

# kesra_fast_link(<target>): links a program that is not shipped (a test program, a benchmark)
# with LLVM's linker when it is installed: a fifth of the CPU time of the default linker and
# a seventh of its wall time on the largest test program, whose link ends the build. The
# shipped library keeps the default linker and its flags. KESRA_FAST_LINK=OFF links them with
# the default linker too.
option(KESRA_FAST_LINK "Link the test programs and benchmarks with ld.lld when it is installed" ON)
find_program(KESRA_LLD ld.lld)
mark_as_advanced(KESRA_LLD)
function(kesra_fast_link target)
  if(KESRA_FAST_LINK AND KESRA_LLD)
    target_link_options(${target} PRIVATE -fuse-ld=lld)
  endif()
endfunction()

# kesra_test_code(<target>): what every unit of test code is built with: the warnings, no
# optimisation, line tables, the source and test folders on the include path, and the cached
# precompiled header.
function(kesra_test_code target)
  target_compile_options(${target} PRIVATE ${KESRA_WARNINGS} -O0 ${KESRA_LINES_ONLY})
  kesra_pch_cached(${target})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
endfunction()

# kesra_test_pch_targets(): the two precompiled headers every test program reuses, built once
# for the whole tree rather than once per program (each took 8 s, or 16 s with the message
# classes). Each belongs to an empty program built exactly like the test code, since GCC takes
# a precompiled header only under the same code options (-O0, -fPIE) and with every macro it
# was made with defined the same way: so the two programs define none of their own, and the
# test programs' own macros (KESRA_TEST_DATA_DIR and the like) come on top, which GCC allows.
function(kesra_test_pch_targets)
  foreach(anchor kesra_test_pch kesra_test_pch_proto)
    add_executable(${anchor} EXCLUDE_FROM_ALL ${PROJECT_SOURCE_DIR}/cmake/kesra_test_pch.cpp)
    kesra_test_code(${anchor})
    target_link_libraries(${anchor} PRIVATE GTest::gtest GTest::gmock GTest::gtest_main Threads::Threads)
  endforeach()
  target_precompile_headers(kesra_test_pch PRIVATE ${KESRA_TEST_PCH})
  target_link_libraries(kesra_test_pch_proto PRIVATE proto)
  target_precompile_headers(kesra_test_pch_proto PRIVATE ${KESRA_TEST_PCH} ${KESRA_PCH_PROTO})
endfunction()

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

# kesra_test(<name> LIBS <targets...> [OWN_PCH])
# One test program per tested folder, made of every .cpp of the calling folder. The code under
# test is the modules' (built as the build type says); the test code itself is built without
# optimisation, which takes half the time of -O2 to compile and is what a debugger wants.
# OWN_PCH: the program's libraries define a macro the standard headers read (SDL's
# _REENTRANT), so it cannot take the shared precompiled header and makes its own.
function(kesra_test name)
  cmake_parse_arguments(ARG "OWN_PCH" "" "LIBS;SOURCES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources} ${ARG_SOURCES})
  kesra_links_to(with_proto proto ${ARG_LIBS})
  if(ARG_OWN_PCH)
    target_precompile_headers(${name} PRIVATE ${KESRA_TEST_PCH})
  elseif(with_proto)
    target_precompile_headers(${name} REUSE_FROM kesra_test_pch_proto)
  else()
    target_precompile_headers(${name} REUSE_FROM kesra_test_pch)
  endif()
  kesra_test_code(${name})
  kesra_fast_link(${name})
  # Every program carries the watchdog that writes its threads' stacks when it hangs.
  if(NOT TARGET kesra_test_watchdog)
    add_library(kesra_test_watchdog OBJECT ${PROJECT_SOURCE_DIR}/tests/support/watchdog.cpp)
    target_compile_options(kesra_test_watchdog PRIVATE ${KESRA_WARNINGS})
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main
                        Threads::Threads kesra_test_watchdog ${KESRA_PROGRAM_LIBS})
  target_compile_definitions(${name} PRIVATE
    KESRA_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    KESRA_PYTHON="${KESRA_PYTHON}"
    KESRA_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data")
  # An object released more often than retained is a fault of the caller, whichever test
  # meets it (the engine logs it and goes on). The label names the program (ctest -L). A
  # sanitized test runs two to three times slower, and a whole flow of the screens on a busy
  # machine several times more: those builds give each test longer.
  set(timeout 120)
  if(KESRA_SANITIZE OR KESRA_TSAN)
    set(timeout 360)
  endif()
  # The watchdog (tests/support/watchdog.cpp) writes the stacks 15 seconds before the limit.
  math(EXPR watchdog "${timeout} - 15")
  set(properties TIMEOUT ${timeout} FAIL_REGULAR_EXPRESSION "released more often than retained"
                 LABELS ${name} ENVIRONMENT "KESRA_TEST_WATCHDOG=${watchdog}")
  if(KESRA_TSAN)
    list(APPEND properties ENVIRONMENT_MODIFICATION
         "TSAN_OPTIONS=set:suppressions=${PROJECT_SOURCE_DIR}/tools/tsan.supp")
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})
endfunction()

# The Python interpreter the tests start their scripts with (the fixture world, the loopback
# peers): the one found here, resolved to the program itself, so that a launcher script on the
# path (a version manager's shim) is not run again for every script of every test.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
execute_process(COMMAND ${Python3_EXECUTABLE} -c "import sys; print(sys.executable)"
                OUTPUT_VARIABLE KESRA_PYTHON OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE python_result)
if(NOT python_result EQUAL 0 OR NOT EXISTS "${KESRA_PYTHON}")
  set(KESRA_PYTHON "${Python3_EXECUTABLE}")
endif()

# kesra_unity(<target> BATCH <n> [ACROSS_FOLDERS] [ALONE <files...>])
# Builds the target's sources n to a unit (a unity build): units of test code spend most of
# their time on what they share (the headers of the code under test, and the templates of the
# test framework and the standard library instantiated and emitted again in every unit), so a
# unit of n files costs far less than n units. The files are grouped by folder, in name
# order, so that a new file moves only the groups of its own folder. ACROSS_FOLDERS groups
# them in name order over all the target's folders instead, for a target of many small
# folders: fewer units, but a new file moves the groups after it. A file whose names at
# file scope (anonymous namespace, statics, using-directives, macros) clash with a neighbour's
# is named in ALONE and builds on its own.
# GCC's warning on a class with a base from an anonymous namespace is meant for headers; it
# takes the files of a unity unit for headers, so it is off in these targets. KESRA_UNITY=OFF
# builds every file on its own (as before, and to tell which file a clash comes from).
option(KESRA_UNITY "Build the targets that ask for it n files to a unit" ON)
function(kesra_unity target)
  cmake_parse_arguments(ARG "ACROSS_FOLDERS" "BATCH" "ALONE" ${ARGN})
  if(NOT KESRA_UNITY)
    return()
  endif()
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
  get_target_property(listed ${target} SOURCES)
  set(sources "")
  foreach(source ${listed})
    get_filename_component(source ${source} ABSOLUTE)
    list(APPEND sources ${source})
  endforeach()
  set(alone "")
  foreach(file ${ARG_ALONE})
    get_filename_component(file ${file} ABSOLUTE)
    if(NOT file IN_LIST sources)
      message(FATAL_ERROR "kesra_unity(${target}): ${file} is not one of its sources")
    endif()
    list(APPEND alone ${file})
  endforeach()
  set(folders "")
  foreach(source ${sources})
    if(NOT source MATCHES "\\.(cpp|cc)$")
      continue()
    endif()
    if(source IN_LIST alone)
      set_source_files_properties(${source} TARGET_DIRECTORY ${target}
                                  PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
      continue()
    endif()
    if(ARG_ACROSS_FOLDERS)
      set(key all)
    else()
      get_filename_component(folder ${source} DIRECTORY)
      string(MAKE_C_IDENTIFIER "${folder}" key)
    endif()
    if(NOT key IN_LIST folders)
      list(APPEND folders ${key})
      set(files_${key} "")
    endif()
    list(APPEND files_${key} ${source})
  endforeach()
  set(group 0)
  foreach(key ${folders})
    list(SORT files_${key})
    set(count 0)
    foreach(source ${files_${key}})
      if(count EQUAL 0)
        math(EXPR group "${group} + 1")
      endif()
      set_source_files_properties(${source} TARGET_DIRECTORY ${target}
                                  PROPERTIES UNITY_GROUP "${target}_${group}")
      math(EXPR count "(${count} + 1) % ${ARG_BATCH}")
    endforeach()
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()
