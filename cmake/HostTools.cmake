# The programs a Win64 build runs on the build machine, built natively by cmake/host as one
# project before anything needs them. Commands that run one depend on the target host_tools and
# on the program's path.
include(ExternalProject)
set(TESS_HOST_DIR ${CMAKE_BINARY_DIR}/host-tools)
set(TESS_FORM_COMPILER ${TESS_HOST_DIR}/bin/formcompiler)
set(TESS_SKIN_PACKER ${TESS_HOST_DIR}/bin/skinpack CACHE INTERNAL "the theme packer of the build machine")
set(TESS_THEME_GENERATOR ${TESS_HOST_DIR}/bin/themegen)
# The launcher is a list (cmake/CompilerEnvironment.cmake): its items are passed on separated by '|'.
string(REPLACE ";" "|" host_launcher "${CMAKE_CXX_COMPILER_LAUNCHER}")
ExternalProject_Add(host_tools
  SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}/host
  BINARY_DIR ${TESS_HOST_DIR}
  LIST_SEPARATOR |
  CMAKE_ARGS -DCMAKE_CXX_COMPILER=g++ -DTESS_ROOT=${PROJECT_SOURCE_DIR} -DCMAKE_BUILD_TYPE=
             -DCMAKE_CXX_COMPILER_LAUNCHER=${host_launcher}
  BUILD_ALWAYS ON
  INSTALL_COMMAND ""
  BUILD_BYPRODUCTS ${TESS_FORM_COMPILER} ${TESS_SKIN_PACKER} ${TESS_THEME_GENERATOR})
