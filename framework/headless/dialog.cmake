# The headless platform's modal dialogs with in-memory controls. Their
# templates come from the program's resource script: res/CMakeLists.txt
# generates the table and adds it to the framework.
target_sources(framework PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/dialog_controls.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dialog_modal.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dialog_templates.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dialog_user_input.cpp
)
