# The Win32 backend's windows, messages, painting, GDI, system services,
# profile, and the process entry.
target_sources(framework PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/constants_check.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gdi.cpp
  ${CMAKE_CURRENT_LIST_DIR}/message_loop.cpp
  ${CMAKE_CURRENT_LIST_DIR}/painting.cpp
  ${CMAKE_CURRENT_LIST_DIR}/profile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/system.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_binding.cpp
  ${CMAKE_CURRENT_LIST_DIR}/windows.cpp
)
target_link_libraries(framework PUBLIC user32 gdi32 kernel32)

# WinMain, kept out of the library so that only the program's executable
# has it; test executables bring their own main.
add_library(framework_win32_entry OBJECT ${CMAKE_CURRENT_LIST_DIR}/entry.cpp)
target_link_libraries(framework_win32_entry PRIVATE framework)
orvalie_warnings(framework_win32_entry)
