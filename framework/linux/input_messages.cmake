# The Windows input messages made from keys, buttons, the wheel and the
# application's activation, and the key-symbol table, for the backends that read a window system's input
# (x11, wayland): one small library both link.
include_guard(GLOBAL)
if(NOT TARGET framework_input_messages)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(ORVALIE_XKBCOMMON REQUIRED IMPORTED_TARGET GLOBAL xkbcommon)
  add_library(framework_input_messages STATIC
    ${CMAKE_CURRENT_LIST_DIR}/activation_messages.cpp
    ${CMAKE_CURRENT_LIST_DIR}/input_messages.cpp
    ${CMAKE_CURRENT_LIST_DIR}/virtual_keys.cpp
  )
  target_include_directories(framework_input_messages PUBLIC ${PROJECT_SOURCE_DIR})
  # Only the keysym numbers: no library of xkbcommon's is needed here.
  target_include_directories(framework_input_messages PRIVATE ${ORVALIE_XKBCOMMON_INCLUDE_DIRS})
  orvalie_warnings(framework_input_messages)
endif()
