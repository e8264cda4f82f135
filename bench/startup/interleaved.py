#!/usr/bin/env python3
"""Times start-up programs side by side: each round runs every program once, in an order that turns from
round to round, so that a busy machine slows them all alike. Prints, per program, the median, minimum and
maximum of the time to the first paint (from the start of the program to the moment it prints at its
first paint), of the whole run's wall time, of the peak resident memory and of the whole run's page faults
(which a busy machine leaves as they are), and their ratio to the first
program's medians. Below that, each program's ratio to the first program round by round (both timed within
the same round, so that a slow spell of the machine falls on both): the median of those ratios with its
quartiles and extremes, which moves less than the ratio of two medians on a busy machine.

    interleaved.py [--runs N] [--warmup N] NAME=PROGRAM [NAME=PROGRAM ...]

Each program runs in its own folder (the start-up benchmark's program folder). The environment is passed
on: set QT_QPA_PLATFORM=offscreen, or DISPLAY for a run under X.
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from rounds import quartiles, turned  # noqa: E402


def run_once(program):
    folder = os.path.dirname(os.path.abspath(program))
    # The program's error stream, shown when it fails.
    with tempfile.TemporaryFile() as errors:
        start = time.monotonic_ns()
        child = subprocess.Popen([os.path.abspath(program)], cwd=folder, stdout=subprocess.PIPE, stderr=errors)
        output = child.stdout.read().decode(errors="replace")
        _, status, usage = os.wait4(child.pid, 0)
        elapsed = time.monotonic_ns() - start
        if status != 0:
            errors.seek(0)
            raise SystemExit(f"{program} ended with status {status}:\n{output}"
                             f"{errors.read().decode(errors='replace')}")
    painted = [int(line.split()[1]) for line in output.splitlines() if line.startswith("first-paint-ns ")]
    if not painted:
        raise SystemExit(f"{program} printed no first paint")
    # ms, ms, MiB, and the page faults of the whole run, which a busy machine does not change
    return (painted[0] - start) / 1e6, elapsed / 1e6, usage.ru_maxrss / 1024.0, usage.ru_minflt + usage.ru_majflt


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--warmup", type=int, default=2)
    parser.add_argument("programs", nargs="+")
    arguments = parser.parse_args()
    named = [p.split("=", 1) for p in arguments.programs]
    paint = {name: [] for name, _ in named}
    times = {name: [] for name, _ in named}
    memory = {name: [] for name, _ in named}
    faults = {name: [] for name, _ in named}
    for round_number in range(arguments.warmup + arguments.runs):
        for name, program in turned(named, round_number):
            to_paint, ms, mib, page_faults = run_once(program)
            if round_number >= arguments.warmup:
                paint[name].append(to_paint)
                times[name].append(ms)
                memory[name].append(mib)
                faults[name].append(page_faults)
    reference = named[0][0]
    print(f"{'program':<14} {'what':<18} {'median':>9} {'min':>9} {'max':>9} {'ratio':>6}")
    for name, _ in named:
        for what, values in (("first paint ms", paint), ("whole run ms", times), ("peak MiB", memory),
                             ("page faults", faults)):
            v = values[name]
            print(f"{name:<14} {what:<18} {statistics.median(v):9.1f} {min(v):9.1f} {max(v):9.1f} "
                  f"{statistics.median(v) / statistics.median(values[reference]):6.2f}")
    print()
    print(f"ratio to {reference}, round by round")
    print(f"{'program':<14} {'what':<18} {'median':>7} {'q1':>7} {'q3':>7} {'min':>7} {'max':>7}")
    for name, _ in named[1:]:
        for what, values in (("first paint", paint), ("whole run", times), ("peak memory", memory),
                             ("page faults", faults)):
            ratios = [mine / theirs for mine, theirs in zip(values[name], values[reference])]
            low, middle, high = quartiles(ratios)
            print(f"{name:<14} {what:<18} {middle:7.3f} {low:7.3f} {high:7.3f} {min(ratios):7.3f} "
                  f"{max(ratios):7.3f}")


if __name__ == "__main__":
    main()
