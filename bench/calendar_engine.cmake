qm_add_bench(bench_solar_to_lunar SOURCES ${CMAKE_CURRENT_LIST_DIR}/solar_to_lunar_bench.cpp LIBS selvane_engine)
