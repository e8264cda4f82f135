#!/usr/bin/env python3
"""Prints how many kilobytes of each section of a start-up benchmark's program file are resident at its
first paint: which parts of the file a start makes resident (the pages it reads and the pages the kernel
maps around them).

The benchmark copies its memory map to the file that STARTUP_SMAPS names at its first paint; here that file
is a named pipe, so the program waits at that moment, with nothing else read, while this script reads which
of its pages are present (/proc/PID/pagemap) before letting it finish.

    QT_QPA_PLATFORM=offscreen tools/startup_order/resident_sections.py build-release/bench/startup/sortiva_startup

With --runs N it prints the median of N starts; --pages prints each resident page's offset in the file.
"""
import argparse
import os
import re
import statistics
import struct
import subprocess
import sys
import tempfile
import time

PAGE = os.sysconf("SC_PAGE_SIZE")
SECTION = re.compile(r"^\s*\[\s*\d+\]\s+(\S+)\s+\S+\s+([0-9a-f]+)\s+([0-9a-f]+)\s+([0-9a-f]+)\s+\S+\s+(\S*)\s")


def sections(program):
    """The sections that are loaded: (name, file offset, size, flags)."""
    out = subprocess.run(["readelf", "-SW", program], check=True, capture_output=True, text=True).stdout
    found = []
    for line in out.splitlines():
        match = SECTION.match(line)
        if match and "A" in match.group(5) and match.group(1) not in (".tbss", ".bss"):
            name, _, offset, size, flags = match.groups()
            found.append((name, int(offset, 16), int(size, 16), flags))
    return found


def mappings_of(pid, program):
    """The program file's mappings: (start address, end address, file offset)."""
    real = os.path.realpath(program)
    found = []
    with open(f"/proc/{pid}/maps") as maps:
        for line in maps:
            fields = line.split(maxsplit=5)
            if len(fields) == 6 and os.path.realpath(fields[5].strip()) == real:
                start, end = (int(x, 16) for x in fields[0].split("-"))
                found.append((start, end, int(fields[2], 16)))
    return found


def resident_file_pages(pid, program):
    """The page-aligned file offsets of the program file's pages present in the process."""
    pages = set()
    with open(f"/proc/{pid}/pagemap", "rb") as pagemap:
        for start, end, offset in mappings_of(pid, program):
            pagemap.seek(start // PAGE * 8)
            entries = pagemap.read((end - start) // PAGE * 8)
            for i in range(len(entries) // 8):
                (entry,) = struct.unpack_from("<Q", entries, i * 8)
                if entry >> 63:
                    pages.add(offset + i * PAGE)
    return pages


def one_start(program):
    """Starts the program and returns its resident file pages at the first paint."""
    with tempfile.TemporaryDirectory() as folder:
        fifo = os.path.join(folder, "smaps")
        os.mkfifo(fifo)
        env = dict(os.environ, STARTUP_SMAPS=fifo)
        process = subprocess.Popen([os.path.abspath(program)], cwd=os.path.dirname(os.path.abspath(program)),
                                   env=env, stdout=subprocess.DEVNULL)
        # Opening the reading end waits for the program to open the writing end at its first paint; it
        # then blocks once the pipe is full, until the map is read below.
        reader = open(fifo, "rb")
        time.sleep(0.2)
        pages = resident_file_pages(process.pid, program)
        reader.read()
        reader.close()
        if process.wait(timeout=60) != 0:
            sys.exit(f"{program} ended with {process.returncode}")
        return pages


def per_section(program_sections, pages):
    """Resident kilobytes of each section: a page counts for each section that lies in it."""
    result = {}
    for name, offset, size, _ in program_sections:
        first, last = offset // PAGE, (offset + size - 1) // PAGE
        result[name] = sum(PAGE for page in range(first, last + 1) if page * PAGE in pages) // 1024
    return result


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("program")
    parser.add_argument("--runs", type=int, default=1)
    parser.add_argument("--pages", action="store_true")
    args = parser.parse_args()
    program_sections = sections(args.program)
    runs = [one_start(args.program) for _ in range(args.runs)]
    tables = [per_section(program_sections, pages) for pages in runs]
    print(f"{'section':24} {'size KB':>8} {'resident KB':>12}")
    for name, _, size, _ in program_sections:
        print(f"{name:24} {size / 1024:8.0f} {statistics.median(t[name] for t in tables):12.0f}")
    print(f"{'file, all pages':24} {'':8} {statistics.median(len(p) for p in runs) * PAGE // 1024:12.0f}")
    if args.pages:
        for page in sorted(runs[-1]):
            print(f"{page:#x}")


if __name__ == "__main__":
    main()
