#!/usr/bin/env python3
"""Lists the program's own functions that a start-up runs, for the linker to gather them in one part of the
program file (cmake/ProgramLinking.cmake): only those pages of code then become resident at start-up.

Reads callgrind profiles of the start-up benchmark, made without demangling, and prints the symbol name of
every function of the given program file that ran in any of them, sorted by name: profile a first start
(which lays out the simulator folder) and a later one. A name that no longer exists, or one
missing from the list, costs only speed: the linker leaves such code in its usual place.

    cd build-release/bench/startup
    rm -rf simulator && cmake --build ../../ --target sortiva_startup   # lays out the simulator copy again
    for start in first later; do QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --demangle=no \
        --callgrind-out-file=$start.cg ./sortiva_startup; done
    ../../../tools/startup_order/list_startup_functions.py sortiva_startup first.cg later.cg \
        > ../../../tools/startup_order/startup_functions.txt
"""
import os
import re
import sys

NAMED = re.compile(r"\((\d+)\)(?: (.*))?$")
RECURSION = re.compile(r"'\d+$")


def resolve(names, value):
    """The name of a compressed "(id) name" or "(id)" entry, remembering a new one."""
    match = NAMED.match(value)
    if not match:
        return value
    number, name = match.groups()
    if name is not None:
        names[number] = name
    return names.get(number, "")


def functions_run(profile, program):
    """The names of the functions of `program` (a file name) that ran in the profile."""
    objects, functions = {}, {}
    current_object = current_function = ""
    called_object = ""
    run = set()
    with open(profile, encoding="utf-8", errors="replace") as lines:
        for line in lines:
            key, sep, value = line.rstrip("\n").partition("=")
            if not sep:
                continue
            if key == "ob":
                current_object = resolve(objects, value)
            elif key == "cob":
                called_object = resolve(objects, value)
            elif key == "fn":
                current_function = resolve(functions, value)
                called_object = current_object
                if os.path.basename(current_object) == program:
                    run.add(current_function)
            elif key == "cfn":
                name = resolve(functions, value)
                if os.path.basename(called_object or current_object) == program:
                    run.add(name)
                called_object = ""
    # Callgrind marks a recursive function's inner calls with "'2" and so on; addresses without a symbol,
    # and callgrind's "(below main)", cannot be named to the linker.
    return {RECURSION.sub("", name) for name in run}


def main():
    if len(sys.argv) < 3:
        sys.exit("usage: list_startup_functions.py <program file name> <callgrind profile>...")
    names = set().union(*(functions_run(profile, sys.argv[1]) for profile in sys.argv[2:]))
    for name in sorted(name for name in names if name and not name.startswith(("0x", "("))):
        print(name)


if __name__ == "__main__":
    main()
