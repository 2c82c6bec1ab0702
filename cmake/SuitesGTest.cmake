# velmor_suites_gtest(<target>)
#   One CTest test per GoogleTest suite of <target>: "<target>:<suite>" runs the executable with
#   --gtest_filter=<suite>.*. A test process spends a tenth of a second or more loading Qt's
#   libraries before its first test; one process per suite rather than per test (some 600 against
#   2,700) takes most of that time off a full run, while a failing test still names its suite.
#   The suites are read from the executable (--gtest_list_tests) when ctest starts and kept beside
#   it until the executable changes. Every process writes its GoogleTest report into
#   Testing/gtest/ of the build folder; scripts/tests_sautes.sh lists the skipped tests from there.
#   Every test process runs in universal time and the plain C locale, whatever the machine's: a new
#   user's usual place and the date conventions follow the system's, and the tests that try other
#   zones or locales set them themselves.
function(velmor_suites_gtest target)
  set(_script "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
  set(_liste "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.txt")
  set(_rapports "${CMAKE_BINARY_DIR}/Testing/gtest/")
  file(GENERATE OUTPUT "${_script}" CONTENT "# Made by cmake/SuitesGTest.cmake: the suites of ${target}, one test each.
set(_exe [==[$<TARGET_FILE:${target}>]==])
set(_liste [==[${_liste}]==])
if(NOT EXISTS \"\${_exe}\")
  add_test([==[${target}:NOT_BUILT]==] [==[${target}_NOT_BUILT]==])
  return()
endif()
if(NOT EXISTS \"\${_liste}\" OR \"\${_exe}\" IS_NEWER_THAN \"\${_liste}\")
  execute_process(COMMAND \"\${_exe}\" --gtest_list_tests
    OUTPUT_VARIABLE _sortie RESULT_VARIABLE _rc ERROR_QUIET TIMEOUT 120)
  if(NOT _rc EQUAL 0)
    # The list could not be read: a test that runs the listing again shows why.
    add_test([==[${target}:LIST]==] \"\${_exe}\" --gtest_list_tests)
    return()
  endif()
  string(REPLACE \"\\n\" \";\" _lignes \"\${_sortie}\")
  set(_suites)
  foreach(_l IN LISTS _lignes)
    if(_l MATCHES \"^([A-Za-z_][A-Za-z0-9_/]*)\\\\.(  #.*)?$\")
      list(APPEND _suites \"\${CMAKE_MATCH_1}\")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES _suites)
  list(JOIN _suites \"\\n\" _texte)
  file(WRITE \"\${_liste}\" \"\${_texte}\")
endif()
file(STRINGS \"\${_liste}\" _suites)
foreach(_s IN LISTS _suites)
  string(REPLACE \"/\" \"_\" _f \"\${_s}\")
  add_test(\"${target}:\${_s}\" \"\${_exe}\" \"--gtest_filter=\${_s}.*\")
  set_tests_properties(\"${target}:\${_s}\" PROPERTIES
    ENVIRONMENT \"QT_QPA_PLATFORM=offscreen;TZ=UTC;LANG=C.UTF-8;LC_ALL=;LC_TIME=;LC_MESSAGES=;GTEST_OUTPUT=xml:${_rapports}${target}-\${_f}.xml\")
endforeach()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${_script}")
endfunction()
