#!/usr/bin/python3
"""Times vortella-render's start as whole processes: two builds (OLD, NEW) on the same command
lines, run in turn (old, new, old, new ...) pinned to two processors, after one warm-up run
each; prints each build's median wall time and the median of the pair-by-pair ratios new / old,
which stays meaningful when the machine's speed drifts during the run.
Usage: bench/startup.py OLD NEW [RUNS [CPUS]]   (40 runs, processors 2,3)
The command lines: --version, --help, a refused option, and the start-up inputs (5 000 steps)
as a 688 x 414 PNG of each view and as an SVG, each written into a temporary folder."""

import os
import statistics
import sys
import tempfile
import time

COMMANDS = [
    ["--version"],
    ["--help"],
    ["--bogus"],
    ["--size", "688x414", "{out}/o.png"],
    ["--size", "688x414", "--view", "dimetric", "{out}/d.png"],
    ["--size", "688x414", "{out}/o.svg"],
]


def run(argv, null):
    start = time.perf_counter()
    pid = os.posix_spawn(argv[0], argv, os.environ,
                         file_actions=[(os.POSIX_SPAWN_DUP2, null, 1),
                                       (os.POSIX_SPAWN_DUP2, null, 2)])
    os.waitpid(pid, 0)
    return (time.perf_counter() - start) * 1000


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    old, new = sys.argv[1], sys.argv[2]
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 40
    cpus = {int(c) for c in (sys.argv[4] if len(sys.argv) > 4 else "2,3").split(",")}
    os.sched_setaffinity(0, cpus)
    null = os.open(os.devnull, os.O_WRONLY)
    with tempfile.TemporaryDirectory() as out:
        print(f"{'command line':48} {'old ms':>8} {'new ms':>8} {'new/old':>8}")
        for command in COMMANDS:
            args = [a.format(out=out) for a in command]
            times = {old: [], new: []}
            for program in (old, new):
                run([program] + args, null)
            for _ in range(runs):
                for program in (old, new):
                    times[program].append(run([program] + args, null))
            ratio = statistics.median(n / o for o, n in zip(times[old], times[new]))
            shown = " ".join(command).replace("{out}/", "")
            print(f"{shown:48} {statistics.median(times[old]):8.2f} "
                  f"{statistics.median(times[new]):8.2f} {ratio:8.3f}")
    print(f"{runs} pairs on processors {sorted(cpus)}, load average "
          f"{os.getloadavg()[0]:.1f}")


if __name__ == "__main__":
    main()
