# The environment the compilers of a build run in, given by the compiler launcher: their large
# memory blocks in huge pages. On this kind of machine (a virtual one) a minor page fault costs tens
# of microseconds and a TLB miss a nested page walk; in huge pages a GCC batch took about a fifth
# less processor time (up to a third), and a clang batch a third of its page faults, its time within
# the noise. glibc's tunable asks it of malloc, which clang allocates with; GCC's collector maps its
# memory itself, and a small preloaded library (CompilerHugePages.c) asks it there. Transparent
# huge pages "on request" is the kernel's default; where they are off, the requests change nothing.
# The test programs never get this environment.
#
# TESS_COMPILER_ENVIRONMENT - NAME=VALUE settings for the compilers (empty where not possible).
# TESS_ENV - the program that runs a command with such settings.
find_program(TESS_ENV env)
if(NOT TESS_ENV)
  set(TESS_ENV ${CMAKE_COMMAND} -E env)
endif()
set(TESS_COMPILER_ENVIRONMENT)
find_program(TESS_HOST_CC NAMES cc gcc clang)
if(CMAKE_HOST_SYSTEM_NAME STREQUAL "Linux" AND TESS_HOST_CC)
  set(source ${CMAKE_CURRENT_LIST_DIR}/CompilerHugePages.c)
  set(preload ${CMAKE_BINARY_DIR}/compiler-env/libtess_compiler_huge_pages.so)
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/compiler-env)
  execute_process(COMMAND ${TESS_HOST_CC} -O2 -Wall -shared -fPIC -o ${preload} ${source} -ldl
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  if(status EQUAL 0)
    set(TESS_COMPILER_ENVIRONMENT GLIBC_TUNABLES=glibc.malloc.hugetlb=1 LD_PRELOAD=${preload})
  else()
    message(STATUS "compilers run without huge pages: ${TESS_HOST_CC} could not build ${source}:\n${output}")
  endif()
endif()

# tess_compiler_launcher(variable [NAME=VALUE...]) - the launcher of a compile, with these settings
# beside the compilers' own, through ccache where it is found.
function(tess_compiler_launcher variable)
  set(settings ${ARGN} ${TESS_COMPILER_ENVIRONMENT})
  set(launcher)
  if(settings)
    set(launcher ${TESS_ENV} ${settings})
  endif()
  if(TESS_CCACHE)
    list(APPEND launcher ${TESS_CCACHE})
  endif()
  set(${variable} "${launcher}" PARENT_SCOPE)
endfunction()
