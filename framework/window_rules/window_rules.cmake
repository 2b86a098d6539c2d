# What Windows' window manager does that the backends without Windows
# (headless, x11) do the same way: the queue's order, invalid regions and
# default processing.
target_sources(framework PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/default_processing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/invalid_region.cpp
  ${CMAKE_CURRENT_LIST_DIR}/message_order.cpp
)
