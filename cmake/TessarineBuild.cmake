# Build kinds, flags and the small set of functions every area uses to declare its targets.

find_program(TESS_CCACHE ccache)
include(${CMAKE_CURRENT_LIST_DIR}/CompilerEnvironment.cmake)
tess_compiler_launcher(CMAKE_C_COMPILER_LAUNCHER)
tess_compiler_launcher(CMAKE_CXX_COMPILER_LAUNCHER)

# Line tables are enough for sanitizer reports and backtraces, and they cut the compile time of a
# build from nothing by a quarter or more; a debugging session configures with -DTESS_DEBUG_INFO=-g.
set(TESS_DEBUG_INFO -g1 CACHE STRING "debug information flag of every build kind")

# Most of a translation unit's compile time goes to parsing the same framework, library and
# GoogleTest headers; compiled in batches (one unity source per batch of a target's sources), the
# four builds take about half the processor time. Sources in one batch share one translation unit:
# names at namespace scope of .cpp files, anonymous namespaces included, must differ within a
# target. A source that cannot share gets the source property SKIP_UNITY_BUILD_INCLUSION.
option(TESS_UNITY_BUILD "compile each target's sources in batches" ON)
if(TESS_UNITY_BUILD)
  set(CMAKE_UNITY_BUILD ON)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE 8)
endif()
include(${CMAKE_CURRENT_LIST_DIR}/UnitySkips.cmake)

# The optimisation of test code (tess_test_code) and of GoogleTest, after the build's own flags;
# the native build sets its own below.
set(TESS_TEST_CODE_OPTIMIZE -Og)
# Flags of test code and GoogleTest beyond the optimisation, set per build kind below.
set(TESS_TEST_CODE_EXTRA)

set(TESS_WIN64 OFF)
# The benchmark programs: measured in the bench build, built in the native one too.
set(TESS_BENCHMARKS OFF)
if(TESS_BUILD STREQUAL "bench" OR TESS_BUILD STREQUAL "native")
  set(TESS_BENCHMARKS ON)
  find_package(benchmark REQUIRED)
endif()
if(TESS_BUILD STREQUAL "win64")
  set(TESS_WIN64 ON)
  add_compile_options(-O2 ${TESS_DEBUG_INFO} -Wall -Wextra)
  add_compile_definitions(NOMINMAX _WIN32_WINNT=0x0601 WINVER=0x0601)
  add_link_options(-static -static-libgcc -static-libstdc++)
  # The test programs are linked without debug information (tess_test), so the code only they
  # contain is compiled without it.
  set(TESS_TEST_CODE_EXTRA -g0)
  # The test programs link with lld where it is installed: the GNU linker took about four times
  # the processor time for the same static link. This GCC always runs the linker it was built
  # with, whatever -fuse-ld says, so a spec file given to the test programs' links names lld.
  find_program(TESS_LLD ld.lld)
  if(TESS_LLD)
    set(TESS_LLD_SPECS ${CMAKE_BINARY_DIR}/lld.specs)
    file(WRITE ${TESS_LLD_SPECS} "*linker:\n${TESS_LLD}\n\n")
  endif()
  # Wine sees the source tree through its Z: drive.
  set(TESS_SOURCE_DIR_FOR_PROGRAMS "Z:${PROJECT_SOURCE_DIR}")
  # Speed targets that hold under Wine are measured with the shipped program's flags; the library
  # comes from scripts/build-benchmark-win64 (scripts/build bench-win64).
  option(TESS_WIN64_BENCHMARKS "also make the benchmark programs marked WIN64" OFF)
  if(TESS_WIN64_BENCHMARKS)
    find_package(benchmark REQUIRED)
  endif()
