# Helpers that give every target of this project the same warnings and settings.

# Warnings as errors on our own code. Qt 5.15 deprecations stay warnings.
# The clang fuzz build only reports warnings, so that a warning only clang
# gives in some library cannot stop the fuzzing; the gcc build enforces them.
function(quarix_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-error=deprecated-declarations)
  if(NOT QUARIX_FUZZ)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# Precompiled headers: the heavy headers that most files of a kind of target
# include are parsed once per target instead of once per file. A library
# built with QT gets the Qt list, one that links Eigen the Eigen list; a test
# gets GoogleTest and the lists of the libraries it tests. Targets with fewer
# sources than QUARIX_PCH_MIN_SOURCES parse their headers themselves: the
# precompiled header would cost more than it saves.
option(QUARIX_PCH "Precompile the heavy Qt, Eigen and GoogleTest headers" ON)
set(QUARIX_PCH_MIN_SOURCES 3)
set(QUARIX_PCH_STD <algorithm> <memory> <sstream> <stdexcept> <string> <vector>)
set(QUARIX_PCH_QT ${QUARIX_PCH_STD} <QObject> <QString> <QStringList> <QVariant>)
set(QUARIX_PCH_EIGEN ${QUARIX_PCH_STD} <array> <Eigen/Core>)
set(QUARIX_PCH_TEST <gtest/gtest.h>)

# Batches (unity build): the files of a Qt-free target are compiled together,
# eight at a time, so the Eigen and GoogleTest templates they share are
# instantiated and generated once per batch instead of once per file. Names in
# anonymous namespaces and file-level using-declarations must therefore be
# unique within such a target. Qt targets compile file by file: their sibling
# classes share helper names, and their time goes less into templates.
option(QUARIX_UNITY "Compile the files of Qt-free targets in batches" ON)

# Sets headers to the precompiled headers and qt to whether Qt is among libs,
# the libraries a target links.
function(quarix_kind_of libs headers qt)
  set(found)
  set(uses_qt FALSE)
  foreach(lib IN LISTS libs)
    if(lib STREQUAL "Eigen3::Eigen")
      list(APPEND found ${QUARIX_PCH_EIGEN})
    elseif(lib MATCHES "^Qt5::")
      set(uses_qt TRUE)
    elseif(TARGET ${lib})
      get_target_property(theirs ${lib} QUARIX_PCH_HEADERS)
      get_target_property(their_qt ${lib} QUARIX_QT)
      if(theirs)
        list(APPEND found ${theirs})
      endif()
      if(their_qt)
        set(uses_qt TRUE)
      endif()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES found)
  set(${headers} ${found} PARENT_SCOPE)
  set(${qt} ${uses_qt} PARENT_SCOPE)
endfunction()

