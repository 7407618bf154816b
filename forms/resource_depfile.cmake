# glib-compile-resources (before GLib 2.76) names the bundle's description, not the generated
# source, as the target of its dependency file, so Ninja would see the source as never made
# and build it again on every run. Names TARGET as the target of DEPFILE.
# Run as: cmake -DDEPFILE=path -DTARGET=path -P resource_depfile.cmake
file(READ "${DEPFILE}" rules)
string(FIND "${rules}" ": " colon)
if(colon LESS 0)
    message(FATAL_ERROR "no target in '${DEPFILE}'")
endif()
string(SUBSTRING "${rules}" ${colon} -1 dependencies)
file(WRITE "${DEPFILE}" "${TARGET}${dependencies}")
