# The headless platform's modal dialogs with in-memory controls. Their
# templates come from the program's resource script: res/CMakeLists.txt
# generates the table (framework/dialog_templates/) and adds it to the
# framework.
include(${CMAKE_CURRENT_LIST_DIR}/../dialog_templates/dialog_templates.cmake)
orvalie_framework_sources(dialog_controls dialog_modal dialog_user_input)
