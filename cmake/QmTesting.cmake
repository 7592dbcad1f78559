# qm_add_test(<name> [WIDGETS] SOURCES ... LIBS ...)
# One GoogleTest executable per source folder. A test of a widget folder (the same folders the
# include-graph check calls widget folders: */forms/, shell/ outside shell/common/,
# calendar_control/widget/, platform/linux/) links qm_test_support_widgets, whose main() creates an
# offscreen QApplication; every other test links qm_test_support, whose main() creates a
# QGuiApplication and which brings no Qt Widgets. WIDGETS asks for the widget flavour in a logic
# folder, for a test that drives a concrete widget-backed piece (the calendar control, a Linux
# service). Every logic test binary is checked to need no Qt Widgets library
# (logic_tests_link_no_widgets, added by qm_check_logic_tests()).
function(qm_add_test name)
    cmake_parse_arguments(ARG "WIDGETS" "" "SOURCES;LIBS" ${ARGN})
    file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}/tests" "${CMAKE_CURRENT_SOURCE_DIR}")
    if(folder MATCHES "(^|/)forms(/|$)"
       OR (folder MATCHES "^shell(/|$)" AND NOT folder MATCHES "^shell/common(/|$)")
       OR folder MATCHES "^(calendar_control/widget|platform/linux|colour_picker/app)(/|$)")
        set(ARG_WIDGETS TRUE)
    endif()
    add_executable(${name} ${ARG_SOURCES})
    if(ARG_WIDGETS)
        target_link_libraries(${name} PRIVATE qm_test_support_widgets ${ARG_LIBS})
    else()
        target_link_libraries(${name} PRIVATE qm_test_support ${ARG_LIBS})
        set_property(GLOBAL APPEND PROPERTY QM_LOGIC_TESTS ${name})
    endif()
    gtest_discover_tests(${name}
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QM_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()

# One test over every logic test binary added so far: none may need a Qt Widgets library (the
# logic it tests links none, and neither does its support library).
function(qm_check_logic_tests)
    get_property(tests GLOBAL PROPERTY QM_LOGIC_TESTS)
    set(files "")
    foreach(t IN LISTS tests)
        list(APPEND files "$<TARGET_FILE:${t}>")
    endforeach()
    add_test(NAME logic_tests_link_no_widgets
        COMMAND ${CMAKE_COMMAND} "-DBINARIES=${files}" -P ${PROJECT_SOURCE_DIR}/cmake/QmNoWidgets.cmake)
endfunction()
