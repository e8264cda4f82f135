# How the program file itself is linked, for a smaller start: its relocation records packed into the compact
# format (a few kilobytes instead of about a megabyte read at every start), and the code and the constant data
# a start reads gathered in one part of the file each, so that start-up makes only those pages resident rather
# than pages all over the file (the kernel maps cached pages 64 KB around each page touched).
#
# lld 16 does both: the functions listed in tools/startup_order/startup_functions.txt go first, each in a
# section of its own (-ffunction-sections, in the optimised builds only; the Debug build of the tests is not
# measured for speed), and the read-only data that tools/startup_order/startup_data.ld names (constant tables,
# each in a section of its own by -fdata-sections, and the string literals and constants of the files that
# start-up reads them from) go in an output section of their own ahead of the rest. Both are data made from
# profiles of start-up (bench/README.md), with the link map written beside the program for the latter; a
# name missing from them, or one that no longer exists, only leaves that code or data in its usual place.
# -O0 keeps the constant strings in the order of the files that use them, as the GNU linker does, instead
# of merging them in an order of their hashes that spreads the few start-up reads over all their pages (the
# file keeps about 0.1 MB of strings that several files repeat, never read at start-up). Without lld 16, the
# system's GNU linker packs the records where it builds a program that runs with them (the C library loads
# them from version 2.36 on), with start-up and rarely run code apart as the compiler marks it; elsewhere the
# program is linked like everything else. The tests keep the faster linker.
include(CheckCXXSourceRuns)

set(SORTIVA_STARTUP_FUNCTIONS ${PROJECT_SOURCE_DIR}/tools/startup_order/startup_functions.txt)
set(SORTIVA_STARTUP_DATA ${PROJECT_SOURCE_DIR}/tools/startup_order/startup_data.ld)
find_program(SORTIVA_ORDERING_LLD NAMES ld.lld PATHS /usr/lib/llvm-16/bin NO_DEFAULT_PATH)

set(sortiva_packed_relocations_probe [[
    #include <cstdio>
    struct Shape { virtual ~Shape() = default; virtual int corners() const { return 0; } };
    struct Square : Shape { int corners() const override { return 4; } };
    const char* const names[] = {"none", "square"};
    int main() {
        const Shape* shape = new Square;
        const int corners = shape->corners();
        delete shape;
        return corners == 4 && names[1][0] == 's' ? 0 : 1;
    }
]])
set(CMAKE_REQUIRED_QUIET ON)
if(SORTIVA_ORDERING_LLD)
    get_filename_component(sortiva_lld_folder ${SORTIVA_ORDERING_LLD} DIRECTORY)
    # An older lld only warns of the packing it does not know, hence the warnings as errors here.
    set(CMAKE_REQUIRED_LINK_OPTIONS -B${sortiva_lld_folder} -fuse-ld=lld -Wl,-z,pack-relative-relocs -Wl,-O0
        -Wl,--symbol-ordering-file=${SORTIVA_STARTUP_FUNCTIONS} -Wl,--no-warn-symbol-ordering
        -Wl,-T,${SORTIVA_STARTUP_DATA} -Wl,--fatal-warnings)
    check_cxx_source_runs("${sortiva_packed_relocations_probe}" SORTIVA_ORDERED_PROGRAM_RUNS)
endif()
if(SORTIVA_ORDERED_PROGRAM_RUNS)
    set(SORTIVA_PROGRAM_LINK_OPTIONS -B${sortiva_lld_folder} -fuse-ld=lld -Wl,-z,pack-relative-relocs -Wl,-O0
        $<$<NOT:$<CONFIG:Debug>>:-Wl,--symbol-ordering-file=${SORTIVA_STARTUP_FUNCTIONS}>
        $<$<NOT:$<CONFIG:Debug>>:-Wl,--no-warn-symbol-ordering>
        $<$<NOT:$<CONFIG:Debug>>:-Wl,-T,${SORTIVA_STARTUP_DATA}>)
    add_compile_options($<$<NOT:$<CONFIG:Debug>>:-ffunction-sections> $<$<NOT:$<CONFIG:Debug>>:-fdata-sections>)
    set(SORTIVA_PACKED_RELOCATIONS_RUN ON)
else()
    set(CMAKE_REQUIRED_LINK_OPTIONS -fuse-ld=bfd -Wl,-z,pack-relative-relocs)
    check_cxx_source_runs("${sortiva_packed_relocations_probe}" SORTIVA_PACKED_RELOCATIONS_RUN)
    set(SORTIVA_PROGRAM_LINK_OPTIONS -fuse-ld=bfd -Wl,-z,pack-relative-relocs)
endif()
unset(CMAKE_REQUIRED_LINK_OPTIONS)
unset(CMAKE_REQUIRED_QUIET)

# Links the program file `target` as above where the system allows it.
function(sortiva_link_as_program target)
    if(SORTIVA_PACKED_RELOCATIONS_RUN)
        target_link_options(${target} PRIVATE ${SORTIVA_PROGRAM_LINK_OPTIONS})
        if(SORTIVA_ORDERED_PROGRAM_RUNS)
            set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${SORTIVA_STARTUP_FUNCTIONS}
                                                                        ${SORTIVA_STARTUP_DATA})
            # The link map, from which the start-up data list is made again.
            target_link_options(${target} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-Wl,-Map=$<TARGET_FILE:${target}>.map>)
        endif()
    endif()
endfunction()
