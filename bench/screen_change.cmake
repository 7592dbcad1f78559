# A plain program, not a Google benchmark: bench/check_open.sh runs it.
add_executable(screen_change ${CMAKE_CURRENT_LIST_DIR}/screen_change.cpp)
target_link_libraries(screen_change PRIVATE xcb)
