# One full repaint of the calendar control's month view into an image.
qm_add_bench(bench_month_view SOURCES ${CMAKE_CURRENT_LIST_DIR}/month_view_bench.cpp LIBS selvane_control)
