# A plain program, not a Google benchmark: bench/lists.sh runs it on folders made by qmfill.
add_executable(lists_probe ${CMAKE_CURRENT_LIST_DIR}/lists_probe.cpp)
target_link_libraries(lists_probe PRIVATE qmdiary_forms qmcontacts_forms selvane_control qmplatform_fake)
