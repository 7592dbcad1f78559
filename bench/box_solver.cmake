qm_add_bench(bench_box_solver SOURCES ${CMAKE_CURRENT_LIST_DIR}/box_solver_bench.cpp LIBS qmleisure qmbox_solver)
