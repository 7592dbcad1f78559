# qm_is_widget_folder(<folder> <out var>): whether <folder> (from the source root) is a widget
# folder by tools/include_graph/widget_folders.txt (one folder a line, with everything under it;
# "*/NAME" every folder named NAME; a leading "-" takes a folder out; the last matching line
# decides).
set(QM_WIDGET_FOLDERS_FILE ${CMAKE_CURRENT_LIST_DIR}/../tools/include_graph/widget_folders.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${QM_WIDGET_FOLDERS_FILE})
function(qm_is_widget_folder folder out)
    file(STRINGS ${QM_WIDGET_FOLDERS_FILE} lines REGEX "^[^#]")
    set(widget FALSE)
    foreach(line IN LISTS lines)
        string(STRIP "${line}" line)
        set(is_widget TRUE)
        if(line MATCHES "^-(.*)")
            set(line "${CMAKE_MATCH_1}")
            set(is_widget FALSE)
        endif()
        if(line MATCHES "^\\*/(.*)")
            set(pattern "(^|/)${CMAKE_MATCH_1}(/|$)")
        else()
            set(pattern "^${line}(/|$)")
        endif()
        if(line AND folder MATCHES "${pattern}")
            set(widget ${is_widget})
        endif()
    endforeach()
    set(${out} ${widget} PARENT_SCOPE)
endfunction()

# qm_add_test(<name> [WIDGETS] SOURCES ... LIBS ...)
# One GoogleTest executable per source folder. A test of a widget folder (the folders listed in
# tools/include_graph/widget_folders.txt, which the include-graph check reads too) links
# qm_test_support_widgets, whose main() creates an
# offscreen QApplication; every other test links qm_test_support, whose main() creates a
# QGuiApplication and which brings no Qt Widgets. WIDGETS asks for the widget flavour in a logic
# folder, for a test that drives a concrete widget-backed piece (the calendar control, a Linux
# service). Every logic test binary is checked to need no Qt Widgets library
# (logic_tests_link_no_widgets, added by qm_check_logic_tests()).
function(qm_add_test name)
    cmake_parse_arguments(ARG "WIDGETS" "" "SOURCES;LIBS" ${ARGN})
    file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}/tests" "${CMAKE_CURRENT_SOURCE_DIR}")
    qm_is_widget_folder("${folder}" widget_folder)
    if(widget_folder)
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
