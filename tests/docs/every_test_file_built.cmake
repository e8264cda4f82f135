# A test of the build: every source file under tests/ is compiled by a target of the build, and every
# header under tests/ is included, directly or through other headers, by a file that is compiled. A test
# file that nothing builds never runs.
#
# cmake -DTESTS_DIR=<the sources' tests folder> -DBUILT=<file of the build's sources, one a line> -P <this>
cmake_minimum_required(VERSION 3.25)
file(STRINGS "${BUILT}" built)
file(GLOB_RECURSE sources "${TESTS_DIR}/*.cpp")
file(GLOB_RECURSE headers "${TESTS_DIR}/*.h")

set(unbuilt "")
foreach(source IN LISTS sources)
    if(NOT source IN_LIST built)
        list(APPEND unbuilt "${source}")
    endif()
endforeach()

# The headers reached from the compiled files through their quoted includes, found beside the including
# file or from the tests folder, as the test targets' include path finds them.
set(reached "")
set(queue ${built})
while(queue)
    list(POP_FRONT queue file)
    if(NOT EXISTS "${file}")
        continue()
    endif()
    get_filename_component(folder "${file}" DIRECTORY)
    file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" name "${line}")
        foreach(candidate "${folder}/${name}" "${TESTS_DIR}/${name}")
            get_filename_component(candidate "${candidate}" ABSOLUTE)
            if(candidate IN_LIST headers AND NOT candidate IN_LIST reached)
                list(APPEND reached "${candidate}")
                list(APPEND queue "${candidate}")
            endif()
        endforeach()
    endforeach()
endwhile()
foreach(header IN LISTS headers)
    if(NOT header IN_LIST reached)
        list(APPEND unbuilt "${header}")
    endif()
endforeach()

if(unbuilt)
    list(JOIN unbuilt "\n  " files)
    message(FATAL_ERROR "Test files that no target of the build compiles or includes:\n  ${files}\n"
                        "Add each to a CMakeLists.txt (or remove it).")
endif()
