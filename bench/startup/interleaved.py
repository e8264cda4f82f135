#!/usr/bin/env python3
"""Times start-up programs side by side: each round runs every program once, in an order that turns from
round to round, so that a busy machine slows them all alike. Prints, per program, the median, minimum and
maximum of the wall time and of the peak resident memory, and their ratio to the first program's medians.

    interleaved.py [--runs N] [--warmup N] NAME=PROGRAM [NAME=PROGRAM ...]

Each program runs in its own folder (the start-up benchmark's program folder). The environment is passed
on: set QT_QPA_PLATFORM=offscreen, or DISPLAY for a run under X.
"""
import argparse
import os
import statistics
import subprocess
import time


def run_once(program):
    folder = os.path.dirname(os.path.abspath(program))
    start = time.perf_counter()
    child = subprocess.Popen([os.path.abspath(program)], cwd=folder, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    elapsed = time.perf_counter() - start
    if status != 0:
        raise SystemExit(f"{program} ended with status {status}")
    return elapsed * 1000.0, usage.ru_maxrss / 1024.0  # ms, MiB


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--warmup", type=int, default=2)
    parser.add_argument("programs", nargs="+")
    arguments = parser.parse_args()
    named = [p.split("=", 1) for p in arguments.programs]
    times = {name: [] for name, _ in named}
    memory = {name: [] for name, _ in named}
    for round_number in range(arguments.warmup + arguments.runs):
        turn = round_number % len(named)
        for name, program in named[turn:] + named[:turn]:
            ms, mib = run_once(program)
            if round_number >= arguments.warmup:
                times[name].append(ms)
                memory[name].append(mib)
    reference = named[0][0]
    print(f"{'program':<14} {'median ms':>10} {'min':>8} {'max':>8} {'ratio':>6}   "
          f"{'median MiB':>10} {'min':>6} {'max':>6} {'ratio':>6}")
    for name, _ in named:
        t, m = times[name], memory[name]
        print(f"{name:<14} {statistics.median(t):10.1f} {min(t):8.1f} {max(t):8.1f} "
              f"{statistics.median(t) / statistics.median(times[reference]):6.2f}   "
              f"{statistics.median(m):10.1f} {min(m):6.1f} {max(m):6.1f} "
              f"{statistics.median(m) / statistics.median(memory[reference]):6.2f}")


if __name__ == "__main__":
    main()
