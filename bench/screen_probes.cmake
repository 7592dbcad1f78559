# Plain programs, not Google benchmarks, that ask the X server what is on the screen:
# bench/check_open.sh runs screen_change, bench/start_exit.sh windows_off.
add_executable(screen_change ${CMAKE_CURRENT_LIST_DIR}/screen_change.cpp)
target_link_libraries(screen_change PRIVATE xcb)
add_executable(windows_off ${CMAKE_CURRENT_LIST_DIR}/windows_off.cpp)
target_link_libraries(windows_off PRIVATE xcb)
