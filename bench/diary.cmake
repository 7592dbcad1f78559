# The diary panel on a generated journal of 10,000 diary entries and 10,000 articles (about 2 KB of
# formatted text each, one in twenty with a 410 x 300 photo): filling the list, one keyword search
# over the bodies, showing one entry.
qm_add_bench(bench_diary
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/diary_bench.cpp
        ${CMAKE_SOURCE_DIR}/tests/shell/common/rich_text/rich_text_samples.cpp
    LIBS qmdiary)
target_compile_definitions(bench_diary PRIVATE QM_PROGRAM_DIR="${QM_PROGRAM_DIR}")
add_dependencies(bench_diary qm_databases)
