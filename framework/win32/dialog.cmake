# The Win32 backend's dialogs: the real dialog manager, with the templates
# of the module's resources.
target_sources(framework PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/dialog_box.cpp
)
