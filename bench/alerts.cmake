# The alarm panel's 100 ms tick and one rebuild of the upcoming-events list on the shipped database.
qm_add_bench(bench_alerts SOURCES ${CMAKE_CURRENT_LIST_DIR}/alerts_bench.cpp LIBS qmreminders qmplatform_fake)
target_compile_definitions(bench_alerts PRIVATE QM_PROGRAM_DIR="${QM_PROGRAM_DIR}")
add_dependencies(bench_alerts qm_databases)
