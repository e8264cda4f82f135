# Unity builds: each target's files are compiled eight at a time as one file, so that the headers they share
# are parsed, and the inline and template functions they share are compiled and instrumented by the
# sanitizers, once per batch instead of once per file. The clean build of `scripts/test` takes about half
# the CPU time it takes file by file.
#
# Like the precompiled headers, they are on where the build folder is configured without ccache (CI,
# `scripts/test`, or CCACHE_DISABLE=1): a batch's file names the files it includes by their full path, so
# ccache could not share it between work trees. A change to one file recompiles its batch.
#
# Files in one batch share their unnamed namespaces: two files that define a helper of the same name in one
# (or a macro) cannot share a batch. Such a file is compiled on its own: list it in
# UnitySeparateFiles.cmake (scripts/unity-batches then finds the files it can share a batch with), or configure
# a build folder with -DSORTIVA_UNITY_BUILD=ON to see whether a change needs it.
# The fuzz build (clang) compiles file by file.
set(sortiva_unity_default ${sortiva_pch_default})
if(SORTIVA_FUZZ)
    set(sortiva_unity_default OFF)
endif()
option(SORTIVA_UNITY_BUILD "Compile the files of each target in batches" ${sortiva_unity_default})
if(SORTIVA_UNITY_BUILD)
    set(CMAKE_UNITY_BUILD ON)
    set(CMAKE_UNITY_BUILD_BATCH_SIZE 8)
endif()

# The test programs' files are compiled sixteen at a time (tests/CMakeLists.txt): a test file is small beside
# what it includes (GoogleTest's and the program's headers, their inline and template functions compiled and
# instrumented once per batch), and one batch of sixteen costs about a sixth less than two of eight.
set(SORTIVA_TEST_UNITY_BATCH_SIZE 16)

# sortiva_separate_files(<target> <file>...): the target's files (relative to the project folder) that are
# compiled on their own in a unity build.
function(sortiva_separate_files target)
    if(NOT SORTIVA_UNITY_BUILD OR NOT TARGET ${target})
        return()
    endif()
    list(TRANSFORM ARGN PREPEND ${PROJECT_SOURCE_DIR}/)
    set_source_files_properties(${ARGN} TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()

# sortiva_separate_batches(<target> BATCH <file>... [BATCH <file>...]...): files of the target (relative to
# the project folder) that clash with other files of the target but not with the files of their own BATCH,
# compiled in those batches; the target's other files are batched eight at a time in their order, as they
# would be without it, and the files listed by sortiva_separate_files stay on their own.
function(sortiva_separate_batches target)
    if(NOT SORTIVA_UNITY_BUILD OR NOT TARGET ${target})
        return()
    endif()
    set(listed "")
    set(batch 0)
    foreach(argument ${ARGN})
        if(argument STREQUAL "BATCH")
            math(EXPR batch "${batch} + 1")
            continue()
        endif()
        set(file ${PROJECT_SOURCE_DIR}/${argument})
        list(APPEND listed ${file})
        set_source_files_properties(${file} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP separate_${batch})
    endforeach()
    get_target_property(folder ${target} SOURCE_DIR)
    get_target_property(sources ${target} SOURCES)
    get_target_property(size ${target} UNITY_BUILD_BATCH_SIZE)
    set(count 0)
    foreach(source ${sources})
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${folder} NORMALIZE)
        if(NOT source MATCHES "\\.cpp$" OR source IN_LIST listed)
            continue()
        endif()
        get_source_file_property(alone ${source} TARGET_DIRECTORY ${target} SKIP_UNITY_BUILD_INCLUSION)
        if(alone)
            continue()
        endif()
        math(EXPR batch "${count} / ${size}")
        set_source_files_properties(${source} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP batch_${batch})
        math(EXPR count "${count} + 1")
    endforeach()
    set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
endfunction()
