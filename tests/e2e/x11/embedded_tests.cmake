# Embedded mode and the options screen-saver hosts pass, on the x11
# backend: the start-up's reading of the arguments in-process, and the
# real orvalie drawing into a host's window (host_window stands in for
# the host) on the test run's X display.
if(NOT ORVALIE_BACKEND STREQUAL "x11")
  return()
endif()

add_executable(x11_command_line_tests command_line_test.cpp ${PROJECT_SOURCE_DIR}/framework/x11/command_line.cpp)
target_include_directories(x11_command_line_tests PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(x11_command_line_tests PRIVATE GTest::gtest_main)
orvalie_warnings(x11_command_line_tests)
gtest_discover_tests(x11_command_line_tests)

find_package(PkgConfig REQUIRED)
pkg_check_modules(ORVALIE_HOST_X11 REQUIRED IMPORTED_TARGET x11)
add_executable(x11_host_window host_window.cpp)
target_link_libraries(x11_host_window PRIVATE PkgConfig::ORVALIE_HOST_X11)
orvalie_warnings(x11_host_window)

file(GLOB scripts CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.sh)
list(REMOVE_ITEM scripts ${CMAKE_CURRENT_SOURCE_DIR}/embedded_lib.sh)
foreach(script IN LISTS scripts)
  get_filename_component(name ${script} NAME_WE)
  add_test(NAME x11_embedded.${name} COMMAND bash ${script})
  set_tests_properties(x11_embedded.${name} PROPERTIES
    ENVIRONMENT "ORVALIE_BIN=$<TARGET_FILE:orvalie_saver>;ORVALIE_HOST_WINDOW=$<TARGET_FILE:x11_host_window>;ORVALIE_ARTIFACTS=${CMAKE_CURRENT_BINARY_DIR}/artifacts/${name}"
    RESOURCE_LOCK display
    TIMEOUT 120
    LABELS e2e)
endforeach()
