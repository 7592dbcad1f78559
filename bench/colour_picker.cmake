# The colour picker's sampler tick on a real X server (run by colour_picker.sh under Xvfb).
qm_add_bench(bench_colour_picker SOURCES ${CMAKE_CURRENT_LIST_DIR}/colour_picker_bench.cpp
             LIBS pickhue_forms qmplatform_linux)