# Precompiled headers and batches for a target of the given sources.
# clang (the fuzz build) gets no precompiled header: CMake hands clang the
# header by its absolute path inside -Xclang, which ccache takes as it is,
# not relative to the checkout, so that every file compiled with it missed
# the cache in any other checkout, and so did the precompiled header itself.
function(quarix_speed_up target headers qt sources)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  list(LENGTH sources count)
  if(QUARIX_PCH AND headers AND count GREATER_EQUAL QUARIX_PCH_MIN_SOURCES AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    target_precompile_headers(${target} PRIVATE ${headers})
  endif()
  if(QUARIX_UNITY AND NOT qt)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    # In a batch the sources are included files, whose anonymous namespaces
    # gcc would report as if they were a header's.
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  endif()
endfunction()

# A static library of one source folder. Usage:
#   quarix_library(name [QT] SOURCES a.cpp ... LIBS dep ...)
# QT turns on moc/rcc for Qt classes. Without QT the library is plain C++ with
# strict floating-point contraction off, so numeric results do not depend on
# the compiler's choice of fused multiply-adds.
function(quarix_library name)
  cmake_parse_arguments(ARG "QT" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  quarix_warnings(${name})
  quarix_kind_of("${ARG_LIBS}" headers qt)
  if(ARG_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON AUTORCC ON)
    set(headers ${QUARIX_PCH_QT})
    set(qt TRUE)
  else()
    target_compile_options(${name} PRIVATE -ffp-contract=off)
  endif()
  set_target_properties(${name} PROPERTIES QUARIX_PCH_HEADERS "${headers}" QUARIX_QT ${qt})
  quarix_speed_up(${name} "${headers}" ${qt} "${ARG_SOURCES}")
  # No fuzz target reaches the Qt-free libraries on Eigen (the finite-element
  # libraries and the analysis), which a fuzz target links only because the
  # design library does: a fuzz build compiles them plainly, without the
  # fuzzer's coverage, the sanitizers and the optimiser, which took two
  # thirds of its time.
  if(QUARIX_FUZZ AND NOT qt AND "<Eigen/Core>" IN_LIST headers)
    target_compile_options(${name} PRIVATE -O0 -g0 -fno-sanitize=all)
  endif()
endfunction()

# Every test runs headless and with its own config, cache, data and runtime
# folders inside the build tree, so no test reads or writes a user's settings.
# The GoogleTest programs refuse to run tests with folders outside the build
# tree (tests/TestMain.cpp). An abort leaves AddressSanitizer's report with
# the stack that led to it (handle_abort); ./test and
# tests/refuses-stray-folders.sh set the same options.
set(QUARIX_TEST_HOME ${CMAKE_BINARY_DIR}/test-home)
set(QUARIX_TEST_ENVIRONMENT
  QT_QPA_PLATFORM=offscreen
  QT_QUICK_BACKEND=software
  XDG_CONFIG_HOME=${QUARIX_TEST_HOME}/config
  XDG_CACHE_HOME=${QUARIX_TEST_HOME}/cache
  XDG_DATA_HOME=${QUARIX_TEST_HOME}/data
  XDG_RUNTIME_DIR=${QUARIX_TEST_HOME}/runtime
  HOME=${QUARIX_TEST_HOME}/home
  ASAN_OPTIONS=detect_leaks=0:handle_abort=1
  UBSAN_OPTIONS=print_stacktrace=1)

# add_test(NAME name COMMAND command ...) through tests/timed-test.sh, which
# notes the test's wall and processor time for scripts/time-test. Usage:
#   quarix_add_test(name command [arguments] [WORKING_DIRECTORY folder])
# A program of the build is named as $<TARGET_FILE:program>.
function(quarix_add_test name)
  add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/tests/timed-test.sh ${name} ${ARGN})
endfunction()

# A GoogleTest program whose cases share one process: the program, its Qt
# application and its sanitizers start once instead of once per case, and
# the program reports each case by its name. SHARDS n splits the cases into n
# ctest tests name_1 .. name_n, which ctest runs side by side. Usage:
#   quarix_test(name [SHARDS n] SOURCES a_test.cpp ... LIBS lib ...)
# GTEST_FILTER in the environment of ctest picks cases, as in
#   GTEST_FILTER='Grid.*' ctest --test-dir build -R '^analysis_tests$' -V
function(quarix_test name)
  cmake_parse_arguments(ARG "" "SHARDS" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} quarix_test_main GTest::gtest GTest::gmock)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  set_target_properties(${name} PROPERTIES AUTOMOC ON AUTORCC ON)
  quarix_warnings(${name})
  quarix_kind_of("${ARG_LIBS}" headers qt)
  quarix_speed_up(${name} "${QUARIX_PCH_TEST};${headers}" ${qt} "${ARG_SOURCES}")
  # Qt takes a runtime folder only when no one but its owner may enter it.
  file(MAKE_DIRECTORY ${QUARIX_TEST_HOME}/runtime)
  execute_process(COMMAND chmod 700 ${QUARIX_TEST_HOME}/runtime)
  if(NOT ARG_SHARDS OR ARG_SHARDS LESS 2)
    quarix_add_test(${name} $<TARGET_FILE:${name}> WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${QUARIX_TEST_ENVIRONMENT}")
    return()
  endif()
  foreach(shard RANGE 1 ${ARG_SHARDS})
    math(EXPR index "${shard} - 1")
    quarix_add_test(${name}_${shard} $<TARGET_FILE:${name}> WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set_tests_properties(${name}_${shard} PROPERTIES ENVIRONMENT
      "${QUARIX_TEST_ENVIRONMENT};GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${index}")
  endforeach()
endfunction()

# A Google Benchmark executable under bench/; the helpers at the top of bench/
# (the thread's processor time, the silenced standard output) are at hand.
function(quarix_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/bench)
  quarix_warnings(${name})
endfunction()

# A libFuzzer target under fuzz/, built only by a QUARIX_FUZZ build with clang.
#   quarix_fuzz(name SOURCES a_fuzz.cpp ... LIBS lib ...)
function(quarix_fuzz name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  quarix_warnings(${name})
endfunction()

# An object library that compiles files into the resources under a prefix,
# each under its alias. Usage:
#   quarix_resource_files(name PREFIX /prefix FILES alias file alias file ...)
# A file may be the output of a custom command of the same folder, such as a
# catalogue of qt5_add_translation. Every target that links the object
# library holds the resources; a static library would lose them to the
# linker, since no code refers to them.
function(quarix_resource_files name)
  cmake_parse_arguments(ARG "" "PREFIX" "FILES" ${ARGN})
  set(entries "")
  while(ARG_FILES)
    list(POP_FRONT ARG_FILES alias file)
    string(APPEND entries "    <file alias=\"${alias}\">${file}</file>\n")
  endwhile()
  set(qrc ${CMAKE_CURRENT_BINARY_DIR}/${name}.qrc)
  file(CONFIGURE OUTPUT ${qrc}
    CONTENT "<RCC>\n  <qresource prefix=\"${ARG_PREFIX}\">\n${entries}  </qresource>\n</RCC>\n")
  qt5_add_resources(sources ${qrc} OPTIONS ${QUARIX_RCC_OPTIONS})
  add_library(${name} OBJECT ${sources})
endfunction()
