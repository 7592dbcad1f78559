qm_add_bench(bench_password_hash SOURCES ${CMAKE_CURRENT_LIST_DIR}/password_hash_bench.cpp LIBS qmcommon)
