# Helpers shared by every folder of the tree.
include(${CMAKE_CURRENT_LIST_DIR}/SuitesGTest.cmake)

# The executables' linker: lld (Debian package lld, installed by scripts/deps.sh) when the compiler
# can use it. The tree links some eighty executables, most of them against the same big static
# libraries; lld does each link in a fraction of the time and memory of the default ld.bfd. The
# shared libraries (the language libraries, shipped and checked header by header when loaded) keep
# the default linker and so their layout. -DVELMOR_LINKER=ld keeps the compiler's default for all;
# -DVELMOR_LINKER=gold or mold names another linker.
set(VELMOR_LINKER "lld" CACHE STRING "Linker passed to the compiler as -fuse-ld (ld: the compiler's default)")
if(NOT VELMOR_LINKER STREQUAL "ld")
  include(CheckLinkerFlag)
  check_linker_flag(CXX -fuse-ld=${VELMOR_LINKER} VELMOR_LINKER_${VELMOR_LINKER}_OK)
  if(VELMOR_LINKER_${VELMOR_LINKER}_OK)
    add_link_options($<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-fuse-ld=${VELMOR_LINKER}>)
  else()
    message(STATUS "Linker ${VELMOR_LINKER} not usable, linking with the compiler's default")
  endif()
endif()

