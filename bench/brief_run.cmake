# A brief run of a benchmark for the tests: the command runs in a folder of its own, made empty for it and
# removed after it, which is its working folder and its home (HOME and the XDG folders point into it), so
# that no run reads or writes the settings of whoever runs the tests or sees what an earlier run left. The
# test fails when the command ends with another status than 0.
#
# cmake -DFOLDER=<a folder of the build> -P <this> <command> [<argument> ...]
cmake_minimum_required(VERSION 3.25)

set(command "")
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(index RANGE 4 ${last})
    list(APPEND command "${CMAKE_ARGV${index}}")
endforeach()
if(NOT FOLDER OR NOT command)
    message(FATAL_ERROR "cmake -DFOLDER=<folder> -P brief_run.cmake <command> [<argument> ...]")
endif()

file(REMOVE_RECURSE "${FOLDER}")
set(ENV{HOME} "${FOLDER}")
foreach(variable_and_folder XDG_CONFIG_HOME=.config XDG_CACHE_HOME=.cache XDG_DATA_HOME=.local/share
                            XDG_STATE_HOME=.local/state XDG_RUNTIME_DIR=run)
    string(REPLACE "=" ";" pair "${variable_and_folder}")
    list(GET pair 0 variable)
    list(GET pair 1 folder)
    file(MAKE_DIRECTORY "${FOLDER}/${folder}")
    set(ENV{${variable}} "${FOLDER}/${folder}")
endforeach()
# Qt wants the run-time folder to be the user's alone.
file(CHMOD "${FOLDER}/run" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

execute_process(COMMAND ${command} WORKING_DIRECTORY "${FOLDER}" RESULT_VARIABLE status)
file(REMOVE_RECURSE "${FOLDER}")
if(NOT status EQUAL 0)
    list(JOIN command " " shown)
    message(FATAL_ERROR "${shown} ended with ${status}")
endif()
