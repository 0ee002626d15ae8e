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

# kesra_module(<name> DEPS <targets...>)
# Builds the folder that calls it (every .cpp below it, generated sources added by the
# caller) as the static library <name>, and enlists it in libkesra.so.
function(kesra_module name)
  cmake_parse_arguments(ARG "" "" "DEPS;SOURCES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.cc)
  add_library(${name} STATIC ${sources} ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${KESRA_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  set_property(GLOBAL APPEND PROPERTY KESRA_MODULES ${name})
endfunction()

# Puts every module into the one shared library the Android app loads (libkesra.so), and
# gives the tests `kesra_static`, the same modules linked statically.
function(kesra_assemble_library)
  get_property(modules GLOBAL PROPERTY KESRA_MODULES)
  add_library(kesra_static INTERFACE)
  add_library(kesra SHARED ${PROJECT_SOURCE_DIR}/cmake/kesra_so.cpp)
  if(modules)
    target_link_libraries(kesra_static INTERFACE ${modules})
    # Every object of every module goes in (as a whole archive would), each exactly once: a
    # module that another module depends on would otherwise be linked whole a second time.
    # The modules themselves bring their usage requirements and outside libraries.
    foreach(module ${modules})
      target_sources(kesra PRIVATE $<TARGET_OBJECTS:${module}>)
    endforeach()
    target_link_libraries(kesra PRIVATE ${modules})
  endif()
  set_target_properties(kesra PROPERTIES OUTPUT_NAME kesra)
endfunction()

# kesra_test(<name> LIBS <targets...>)
# One test program per tested folder, made of every .cpp of the calling folder.
function(kesra_test name)
  cmake_parse_arguments(ARG "" "" "LIBS;SOURCES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${KESRA_WARNINGS})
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
