# Shared build settings and the two helpers every folder uses.

set(ZEL_WARNINGS -Wall -Wextra -Wpedantic)
# GCC 12 reports -Wrestrict, once its optimiser inlines libstdc++'s string
# code (-O2 and above), on string joins that cannot overlap: a literal joined
# to a temporary string, a one-character literal assigned. Rewriting each join
# would only last until the next one is written. The fault the warning is
# about, an overlapping copy, is caught at run time by the AddressSanitizer
# build of the tests.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND ZEL_WARNINGS -Wno-restrict)
endif()
if(ZEL_WERROR)
  list(APPEND ZEL_WARNINGS -Werror)
endif()

if(ZEL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# Qt is looked for once, by the first folder that needs it.
macro(zel_find_qt)
  if(NOT Qt6_FOUND)
    find_package(Qt6 REQUIRED COMPONENTS Widgets PrintSupport Test)
    set(CMAKE_AUTOMOC ON)
  endif()
endmacro()

# zel_add_library(<target> [SHARED] SOURCES <files...> [DEPENDS <targets...>])
# A static library (or shared with SHARED) whose headers are included from the
# repository root, as "core/Numbers.h".
function(zel_add_library target)
  cmake_parse_arguments(ARG "SHARED" "" "SOURCES;DEPENDS" ${ARGN})
  if(ARG_SHARED)
    add_library(${target} SHARED ${ARG_SOURCES})
  else()
    add_library(${target} STATIC ${ARG_SOURCES})
  endif()
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${target} PRIVATE ${ZEL_WARNINGS})
  if(ARG_DEPENDS)
    target_link_libraries(${target} PUBLIC ${ARG_DEPENDS})
  endif()
endfunction()

# The paths tests read (cmake/TestPaths.h), compiled once per build.
if(ZEL_TESTS)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/TestPaths.cpp.in ${CMAKE_BINARY_DIR}/TestPaths.cpp @ONLY)
  add_library(zel_test_paths STATIC ${CMAKE_BINARY_DIR}/TestPaths.cpp)
  target_include_directories(zel_test_paths PUBLIC ${PROJECT_SOURCE_DIR})
endif()

# zel_add_test(<name> SOURCES <files...> [DEPENDS <targets...>] [TIMEOUT <s>])
# A GoogleTest executable registered with CTest. Tests find the source tree
# and the laid-out data folder through ZEL_SOURCE_DIR and ZEL_TEST_SHARE_DIR.
# TIMEOUT replaces the run's default time limit for each of its tests.
function(zel_add_test name)
  if(NOT ZEL_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${ZEL_WARNINGS}
    -include ${PROJECT_SOURCE_DIR}/cmake/TestPaths.h)
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} zel_test_paths GTest::gtest GTest::gtest_main)
  if(TARGET zel_data)
    add_dependencies(${name} zel_data)
  endif()
  set(timeout "")
  if(ARG_TIMEOUT)
    set(timeout TIMEOUT ${ARG_TIMEOUT})
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" ${timeout})
endfunction()
