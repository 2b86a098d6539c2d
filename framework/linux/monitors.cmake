# Monitors, for the backends that see several (x11 through RandR, wayland
# through its outputs): which one is primary, and how a screen of several
# is laid out between the saver's window and black covers.
include_guard(GLOBAL)
if(NOT TARGET framework_monitors)
  add_library(framework_monitors STATIC ${CMAKE_CURRENT_LIST_DIR}/primary_monitor.cpp
                                        ${CMAKE_CURRENT_LIST_DIR}/screen_layout.cpp)
  target_include_directories(framework_monitors PUBLIC ${PROJECT_SOURCE_DIR})
  orvalie_warnings(framework_monitors)
endif()
