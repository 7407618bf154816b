# Fails when the binary BINARY loads a GTK, GDK or GLib library, as ldd lists what it loads.
# Run as: cmake -DBINARY=path -P no_gtk.cmake
if(NOT EXISTS "${BINARY}")
    message(FATAL_ERROR "no binary at '${BINARY}'")
endif()
execute_process(COMMAND ldd "${BINARY}"
    OUTPUT_VARIABLE libraries ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "ldd ${BINARY} failed: ${errors}")
endif()
string(REGEX MATCHALL "lib(gtk|gdk|glib|gobject|gio)-[^ \t\n]*" toolkit "${libraries}")
if(toolkit)
    list(REMOVE_DUPLICATES toolkit)
    list(JOIN toolkit " " toolkit)
    # On one line, unlike an error message, so that a test can match it.
    message(STATUS "toolkit libraries loaded: ${toolkit}")
    message(FATAL_ERROR "${BINARY} loads the toolkit")
endif()
message(STATUS "${BINARY} loads no toolkit library")
