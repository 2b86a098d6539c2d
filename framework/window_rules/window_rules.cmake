# What Windows' window manager does that the backends without Windows
# (headless, x11) do the same way: the queue's order, invalid regions,
# default processing and the window life cycle.
target_sources(framework PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/default_processing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/invalid_region.cpp
  ${CMAKE_CURRENT_LIST_DIR}/message_order.cpp
  ${CMAKE_CURRENT_LIST_DIR}/queue_service.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_life.cpp
)
