#!/usr/bin/env python3
"""Lists the program's read-only data that a start-up reads, as a linker script for lld that gathers it in
one output section ahead of the rest (cmake/ProgramLinking.cmake): a start then makes a few pages of
read-only data resident, together, where scattered reads each cost the 64 KB that the kernel maps around a
page read. Constant tables, the string table and each file's string literals and constants alike: the
compiler gives string literals no symbol, so the script names input sections by their file, not symbols.

Reads the link map of the program file (lld's -Map, which the optimised builds write beside the program)
and valgrind lackey traces of its start-up (`--trace-mem=yes`, a file or '-' for standard input), and prints
every read-only data section that any of them read, in the order of the first read. Valgrind loads a
position-independent program at 0x108000 (--base otherwise; the script checks that the program's entry
ran there). With --report it prints how many pages of read-only data were read and what the listed sections
fill, instead of the script.

    cd build-release/bench/startup
    QT_QPA_PLATFORM=offscreen valgrind --tool=lackey --trace-mem=yes --log-fd=9 ./sortiva_startup 9>&1 >/dev/null \\
        | ../../../tools/startup_order/list_startup_data.py sortiva_startup sortiva_startup.map - \\
        > ../../../tools/startup_order/startup_data.ld
"""
import argparse
import bisect
import os
import re
import subprocess
import sys

PAGE = 4096
# Where the read-only data goes: lld's own output section and the one this script makes.
READ_ONLY_DATA = (".rodata", ".rodata.startup")
OUTPUT = re.compile(r"^\s*([0-9a-f]+)\s+[0-9a-f]+\s+([0-9a-f]+)\s+\d+ (\S+)$")
INPUT = re.compile(r"^\s*([0-9a-f]+)\s+[0-9a-f]+\s+([0-9a-f]+)\s+\d+\s{9}(\S.*):\((\S+)\)$")
ARCHIVE_MEMBER = re.compile(r"^.*\((.+)\)$")


def input_sections(map_file):
    """The input sections of the read-only data output sections: sorted (address, size, file, section)."""
    found = []
    output = None
    with open(map_file) as lines:
        for line in lines:
            match = OUTPUT.match(line)
            if match:
                output = match.group(3)
                continue
            match = INPUT.match(line)
            if match and output in READ_ONLY_DATA and int(match.group(2), 16):
                address, size, file, section = match.groups()
                found.append((int(address, 16), int(size, 16), file, section))
    return sorted(found)


def entry_point(program):
    header = subprocess.run(["readelf", "-hW", program], check=True, capture_output=True, text=True).stdout
    return int(re.search(r"Entry point address:\s+0x([0-9a-f]+)", header).group(1), 16)


def read_addresses(traces, base, entry, low, high):
    """The addresses (less the load base) in [low, high) read in the traces, each with the order of its
    first read, and whether the instruction at the entry point ran at the assumed base."""
    seen = {}
    entry_line = f"I  {base + entry:08x},"
    entry_seen = False
    for trace in traces:
        lines = sys.stdin if trace == "-" else open(trace, errors="replace")
        with lines:
            for line in lines:
                if line[:2] in (" L", " M"):
                    address = int(line[3:line.index(",")], 16) - base
                    if low <= address < high and address not in seen:
                        seen[address] = len(seen)
                elif not entry_seen and line.startswith(entry_line):
                    entry_seen = True
    return seen, entry_seen


def file_pattern(file, section):
    """A linker script pattern for the object file of an input section. A section named after a symbol
    (a table's, or a function's string literals) is found by its name in any file, which holds in a unity
    build too; a section such as ".rodata.str1.1" or ".rodata.cst8" only by its file's name: a member of an
    archive is named "archive:member" in lld's scripts, a plain object by its path."""
    if section.startswith(".rodata._Z"):
        return "*"
    member = ARCHIVE_MEMBER.match(file)
    return f"*[:/]{member.group(1) if member else os.path.basename(file)}"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("program")
    parser.add_argument("map")
    parser.add_argument("traces", nargs="+")
    parser.add_argument("--base", type=lambda text: int(text, 0), default=0x108000)
    parser.add_argument("--report", action="store_true")
    args = parser.parse_args()
    sections = input_sections(args.map)
    if not sections:
        sys.exit(f"{args.map} names no read-only data sections")
    starts = [address for address, _, _, _ in sections]
    seen, entry_seen = read_addresses(args.traces, args.base, entry_point(args.program), starts[0],
                                      sections[-1][0] + sections[-1][1])
    if not entry_seen:
        sys.exit(f"the program's entry did not run at {args.base:#x}: give its load address with --base")
    first_read = {}
    for address, order in seen.items():
        i = bisect.bisect_right(starts, address) - 1
        if i >= 0 and address < starts[i] + sections[i][1]:
            first_read[i] = min(first_read.get(i, order), order)
    listed = sorted(first_read, key=first_read.get)
    if args.report:
        print(f"{len({address // PAGE for address in seen})} pages of read-only data read, "
              f"{len(seen)} bytes; {len(listed)} sections read, {sum(sections[i][1] for i in listed)} bytes")
        return
    print("/* The read-only data that start-up reads, gathered ahead of the rest: made by")
    print("   tools/startup_order/list_startup_data.py (bench/README.md says how). */")
    print("SECTIONS {")
    print("  .rodata.startup : {")
    lines = dict.fromkeys(f"    {file_pattern(*sections[i][2:])}({sections[i][3]})" for i in listed)
    print("\n".join(lines))
    print("  }")
    print("} INSERT BEFORE .rodata;")


if __name__ == "__main__":
    main()
