# The Win32 backend's windows, messages, painting, GDI, system services,
# profile, and the process entry.
orvalie_framework_sources(constants_check gdi message_loop painting profile system window_binding windows)
target_link_libraries(framework PUBLIC user32 gdi32 kernel32)

# WinMain, kept out of the library so that only the program's executable
# has it; test executables bring their own main.
add_library(framework_win32_entry OBJECT ${CMAKE_CURRENT_LIST_DIR}/entry.cpp)
target_link_libraries(framework_win32_entry PRIVATE framework)
orvalie_warnings(framework_win32_entry)
