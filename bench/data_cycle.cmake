qm_add_bench(bench_data_cycle SOURCES ${CMAKE_CURRENT_LIST_DIR}/data_cycle_bench.cpp LIBS qmcommon)
target_compile_definitions(bench_data_cycle PRIVATE QM_PROGRAM_DIR="${QM_PROGRAM_DIR}")
add_dependencies(bench_data_cycle qm_databases)
