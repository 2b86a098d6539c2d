# The settings dialog of the Linux savers in GTK 3, laid out from the
# dialog templates compiled from the program's resource script
# (res/CMakeLists.txt adds the table to the framework), and the message
# box. GTK starts only when a dialog first runs, in configuration mode.
# GTK speaks X and Wayland alike: every Linux display backend includes
# this fragment for its dialogs.
#
# The dialog is a module, orvalie-gtk-dialog.so, that the backend loads at
# the first dialog (dialog_loader.cpp): the saver itself never maps GTK's
# libraries. Its sources are also an object library, which the dialog's
# tests link in directly (the loader then uses it as it is).
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/../dialog_templates/dialog_templates.cmake)
include(GNUInstallDirs)
find_package(PkgConfig REQUIRED)
pkg_check_modules(ORVALIE_GTK REQUIRED IMPORTED_TARGET GLOBAL gtk+-3.0)

add_library(orvalie_gtk_dialog_objects OBJECT
  ${CMAKE_CURRENT_LIST_DIR}/gtk_dialog_controls.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gtk_dialog_layout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gtk_dialog_modal.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gtk_module_entry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gtk_start.cpp
  ${CMAKE_CURRENT_LIST_DIR}/message_box.cpp
)
target_include_directories(orvalie_gtk_dialog_objects PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(orvalie_gtk_dialog_objects PUBLIC PkgConfig::ORVALIE_GTK)
# Only the entry leaves the module.
set_target_properties(orvalie_gtk_dialog_objects PROPERTIES
  POSITION_INDEPENDENT_CODE ON CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
orvalie_warnings(orvalie_gtk_dialog_objects)

set(ORVALIE_DIALOG_MODULE_NAME orvalie-gtk-dialog.so)
add_library(orvalie_gtk_dialog MODULE $<TARGET_OBJECTS:orvalie_gtk_dialog_objects>)
target_link_libraries(orvalie_gtk_dialog PRIVATE orvalie_gtk_dialog_objects)
set_target_properties(orvalie_gtk_dialog PROPERTIES
  PREFIX "" OUTPUT_NAME orvalie-gtk-dialog
  CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON
  LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/app)
orvalie_warnings(orvalie_gtk_dialog)

# The saver finds the module relative to itself (cmake/install_dirs.cmake
# says where an installation keeps both).
file(RELATIVE_PATH module_from_saver /prefix/${ORVALIE_INSTALL_SAVER_DIR} /prefix/${ORVALIE_INSTALL_MODULE_DIR})
target_sources(framework PRIVATE ${CMAKE_CURRENT_LIST_DIR}/dialog_loader.cpp)
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/dialog_loader.cpp TARGET_DIRECTORY framework PROPERTIES COMPILE_DEFINITIONS
  "ORVALIE_DIALOG_MODULE_NAME=\"${ORVALIE_DIALOG_MODULE_NAME}\";ORVALIE_DIALOG_MODULE_FROM_EXECUTABLE=\"${module_from_saver}/${ORVALIE_DIALOG_MODULE_NAME}\"")
target_link_libraries(framework PRIVATE ${CMAKE_DL_LIBS})