elseif(TESS_BUILD STREQUAL "native")
  # Compiled by clang, so that the fuzz targets link against the very objects the tests ran: one
  # sanitizer build instead of two. GCC's own warnings come from the win64 build, which compiles the
  # same portable sources with GCC; the few POSIX-only ones (the posix folders) get clang's alone.
  set(TESS_SANITIZE -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(-O1 ${TESS_DEBUG_INFO} -Wall -Wextra ${TESS_SANITIZE})
  # The linker of the LLVM tools links a sanitized test program in a fraction of the time.
  add_link_options(${TESS_SANITIZE} -fuse-ld=lld)
  # The test sources compile a fifth faster unoptimised. The win64 build compiles the same sources
  # at -Og, where the warnings that need data flow are given.
  set(TESS_TEST_CODE_OPTIMIZE -O0)
  # The coverage hooks libFuzzer steers by, in the libraries and the fuzz targets only. A test
  # program links no fuzzer: the sanitizer runtime's empty hooks answer the calls.
  set(TESS_FUZZ_COVERAGE -fsanitize=fuzzer-no-link)
  # Every allocation and free keeps the call stack it came from, for the report of a fault on that
  # memory. Unwinding the default thirty frames took up to two fifths of a scripting test's time;
  # twelve still reach from the routine that allocated to its callers well outside the engine. The
  # caller's own ASAN_OPTIONS come after these and win.
  set(TESS_TEST_ENVIRONMENT_MODIFICATION "ASAN_OPTIONS=string_prepend:malloc_context_size=12:")
  set(TESS_SOURCE_DIR_FOR_PROGRAMS "${PROJECT_SOURCE_DIR}")
elseif(TESS_BUILD STREQUAL "bench")
  add_compile_options(-O2 ${TESS_DEBUG_INFO} -DNDEBUG -Wall -Wextra)
  set(TESS_SOURCE_DIR_FOR_PROGRAMS "${PROJECT_SOURCE_DIR}")
else()
  message(FATAL_ERROR "TESS_BUILD must be win64, native or bench, not '${TESS_BUILD}'")
endif()

# GoogleTest from the distribution's sources, built with this build's own flags. No test uses
# GoogleMock, so it is neither built nor linked.
function(tess_add_googletest)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  foreach(library gtest)
    target_compile_options(${library} PRIVATE ${TESS_TEST_CODE_OPTIMIZE} ${TESS_TEST_CODE_EXTRA})
  endforeach()
endfunction()

# tess_library(name [WIN32] SOURCES ... [WIN32_SOURCES ...] [POSIX_SOURCES ...] [DEPS ...])
# A portable library builds in every kind of build; WIN32 marks a library that exists only for Win64.
function(tess_library name)
  cmake_parse_arguments(ARG "WIN32" "" "SOURCES;WIN32_SOURCES;POSIX_SOURCES;DEPS" ${ARGN})
  if(ARG_WIN32 AND NOT TESS_WIN64)
    return()
  endif()
  set(sources ${ARG_SOURCES})
  if(TESS_WIN64)
    list(APPEND sources ${ARG_WIN32_SOURCES})
  else()
    list(APPEND sources ${ARG_POSIX_SOURCES})
  endif()
  add_library(${name} STATIC ${sources})
  # The bench build makes a few programs: it builds only the libraries those link.
  if(TESS_BUILD STREQUAL "bench")
    set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL ON)
  endif()
  target_compile_options(${name} PRIVATE ${TESS_FUZZ_COVERAGE})
  tess_unity_skips(${name})
  # Even optimised, a library batch spends much of its time parsing the headers its sources share:
  # batches of twice the size cut the libraries' compile time by a quarter under GCC, and by an
  # eighth under clang with the sanitizers, whose code generation weighs more.
  set_target_properties(${name} PROPERTIES UNITY_BUILD_BATCH_SIZE 16)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# tess_test_code(target) - the compile options of test code. In a batch a test source is an
# included file, and GCC warns that a TEST_F class (external linkage) derives from a fixture in the
# source's anonymous namespace; compiled alone, that is the usual pattern and draws no warning.
# The tests' own sources are optimised for debugging: they are most of what a build compiles, and
# at -Og they compile in little more than half the time of -O1 or -O2 and keep the warnings that
# need data flow; the code they test keeps its build's flags.
function(tess_test_code target)
  target_compile_options(${target} PRIVATE ${TESS_TEST_CODE_OPTIMIZE} ${TESS_TEST_CODE_EXTRA})
  if(TESS_UNITY_BUILD)
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  endif()
endfunction()

