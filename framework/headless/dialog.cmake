# The headless platform's modal dialogs with in-memory controls. Their
# templates come from the program's resource script: res/CMakeLists.txt
# generates the table (framework/dialog_templates/) and adds it to the
# framework.
include(${CMAKE_CURRENT_LIST_DIR}/../dialog_templates/dialog_templates.cmake)
target_sources(framework PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/dialog_controls.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dialog_modal.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dialog_user_input.cpp
)
