#!/usr/bin/env python3
"""Times the first Create Mission of a fresh process beside its reference, the first safe plain write of a
fresh process of the same bytes, round after round: each round runs, for each mission, the reference and
each build's first_create_mission once, each in a process of its own, in an order that turns from round to
round, so that a busy machine slows them alike. Each program times its own first run (the process's
start-up, which is the same whatever it runs next, is not part of it) and prints it.

    interleaved.py [--runs N] [--warmup N] [--place memory|disk] NAME=FOLDER [NAME=FOLDER ...] \\
        --missions MISSION [MISSION ...]

FOLDER is a build's bench/first_mission folder (first_create_mission and first_safe_plain_write); the
reference is the first build's. Prints for each mission the median, quartiles and extremes of each
program's time in microseconds and the median of its page faults; then each build's ratio to the reference
round by round (both timed within one round), its median, quartiles and extremes.
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from rounds import quartiles, turned  # noqa: E402


def run(command):
    """The figures a program prints, one "<name> <value>" a line."""
    done = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, check=False)
    if done.returncode != 0:
        raise SystemExit(f"{' '.join(command)} ended with status {done.returncode}:\n"
                         f"{done.stdout.decode(errors='replace')}{done.stderr.decode(errors='replace')}")
    return dict(line.split(" ", 1) for line in done.stdout.decode().splitlines())


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=20)
    parser.add_argument("--warmup", type=int, default=2)
    parser.add_argument("--place", choices=("memory", "disk"), default="memory")
    parser.add_argument("builds", nargs="+")
    parser.add_argument("--missions", nargs="+", required=True)
    arguments = parser.parse_args()
    builds = [b.split("=", 1) for b in arguments.builds]
    reference_program = os.path.join(builds[0][1], "first_safe_plain_write")

    with tempfile.TemporaryDirectory() as scratch:
        # Each mission's bytes and folder, from a first run of the first build.
        commands = {}
        for mission in arguments.missions:
            bytes_file = os.path.join(scratch, mission + ".mis")
            first = run([os.path.join(builds[0][1], "first_create_mission"), arguments.place, mission,
                         "--bytes-to", bytes_file])
            programs = [("reference", [reference_program, arguments.place, bytes_file, first["mission-folder"]])]
            programs += [(name, [os.path.join(folder, "first_create_mission"), arguments.place, mission])
                         for name, folder in builds]
            commands[mission] = (programs, first["mission-bytes"])

        times = {(mission, name): [] for mission, (programs, _) in commands.items() for name, _ in programs}
        faults = {key: [] for key in times}
        for round_number in range(arguments.warmup + arguments.runs):
            for mission in turned(arguments.missions, round_number):
                for name, command in turned(commands[mission][0], round_number):
                    figures = run(command)
                    if round_number < arguments.warmup:
                        continue
                    ns = next(int(v) for k, v in figures.items() if k.endswith("-ns"))
                    times[(mission, name)].append(ns / 1000.0)
                    faults[(mission, name)].append(int(figures["page-faults"]))

    for mission, (programs, size) in commands.items():
        print(f"{mission} ({size} bytes, {arguments.place}), {arguments.runs} rounds")
        print(f"  {'program':<12} {'median us':>10} {'q1':>9} {'q3':>9} {'min':>9} {'max':>9} {'faults':>7}")
        for name, _ in programs:
            values = times[(mission, name)]
            low, middle, high = quartiles(values)
            print(f"  {name:<12} {middle:10.1f} {low:9.1f} {high:9.1f} {min(values):9.1f} {max(values):9.1f} "
                  f"{statistics.median(faults[(mission, name)]):7.0f}")
        print("  over the reference, round by round: median (quartiles) extremes")
        for name, _ in programs[1:]:
            ratios = [mine / theirs for mine, theirs in zip(times[(mission, name)], times[(mission, "reference")])]
            low, middle, high = quartiles(ratios)
            print(f"  {name:<12} {middle:.2f}x ({low:.2f}-{high:.2f}) {min(ratios):.2f}-{max(ratios):.2f}")
        print()


if __name__ == "__main__":
    main()
