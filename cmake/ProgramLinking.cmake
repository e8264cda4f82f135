# How the program file itself is linked, for a smaller start: its relocation records packed into the compact
# format (a few kilobytes instead of about a megabyte read at every start) and its start-up and rarely run
# code gathered in their own parts of the file, so that start-up touches fewer of its pages. lld before
# version 15 knows neither, so the program is linked with the system's GNU linker where that one builds a
# program that runs with these records (the C library loads them from version 2.36 on); elsewhere it is
# linked like everything else. The tests keep the faster linker.
include(CheckCXXSourceRuns)

set(SORTIVA_PROGRAM_LINK_OPTIONS -fuse-ld=bfd -Wl,-z,pack-relative-relocs)
set(CMAKE_REQUIRED_LINK_OPTIONS ${SORTIVA_PROGRAM_LINK_OPTIONS})
set(CMAKE_REQUIRED_QUIET ON)
check_cxx_source_runs([[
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
]] SORTIVA_PACKED_RELOCATIONS_RUN)
unset(CMAKE_REQUIRED_LINK_OPTIONS)
unset(CMAKE_REQUIRED_QUIET)

# Links the program file `target` as above where the system allows it.
function(sortiva_link_as_program target)
    if(SORTIVA_PACKED_RELOCATIONS_RUN)
        target_link_options(${target} PRIVATE ${SORTIVA_PROGRAM_LINK_OPTIONS})
    endif()
endfunction()