# Debug information in .dwo files beside the objects (-gsplit-dwarf): the objects and the static
# libraries stay small, so the compiler writes, and every link reads, a fraction of what it would
# (a file of the libraries compiles in about two thirds of the time). gdb finds the .dwo files
# through the paths recorded in the executables, as long as the build folder is there. A build
# under the sanitizers keeps the debug information in the objects, for its reports' symbolizer.
option(VELMOR_SPLIT_DWARF "Keep the debug information in .dwo files beside the objects" ON)
if(VELMOR_SPLIT_DWARF AND NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize")
  add_compile_options(-gsplit-dwarf)
endif()
# Batches ("unity build"): the files of each library and test executable are compiled eight at a
# time, each batch as one translation unit that includes them. A file spends half its compile time or
# more reading the same tens of thousands of lines of Qt, standard, GoogleTest and our own headers; a
# batch reads them once for eight files, which halves the time of a build from scratch. So the files
# of one target must not define the same file-local name twice (a function or constant of an
# anonymous namespace): the helpers of a test file live in a namespace named after the file
# (namespace essai_<file> { ... } around everything after the includes); a library file that still
# repeats a name of another file of its folder is named in its folder's velmor_library(... SEPARATE)
# list and compiled on its own. -DVELMOR_UNITY_BUILD=OFF compiles file by file (a change to one
# file then rebuilds only that file, and a missing include shows).
option(VELMOR_UNITY_BUILD "Compile the files of each library and test executable in batches of eight" ON)

# velmor_batches(<target> [files compiled on their own...])
#   The test executables' batches take sixteen files: their files are compiled without
#   optimisation, so reading the headers is a larger share of a batch, and two batches of eight
#   took a third more than one of sixteen (e2e: 38.4 s against 28.9 s, user time).
function(velmor_batches target)
  if(VELMOR_UNITY_BUILD)
    get_target_property(_type ${target} TYPE)
    set(_taille 8)
    if(_type STREQUAL "EXECUTABLE" AND target MATCHES "_tests$")
      set(_taille 16)
    endif()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${_taille})
    if(ARGN)
      set_source_files_properties(${ARGN} TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endif()
endfunction()

#
# velmor_library(<name> [DEPENDS libs...] [FORMS_DEPENDS libs...])
#   Builds the folder's logic (*.cpp beside this CMakeLists, Qt6::Core only) as the static
#   library <name>, and its windows (forms/*.cpp, Qt6::Widgets) as <name>_forms when present.
#   SEPARATE names the files (forms/x.cpp for a window's) compiled on their own, out of the batches.
function(velmor_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS;FORMS_DEPENDS;SEPARATE" ${ARGN})
  set(_seuls)
  foreach(f IN LISTS ARG_SEPARATE)
    list(APPEND _seuls ${CMAKE_CURRENT_SOURCE_DIR}/${f})
  endforeach()
  file(GLOB _sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${name} STATIC ${_sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC Qt6::Core ${ARG_DEPENDS})
  velmor_batches(${name} ${_seuls})
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/forms)
    file(GLOB _forms CONFIGURE_DEPENDS
      ${CMAKE_CURRENT_SOURCE_DIR}/forms/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/forms/*.h)
    if(_forms)
      add_library(${name}_forms STATIC ${_forms})
      target_link_libraries(${name}_forms PUBLIC ${name} Qt6::Widgets ${ARG_FORMS_DEPENDS})
      velmor_batches(${name}_forms ${_seuls})
    endif()
  endif()
endfunction()

# The tests are compiled lighter than the program: without debug information and without
# optimisation, while the libraries they test keep the build type's flags. A GoogleTest file's
# macros expand to much code that -g describes and the optimiser works over, and the tests' own code
# is seldom where they spend their time: a batch of test files compiles in two thirds of its time at
# -O1 (measured on three batches: 20.7 s against 29.3, 18.1 against 28.0, user time), and -O1 took
# nearly half of -O2 with debug information.
# -DVELMOR_TEST_DEBUG_INFO=ON compiles them with the build type's flags, to debug a test.
# Their executables (and the benchmarks' and fuzz drivers') are linked without the libraries' debug
# information too: copying it into some seventy executables of 100 MB each was a third of the link
# work and most of the disk traffic of a build with the tests. A sanitizer build keeps it, for the
# file and line of each frame of its reports.
option(VELMOR_TEST_DEBUG_INFO "Compile the tests with the build type's flags and debug information" OFF)
if(VELMOR_TEST_DEBUG_INFO)
  set(VELMOR_TEST_COMPILE_OPTIONS)
else()
  set(VELMOR_TEST_COMPILE_OPTIONS -O0 -g0)
endif()
set(VELMOR_TEST_LINK_OPTIONS)
if(NOT VELMOR_TEST_DEBUG_INFO AND NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize")
  set(VELMOR_TEST_LINK_OPTIONS -Wl,--strip-debug)
endif()

# The test build (scripts/test.sh) compiles the windows, dialogs, menus, texts and tables at -O1:
# the tests spend little of their time in that code (the computation of charts, searches and
# statistics, in the libraries not named here, keeps -O2), and -O1 compiles it in two thirds of the
# time of -O2 (four batches measured: 8.8 s against 13.5, 9.5 against 12.9, 10.4 against 13.9, 7.8
# against 10.5, user time). GCC keeps the .gch of -O2 for them (-H shows it taken). The program's own
# build is left at the build type's flags.
option(VELMOR_TEST_BUILD_LIGHT "Compile the libraries of windows, dialogs and texts at -O1 (the test build)" OFF)
set(VELMOR_LIBRARIES_O1
  texts texts_forms shell windows drawing tables tables_forms dialoguesoptions dialoguesoptions_forms
  options_forms core_forms atlas_forms charts_forms predictive_forms ephemeris_forms statistics_forms
  speciaux_forms panels panels_forms palette palette_forms aide aide_forms toolsprogram toolsprogram_forms)
function(velmor_optimisation_legere)
  if(NOT VELMOR_TEST_BUILD_LIGHT)
    return()
  endif()
  foreach(t IN LISTS VELMOR_LIBRARIES_O1)
    if(TARGET ${t})
      target_compile_options(${t} PRIVATE -O1)
    endif()
  endforeach()
endfunction()

# velmor_test(<name> LIBS libs...)
#   One GoogleTest executable made of every *.cpp of the current tests folder, with
#   tests/common/ReglagesProcessus.cpp (the process's desktop settings in a folder of its own).
#   Tests run headless; VELMOR_DATA_DIR names the shipped data of the build tree and
#   VELMOR_TEST_DATA the folder data/ of small fixtures beside the tests.
function(velmor_test name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB _sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${_sources} ${PROJECT_SOURCE_DIR}/tests/common/ReglagesProcessus.cpp)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_options(${name} PRIVATE ${VELMOR_TEST_COMPILE_OPTIONS})
  target_link_options(${name} PRIVATE ${VELMOR_TEST_LINK_OPTIONS})
  velmor_batches(${name})
  if(VELMOR_UNITY_BUILD)
    # A test's class derives from its fixture of the file's anonymous namespace; once the file is
    # included by its batch, GCC takes it for a header and warns of that on every test.
    target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
  endif()
  target_compile_definitions(${name} PRIVATE
    VELMOR_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data/"
    VELMOR_DATA_DIR="${VELMOR_DATA_DIR}/")
  velmor_suites_gtest(${name})
endfunction()

# Precompiled headers.
#   Every file of the tree starts with the same tens of thousands of lines of Qt and standard
#   headers (the tests with GoogleTest's too). Each kind of target gets one precompiled set, made
#   once by a small object library of its own, and every target of that kind reuses that .gch
#   (REUSE_FROM):
#     logique            QString and the small standard headers   logic libraries, tools, benchmarks
#     fenetres           ... and QWidget                          forms libraries, the programs
#     tests              logique and GoogleTest                   test executables
#     tests_fenetres     fenetres and GoogleTest                  tests that link windows
#   The sets hold only what nearly every file includes: a GCC .gch weighs 100-150 MB, and each
#   compile maps and touches all of it, which costs about as much as parsing a header it does not
#   need. GCC takes a .gch only where the target's -D macros include those it was made with and its
#   code options agree (else -Winvalid-pch warns and the headers are read as usual), hence the
#   kinds: a target gets the set whose libraries it links. velmor_precompiled_headers() assigns
#   them once every folder is configured; -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON builds without
#   them (to check that each file includes what it uses).
#   GCC 12 does not keep a header's "#pragma GCC diagnostic" in a .gch (GCC 13 does): the
#   -Warray-bounds that libstdc++ silences in char_traits.h may show on std::string + in a test.
set(VELMOR_PCH_logique <array> <cmath> <cstdint> <QString>)
set(VELMOR_PCH_fenetres ${VELMOR_PCH_logique} <QWidget>)
set(VELMOR_PCH_tests ${VELMOR_PCH_logique} <gtest/gtest.h>)
set(VELMOR_PCH_tests_fenetres ${VELMOR_PCH_fenetres} <gtest/gtest.h>)

# Every buildsystem target of <dir> and of the folders below it.
function(_velmor_targets dir out)
  get_property(_t DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(_subs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS _subs)
    _velmor_targets(${sub} _st)
    list(APPEND _t ${_st})
  endforeach()
  set(${out} ${_t} PARENT_SCOPE)
endfunction()

# The libraries whose compile flags <target> receives: its own links and, through them, their
# interface links (link-only dependencies carry no flags).
function(_velmor_compile_links target out)
  get_target_property(_todo ${target} LINK_LIBRARIES)
  set(_seen)
  while(_todo)
    list(POP_FRONT _todo lib)
    if(NOT lib OR lib MATCHES "^\\$<LINK_ONLY:" OR lib IN_LIST _seen)
      continue()
    endif()
    list(APPEND _seen ${lib})
    if(TARGET ${lib})
      get_target_property(_alias ${lib} ALIASED_TARGET)
      if(_alias)
        list(APPEND _todo ${_alias})
      endif()
      get_target_property(_next ${lib} INTERFACE_LINK_LIBRARIES)
      if(_next)
        list(APPEND _todo ${_next})
      endif()
    endif()
  endwhile()
  set(${out} ${_seen} PARENT_SCOPE)
endfunction()

# velmor_precompiled_headers()
#   Called once at the end of the top-level CMakeLists: gives each C++ target of the tree that
#   links Qt Core and has no precompiled headers of its own the set of its kind.
function(velmor_precompiled_headers)
  if(CMAKE_DISABLE_PRECOMPILE_HEADERS)
    return()
  endif()
  _velmor_targets(${PROJECT_SOURCE_DIR} _targets)
  foreach(target IN LISTS _targets)
    get_target_property(_type ${target} TYPE)
    if(NOT _type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$"
       OR target MATCHES "^velmor_pch_")
      continue()
    endif()
    get_target_property(_own ${target} PRECOMPILE_HEADERS)
    get_target_property(_reuse ${target} PRECOMPILE_HEADERS_REUSE_FROM)
    if(_own OR _reuse)
      continue()
    endif()
    _velmor_compile_links(${target} _links)
    if(NOT "Qt6::Core" IN_LIST _links)
      continue()
    endif()
    set(_kind logique)
    if("Qt6::Widgets" IN_LIST _links)
      set(_kind fenetres)
    endif()
    if("GTest::gtest" IN_LIST _links)
      set(_kind tests)
      if("Qt6::Widgets" IN_LIST _links)
        set(_kind tests_fenetres)
      endif()
    endif()
    if(NOT TARGET velmor_pch_${_kind})
      file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/pch/${_kind}.cpp
        CONTENT "// Makes the precompiled headers of the targets of kind ${_kind} (cmake/Velmor.cmake).\n")
      add_library(velmor_pch_${_kind} OBJECT ${CMAKE_BINARY_DIR}/pch/${_kind}.cpp)
      set_target_properties(velmor_pch_${_kind} PROPERTIES AUTOMOC OFF)
      target_link_libraries(velmor_pch_${_kind} PRIVATE Qt6::Core)
      if(_kind MATCHES "fenetres")
        target_link_libraries(velmor_pch_${_kind} PRIVATE Qt6::Widgets)
      endif()
      if(_kind MATCHES "tests")
        target_link_libraries(velmor_pch_${_kind} PRIVATE GTest::gtest)
        # The set is taken only by files compiled with the same code options.
        target_compile_options(velmor_pch_${_kind} PRIVATE ${VELMOR_TEST_COMPILE_OPTIONS})
      endif()
      target_precompile_headers(velmor_pch_${_kind} PRIVATE ${VELMOR_PCH_${_kind}})
    endif()
    target_precompile_headers(${target} REUSE_FROM velmor_pch_${_kind})
    # The moc file of a target is nearly always empty: loading a .gch would cost it more.
    get_target_property(_automoc ${target} AUTOMOC)
    if(_automoc)
      get_target_property(_bin ${target} BINARY_DIR)
      set_source_files_properties(${_bin}/${target}_autogen/mocs_compilation.cpp
        TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
  endforeach()
endfunction()
