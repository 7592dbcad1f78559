qm_add_bench(bench_shell_tick SOURCES ${CMAKE_CURRENT_LIST_DIR}/shell_tick_bench.cpp LIBS qmshell qmplatform_fake)
