# The RTF reader, writer and plain text on a 20 KB formatted diary entry and on an entry with one
# 410 x 300 photo (the pictures drawn by the tests' sample helper).
qm_add_bench(bench_rich_text
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/rich_text_bench.cpp
        ${CMAKE_SOURCE_DIR}/tests/shell/common/rich_text/rich_text_samples.cpp
    LIBS qmrichtext)