# tess_test(name [WIN32] [GUI] SOURCES ... [DEPS ...])
# A portable test runs natively under the sanitizers and again as a Win64 program under Wine;
# WIN32 tests run under Wine only.
#
# GUI marks a test program that makes windows. That one call is all a GUI test program needs:
# scripts/wine-exec runs each such program in a slot of its own (its own virtual display, its own
# copy of the Wine prefix and wineserver, handed on from the program before only as it was when
# new), so GUI programs run side by side without sharing focus, capture, key state or clipboard,
# and CTest runs as many at once as it is given jobs. Their main
# program (framework/testkit/GuiTestMain.cpp) stops a test whose wait never ends, naming it.
# Every test program runs in a temporary folder of its own (framework/testkit/OwnTempFolder.h).
function(tess_test name)
  cmake_parse_arguments(ARG "WIN32;GUI" "" "SOURCES;DEPS" ${ARGN})
  if(NOT (TESS_BUILD STREQUAL "win64" OR TESS_BUILD STREQUAL "native"))
    return()
  endif()
  if((ARG_WIN32 OR ARG_GUI) AND NOT TESS_WIN64)
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  tess_unity_skips(${name})
  tess_test_code(${name})
  if(ARG_WIN32 OR ARG_GUI)
    tess_test_headers(${name} WIN32)
  else()
    tess_test_headers(${name})
  endif()
  if(ARG_GUI)
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} tess_gui_test_main GTest::gtest)
  else()
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} tess_test_main GTest::gtest)
  endif()
  target_compile_definitions(${name} PRIVATE TESS_SOURCE_DIR="${TESS_SOURCE_DIR_FOR_PROGRAMS}")
  # Nothing reads the debug information of a Win64 test program, and the static link of a hundred
  # and more of them spent nearly half its time writing it out.
  if(TESS_WIN64)
    target_link_options(${name} PRIVATE -Wl,--strip-debug)
    if(TESS_LLD_SPECS)
      # lld's own defaults differ where a program can tell (half the stack, a later subsystem
      # version, terminal-server awareness): the test programs keep the ones the GNU linker gives
      # the shipped program.
      target_link_options(${name} PRIVATE -specs=${TESS_LLD_SPECS}
                          -Wl,--stack,0x200000,--major-subsystem-version,5,--minor-subsystem-version,2,--disable-tsaware)
    endif()
  endif()
  add_test(NAME ${TESS_BUILD}.${name} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  set(labels ${TESS_BUILD})
  if(ARG_GUI)
    list(APPEND labels gui)
    # The GUI programs are the long ones: started first, they spread over the jobs.
    set_tests_properties(${TESS_BUILD}.${name} PROPERTIES ENVIRONMENT TESS_GUI_SLOT=1 COST 100)
  endif()
  set_tests_properties(${TESS_BUILD}.${name} PROPERTIES LABELS "${labels}" TIMEOUT 600)
  if(TESS_TEST_ENVIRONMENT_MODIFICATION)
    set_tests_properties(${TESS_BUILD}.${name} PROPERTIES ENVIRONMENT_MODIFICATION "${TESS_TEST_ENVIRONMENT_MODIFICATION}")
  endif()
endfunction()

# tess_long_tests(test...) - tests of this folder that take about a minute or more alone. CTest
# orders a run by the times it measured in the run before; a first run has none, and orders by
# COST, then by number. Started first, the long ones overlap the many short ones instead of running
# on alone at the end of the run.
function(tess_long_tests)
  foreach(test IN LISTS ARGN)
    if(NOT TEST ${test})
      message(FATAL_ERROR "tess_long_tests: no test ${test} in ${CMAKE_CURRENT_SOURCE_DIR}")
    endif()
    set_tests_properties(${test} PROPERTIES COST 200)
  endforeach()
endfunction()

# tess_check_tests_placed(all placed...) - a test source of `all` that no program takes would
# silently never run: configuring stops and names it.
function(tess_check_tests_placed all)
  set(unplaced ${all})
  if(ARGN)
    list(REMOVE_ITEM unplaced ${ARGN})
  endif()
  if(unplaced)
    file(RELATIVE_PATH where ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_LIST_FILE})
    message(FATAL_ERROR "${where}: give these tests a program: ${unplaced}")
  endif()
