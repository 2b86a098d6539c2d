# The primary-monitor rule, for the backends that see several monitors
# (x11 through RandR, wayland through its outputs).
if(NOT TARGET framework_monitors)
  add_library(framework_monitors STATIC ${CMAKE_CURRENT_LIST_DIR}/primary_monitor.cpp)
  target_include_directories(framework_monitors PUBLIC ${PROJECT_SOURCE_DIR})
  orvalie_warnings(framework_monitors)
endif()
