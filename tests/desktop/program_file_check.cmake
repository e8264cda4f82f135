# A test of the program file as the build links it: its relocation records are in the packed form, and the
# system's loader accepts it and binds every symbol it needs (the tests link the program's code into their
# own executables, so nothing else starts this very file).
#
# cmake -DPROGRAM=<the program file> -P <this>
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND readelf --dynamic "${PROGRAM}" OUTPUT_VARIABLE dynamic RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "readelf could not read ${PROGRAM}")
endif()
if(NOT dynamic MATCHES "\\(RELR\\)")
    message(FATAL_ERROR "${PROGRAM} has no packed relocation records")
endif()

# The loader's trace mode with every relocation done now: it reports a missing symbol or a record it
# cannot handle, then stops before the program runs.
execute_process(COMMAND ldd -r "${PROGRAM}" OUTPUT_VARIABLE loaded ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR errors MATCHES "error|undefined" OR loaded MATCHES "not found|undefined")
    message(FATAL_ERROR "the loader refuses ${PROGRAM}:\n${loaded}${errors}")
endif()
message(STATUS "${PROGRAM} loads with packed relocation records")
