# Helpers shared by every folder of the tree.
#
# velmor_library(<name> [DEPENDS libs...] [FORMS_DEPENDS libs...])
#   Builds the folder's logic (*.cpp beside this CMakeLists, Qt6::Core only) as the static
#   library <name>, and its windows (forms/*.cpp, Qt6::Widgets) as <name>_forms when present.
function(velmor_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS;FORMS_DEPENDS" ${ARGN})
  file(GLOB _sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${name} STATIC ${_sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC Qt6::Core ${ARG_DEPENDS})
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/forms)
    file(GLOB _forms CONFIGURE_DEPENDS
      ${CMAKE_CURRENT_SOURCE_DIR}/forms/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/forms/*.h)
    if(_forms)
      add_library(${name}_forms STATIC ${_forms})
      target_link_libraries(${name}_forms PUBLIC ${name} Qt6::Widgets ${ARG_FORMS_DEPENDS})
    endif()
  endif()
endfunction()

# velmor_test(<name> LIBS libs...)
#   One GoogleTest executable made of every *.cpp of the current tests folder.
#   Tests run headless; VELMOR_DATA_DIR names the shipped data of the build tree and
#   VELMOR_TEST_DATA the folder data/ of small fixtures beside the tests.
function(velmor_test name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB _sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${_sources})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE
    VELMOR_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data/"
    VELMOR_DATA_DIR="${VELMOR_DATA_DIR}/")
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
