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
# UnitySeparateFiles.cmake, or configure a build folder with -DSORTIVA_UNITY_BUILD=ON to see whether a change needs it.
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

# sortiva_separate_files(<target> <file>...): the target's files (relative to the project folder) that are
# compiled on their own in a unity build.
function(sortiva_separate_files target)
    if(NOT SORTIVA_UNITY_BUILD OR NOT TARGET ${target})
        return()
    endif()
    list(TRANSFORM ARGN PREPEND ${PROJECT_SOURCE_DIR}/)
    set_source_files_properties(${ARGN} TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()
