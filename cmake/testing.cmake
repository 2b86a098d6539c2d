# How the tests are registered, for every test folder:
#
#   orvalie_add_gtest(target [TIMEOUT seconds] [PROPERTIES name value...])
#     a GoogleTest executable
#   orvalie_add_windows_test(NAME name COMMAND target [args...]
#                            [TIMEOUT seconds] [LABELS labels...])
#     one test that, in a Windows build, runs under Wine
#   orvalie_add_script_tests(PREFIX prefix [ENVIRONMENT var=value...]
#                            [TIMEOUT seconds] [LABELS labels...]
#                            [SKIP_RETURN_CODE code]
#                            [DISPLAY_LOCK] [WINE_PREFIX])
#     every *.sh of the calling folder, each one test
#   orvalie_add_wine_prefix(fixture prefix)
#     a Wine prefix made afresh for the tests that require FIXTURE
#
# Windows executables of the win32 and win64 builds run under Wine, through
# CMAKE_CROSSCOMPILING_EMULATOR, in one prefix inside the build tree. The
# prefix is made afresh once per ctest run by the fixture "wine-prefix", and
# its wineserver is stopped after the last test that needed it.
set(ORVALIE_WINEPREFIX ${CMAKE_BINARY_DIR}/wineprefix)
set(ORVALIE_WINE_PREFIX_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-prefix)
cmake_path(NORMAL_PATH ORVALIE_WINE_PREFIX_SCRIPT)

if(CMAKE_CROSSCOMPILING AND WIN32)
  set(ORVALIE_TESTS_UNDER_WINE ON)
else()
  set(ORVALIE_TESTS_UNDER_WINE OFF)
endif()

# Adds the tests <fixture>-create, which makes PREFIX afresh before the
# first test that requires FIXTURE, and <fixture>-stop, which stops its
# wineserver after the last one.
function(orvalie_add_wine_prefix fixture prefix)
  add_test(NAME ${fixture}-create
    COMMAND ${ORVALIE_WINE_PREFIX_SCRIPT} create ${prefix})
  set_tests_properties(${fixture}-create PROPERTIES
    FIXTURES_SETUP ${fixture} TIMEOUT 300)
  add_test(NAME ${fixture}-stop
    COMMAND ${ORVALIE_WINE_PREFIX_SCRIPT} stop ${prefix})
  set_tests_properties(${fixture}-stop PROPERTIES
    FIXTURES_CLEANUP ${fixture} TIMEOUT 60)
endfunction()

if(ORVALIE_TESTS_UNDER_WINE)
  orvalie_add_wine_prefix(wine-prefix ${ORVALIE_WINEPREFIX})
endif()

# A test that, in a Windows build, needs the prefix and holds the display
# lock (Wine tests may open windows, and a window that takes the focus
# closes a running saver). In the native build it is a plain test.
function(orvalie_add_windows_test)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "NAME;TIMEOUT" "COMMAND;LABELS")
  if(NOT arg_NAME OR NOT arg_COMMAND)
    message(FATAL_ERROR "orvalie_add_windows_test needs NAME and COMMAND")
  endif()
  add_test(NAME ${arg_NAME} COMMAND ${arg_COMMAND})
  if(arg_TIMEOUT)
    set_tests_properties(${arg_NAME} PROPERTIES TIMEOUT ${arg_TIMEOUT})
  endif()
  if(arg_LABELS)
    set_tests_properties(${arg_NAME} PROPERTIES LABELS "${arg_LABELS}")
  endif()
  if(ORVALIE_TESTS_UNDER_WINE)
    set_tests_properties(${arg_NAME} PROPERTIES
      FIXTURES_REQUIRED wine-prefix
      RESOURCE_LOCK display)
  endif()
endfunction()

# A GoogleTest executable. Natively each of its test cases is a ctest
# test, listed when ctest starts (so a case added to the source is there
# at the next run without a reconfigure); PROPERTIES go to every case. In
# a Windows build the executable is one test under Wine: listing its cases
# would start Wine before the wine-prefix fixture has made the prefix, and
# the cases would then run beside the fixture instead of after it.
function(orvalie_add_gtest target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "TIMEOUT" "PROPERTIES")
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 300)
  endif()
  if(ORVALIE_TESTS_UNDER_WINE)
    orvalie_add_windows_test(NAME ${target} COMMAND ${target} TIMEOUT ${arg_TIMEOUT})
  else()
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST
      PROPERTIES TIMEOUT ${arg_TIMEOUT} ${arg_PROPERTIES})
  endif()
endfunction()

# Every *.sh of the calling folder is one test, <prefix>.<name>, run with
# bash: a new script is a new test at the next configure. The harnesses
# the scripts source end in .bash and live in tests/harness/. Each test
# gets ORVALIE_ARTIFACTS, a folder of its own for screenshots and logs
# (artifacts/<name> in the folder's build tree), besides ENVIRONMENT.
# DISPLAY_LOCK: the tests open windows on the shared display, one at a
# time. WINE_PREFIX: they run in the build's Wine prefix.
# SKIP_RETURN_CODE: the status a script ends with when what it needs is
# missing (a compositor that is not installed or cannot start).
# Sets ORVALIE_SCRIPT_TESTS in the caller to the names of the tests added.
function(orvalie_add_script_tests)
  cmake_parse_arguments(PARSE_ARGV 0 arg "DISPLAY_LOCK;WINE_PREFIX" "PREFIX;TIMEOUT;SKIP_RETURN_CODE" "ENVIRONMENT;LABELS")
  if(NOT arg_PREFIX)
    message(FATAL_ERROR "orvalie_add_script_tests needs PREFIX")
  endif()
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 180)
  endif()
  file(GLOB scripts CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.sh)
  if(NOT scripts)
    message(FATAL_ERROR "no test script (*.sh) in ${CMAKE_CURRENT_SOURCE_DIR}")
  endif()
  set(added)
  foreach(script IN LISTS scripts)
    get_filename_component(name ${script} NAME_WE)
    set(test ${arg_PREFIX}.${name})
    add_test(NAME ${test} COMMAND bash ${script})
    set_tests_properties(${test} PROPERTIES
      ENVIRONMENT "${arg_ENVIRONMENT};ORVALIE_ARTIFACTS=${CMAKE_CURRENT_BINARY_DIR}/artifacts/${name}"
      TIMEOUT ${arg_TIMEOUT})
    if(arg_LABELS)
      set_tests_properties(${test} PROPERTIES LABELS "${arg_LABELS}")
    endif()
    if(DEFINED arg_SKIP_RETURN_CODE)
      set_tests_properties(${test} PROPERTIES SKIP_RETURN_CODE ${arg_SKIP_RETURN_CODE})
    endif()
    if(arg_DISPLAY_LOCK)
      set_tests_properties(${test} PROPERTIES RESOURCE_LOCK display)
    endif()
    if(arg_WINE_PREFIX)
      set_tests_properties(${test} PROPERTIES FIXTURES_REQUIRED wine-prefix)
    endif()
    list(APPEND added ${test})
  endforeach()
  set(ORVALIE_SCRIPT_TESTS ${added} PARENT_SCOPE)
endfunction()
