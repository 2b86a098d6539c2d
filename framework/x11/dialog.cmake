# The settings dialog of the native saver in GTK 3, laid out from the
# dialog templates compiled from the program's resource script
# (res/CMakeLists.txt adds the table to the framework), and the message
# box. GTK starts only when a dialog first runs, in configuration mode.
include(${CMAKE_CURRENT_LIST_DIR}/../dialog_templates/dialog_templates.cmake)
find_package(PkgConfig REQUIRED)
pkg_check_modules(ORVALIE_GTK REQUIRED IMPORTED_TARGET GLOBAL gtk+-3.0)

target_sources(framework PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/gtk_dialog_controls.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gtk_dialog_layout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gtk_dialog_modal.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gtk_start.cpp
  ${CMAKE_CURRENT_LIST_DIR}/message_box.cpp
)
target_link_libraries(framework PRIVATE PkgConfig::ORVALIE_GTK)
