qm_add_bench(bench_contacts SOURCES ${CMAKE_CURRENT_LIST_DIR}/contacts_bench.cpp
             LIBS qmcontacts_forms selvane_control qmplatform_fake)
target_compile_definitions(bench_contacts PRIVATE QM_PROGRAM_DIR="${QM_PROGRAM_DIR}")
add_dependencies(bench_contacts qm_databases)
