# Finds CHOLMOD, the sparse Cholesky factorisation of SuiteSparse, which ships
# neither a CMake package nor a pkg-config file on Debian 12. Defines the
# imported target CHOLMOD::CHOLMOD. Debian builds CHOLMOD with OpenMP; the
# target links the OpenMP runtime too, so that its users can decide how many
# threads CHOLMOD's parallel regions take, and SuiteSparse's configuration
# library, whose memory functions CHOLMOD allocates through.

find_path(CHOLMOD_INCLUDE_DIR cholmod.h PATH_SUFFIXES suitesparse)
find_library(CHOLMOD_LIBRARY cholmod)
find_library(CHOLMOD_OPENMP_LIBRARY NAMES gomp libgomp.so.1)
find_library(CHOLMOD_CONFIG_LIBRARY suitesparseconfig)

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(CHOLMOD REQUIRED_VARS CHOLMOD_LIBRARY CHOLMOD_INCLUDE_DIR CHOLMOD_OPENMP_LIBRARY
  CHOLMOD_CONFIG_LIBRARY)

if(CHOLMOD_FOUND AND NOT TARGET CHOLMOD::CHOLMOD)
  add_library(CHOLMOD::CHOLMOD UNKNOWN IMPORTED)
  set_target_properties(CHOLMOD::CHOLMOD PROPERTIES
    IMPORTED_LOCATION "${CHOLMOD_LIBRARY}"
    INTERFACE_INCLUDE_DIRECTORIES "${CHOLMOD_INCLUDE_DIR}"
    INTERFACE_LINK_LIBRARIES "${CHOLMOD_OPENMP_LIBRARY};${CHOLMOD_CONFIG_LIBRARY}")
endif()
mark_as_advanced(CHOLMOD_INCLUDE_DIR CHOLMOD_LIBRARY CHOLMOD_OPENMP_LIBRARY CHOLMOD_CONFIG_LIBRARY)