endfunction()

# tess_fuzz(name SOURCES ... [DEPS ...] [RUNS n])
# A libFuzzer target of the native build; CTest runs it a fixed number of times over its seed corpus
# in fuzz/corpus/<name>, under the label fuzz.
function(tess_fuzz name)
  cmake_parse_arguments(ARG "" "RUNS" "SOURCES;DEPS" ${ARGN})
  if(NOT TESS_BUILD STREQUAL "native")
    return()
  endif()
  if(NOT ARG_RUNS)
    set(ARG_RUNS 20000)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  tess_unity_skips(${name})
  target_compile_options(${name} PRIVATE ${TESS_FUZZ_COVERAGE})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set(seeds ${PROJECT_SOURCE_DIR}/fuzz/corpus/${name})
  if(NOT EXISTS ${seeds})
    message(FATAL_ERROR "fuzz target ${name} has no seed corpus in ${seeds}")
  endif()
  # New inputs go to the first folder, so the seed corpus in the tree is never written; the folder
  # is emptied before each run (scripts/fuzz-run).
  set(found ${CMAKE_CURRENT_BINARY_DIR}/${name}.found)
  add_test(NAME fuzz.${name}
           COMMAND ${PROJECT_SOURCE_DIR}/scripts/fuzz-run ${found} $<TARGET_FILE:${name}>
                   -runs=${ARG_RUNS} -seed=1 -max_total_time=120 -max_len=65536 ${found} ${seeds})
  set_tests_properties(fuzz.${name} PROPERTIES LABELS fuzz TIMEOUT 300)
endfunction()

# tess_bench(name [WIN64] SOURCES ... [DEPS ...]) - a Google Benchmark program, built in the bench
# build (and in the native build, where the test command sees that it still builds); WIN64 ones
# also in a win64 build with TESS_WIN64_BENCHMARKS, there only when asked for.
function(tess_bench name)
  cmake_parse_arguments(ARG "WIN64" "" "SOURCES;DEPS" ${ARGN})
  if(TESS_BENCHMARKS)
    add_executable(${name} ${ARG_SOURCES})
  elseif(ARG_WIN64 AND TESS_WIN64 AND TESS_WIN64_BENCHMARKS)
    add_executable(${name} EXCLUDE_FROM_ALL ${ARG_SOURCES})
    if(NOT TARGET win64_benchmarks)
      add_custom_target(win64_benchmarks)
    endif()
    add_dependencies(win64_benchmarks ${name})
  else()
    return()
  endif()
  tess_unity_skips(${name})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
endfunction()

# Keep the shipped program small: its debug information goes to <exe>.debug beside it.
function(tess_split_debug_info target)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_OBJCOPY} --only-keep-debug $<TARGET_FILE:${target}> $<TARGET_FILE:${target}>.debug
    COMMAND ${CMAKE_OBJCOPY} --strip-debug --add-gnu-debuglink=$<TARGET_FILE:${target}>.debug $<TARGET_FILE:${target}>
    VERBATIM)
endfunction()

# tess_windows_manifest(target) - links the application manifest that states the Windows versions
# the program supports into a Win64 program (nothing in other builds).
function(tess_windows_manifest target)
  if(NOT TESS_WIN64)
    return()
  endif()
  set(object ${CMAKE_BINARY_DIR}/SupportedVersions.res.o)
  if(NOT TARGET tess_windows_manifest_object)
    set(dir ${PROJECT_SOURCE_DIR}/cmake/windows)
    add_custom_command(OUTPUT ${object}
      COMMAND ${CMAKE_RC_COMPILER} -O coff -I ${dir} -i ${dir}/SupportedVersions.rc -o ${object}
      DEPENDS ${dir}/SupportedVersions.rc ${dir}/SupportedVersions.manifest
      VERBATIM)
    add_custom_target(tess_windows_manifest_object DEPENDS ${object})
  endif()
  add_dependencies(${target} tess_windows_manifest_object)
  target_link_libraries(${target} PRIVATE ${object})
endfunction()
