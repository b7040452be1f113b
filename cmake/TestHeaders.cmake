# The headers every test program shares, compiled once per build and reused by every test program
# (tess_test). A test source spends about half its compile time parsing GoogleTest and the standard
# library again; clang reads a precompiled header lazily, so reusing one pays in every test
# program. GCC maps the whole image in each time, which costs about as much as parsing these
# headers, and gains only where the wide Win32 and framework headers of the GUI programs come with
# them: the Win64 build gives those to its GUI and Win32 test programs only, and compiles its
# portable test sources without, which so also show any include a test source forgot.
#
# A program reuses a header only when compiled with the same flags and definitions; the stand-in
# target below therefore takes the test code's flags and TESS_SOURCE_DIR, as tess_test gives them.
set(TESS_TEST_HEADERS <gtest/gtest.h> <algorithm> <filesystem> <functional> <map> <memory> <string>
                      <vector>)
# WinApi.h comes first: it includes the portable headers whose names the Win32 headers define as
# macros before those headers, and undoes the macros after them.
set(TESS_WIN32_TEST_HEADERS [["framework/ui/WinApi.h"]] ${TESS_TEST_HEADERS} [["framework/ui/Application.h"]]
                            [["framework/ui/testkit/GuiTestKit.h"]])

# tess_test_headers_cached(target) - ccache takes a compile that uses or makes a precompiled header
# only when told that the macros defined before it and the time macros in it may be ignored: set
# here, so that every checkout and the test command cache these compiles alike.
function(tess_test_headers_cached target)
  if(TESS_CCACHE)
    tess_compiler_launcher(launcher CCACHE_SLOPPINESS=pch_defines,time_macros)
    set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER "${launcher}")
  endif()
endfunction()

# tess_add_test_headers(name headers...) - the stand-in target whose precompiled headers test
# programs reuse.
function(tess_add_test_headers name)
  add_library(${name} OBJECT ${CMAKE_CURRENT_LIST_DIR}/TestHeaders.cpp)
  tess_test_code(${name})
  target_link_libraries(${name} PRIVATE GTest::gtest)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE TESS_SOURCE_DIR="${TESS_SOURCE_DIR_FOR_PROGRAMS}")
  # Without file times in it, a cached copy of the header serves every checkout.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    target_compile_options(${name} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
  endif()
  target_precompile_headers(${name} PRIVATE ${ARGN})
  tess_test_headers_cached(${name})
endfunction()

if(TESS_BUILD STREQUAL "native")
  tess_add_test_headers(tess_test_headers ${TESS_TEST_HEADERS})
elseif(TESS_WIN64)
  tess_add_test_headers(tess_win32_test_headers ${TESS_WIN32_TEST_HEADERS})
endif()

# tess_test_headers(target [WIN32]) - lets a test program reuse the shared headers of its kind, where
# the build has them; WIN32 marks a Win32 or GUI test program.
function(tess_test_headers target)
  cmake_parse_arguments(ARG "WIN32" "" "" ${ARGN})
  if(TARGET tess_test_headers)
    target_precompile_headers(${target} REUSE_FROM tess_test_headers)
  elseif(ARG_WIN32 AND TARGET tess_win32_test_headers)
    target_precompile_headers(${target} REUSE_FROM tess_win32_test_headers)
  else()
    return()
  endif()
  tess_test_headers_cached(${target})
endfunction()
