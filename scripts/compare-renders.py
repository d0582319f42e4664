#!/usr/bin/python3
"""Runs random vortella-render command lines through two renderers and compares what they
write, byte for byte, and their exit statuses.

    compare-renders.py [--count N] [--seed S] [--jobs J] A B

A and B are commands, split at spaces, e.g. "build/release/src/vortella-render" or
"wine build/windows/src/vortella-render.exe". Each line runs in a folder of its own, the
same one for both. Exit status 0 when every line agreed."""

import argparse
import hashlib
import os
import random
import shlex
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor


def number(rng, lo, hi, digits, comma):
    text = f"{rng.uniform(lo, hi):.{digits}f}"
    return text.replace(".", ",") if comma else text


def command_line(rng):
    """One random command line: both views, every drawing mode, widths, depth order,
    sweeps into a GIF and sound into a WAV."""
    english = rng.random() < 0.3
    comma = not english
    args = ["--lang", "en"] if english else (["--lang", "ru"] if rng.random() < 0.5 else [])
    kind = rng.choices(["picture", "sweep", "audio"], [0.75, 0.15, 0.10])[0]
    n = lambda lo, hi, d=2: number(rng, lo, hi, d, comma)
    args += ["--a1", n(-2, 2), "--a2", n(-2, 2), "--w1", n(0.5, 30, 3), "--w2", n(0.5, 30, 3)]
    if rng.random() < 0.6:
        args += ["--fi1", n(-180, 180, 1), "--fi2", n(-180, 180, 1)]
    if rng.random() < 0.1:
        args.append("--hertz")
    if rng.random() < 0.1:
        args.append("--radians")
    tmax = rng.uniform(1, 40)
    args += ["--tmin", n(0, 1), "--tmax", number(rng, tmax, tmax, 2, comma),
             "--step", number(rng, 0.004, 0.05, 3, comma)]
    if kind == "audio":
        args += ["--channels", rng.choice(["stereo", "sum", "a1", "a2"]),
                 "--pitch", n(40, 1000, 1), "--duration", n(0.1, 1.0, 2),
                 "--volume", n(0, 100, 0)]
        return args + ["--audio", "out.wav"], ["out.wav"]
    view = rng.choice(["dimetric", "orthogonal"])
    args += ["--view", view]
    if rng.random() < 0.5:
        args += ["--size", f"{rng.randint(16, 420)}x{rng.randint(16, 300)}"]
    if view == "orthogonal":
        args += ["--alfa", n(-90, 90, 1), "--beta", n(-90, 90, 1), "--r", n(0.05, 2)]
        if rng.random() < 0.3:
            args.append("--variable-scale")
        for curve in ("a1", "a2", "sum"):
            if rng.random() < 0.15:
                args += ["--hide", curve]
    mode = rng.choice(["lines", "depth", "oscilloscope"])
    if mode == "lines":
        args += ["--line-width", str(rng.choice([1, 1, 2, 3, 5, 12]))]
    elif mode == "depth":
        args += ["--depth"] + rng.choice([[], ["--double-width"], ["--triple-width"]])
    else:
        args += ["--oscilloscope", "--afterglow", n(0.05, 3), "--dot", str(rng.randint(1, 8))]
        if rng.random() < 0.4:
            args.append("--grid")
    if rng.random() < 0.3:
        args += ["--dim-coef", n(0.1, 10), "--ort-coef", n(0.1, 10)]
    if kind == "sweep":
        name = rng.choice(["A1", "A2", "w1", "w2", "fi1", "fi2"])
        lo, hi = {"A1": (-2, 2), "A2": (-2, 2), "w1": (1, 20), "w2": (1, 20),
                  "fi1": (-180, 180), "fi2": (-180, 180)}[name]
        args += ["--sweep", f"{name}={n(lo, hi)}:{n(lo, hi)}", "--frames", str(rng.randint(1, 6)),
                 "--fps", n(1, 50, 1)]
        return args + ["out.gif"], ["out.gif"]
    fmt = rng.choice(["png", "bmp"])
    return args + [f"out.{fmt}"], [f"out.{fmt}"]


def run(command, args, folder):
    result = subprocess.run(command + args, cwd=folder, stdout=subprocess.DEVNULL,
                            stderr=subprocess.PIPE, timeout=900)
    return result.returncode


def digest(path):
    if not os.path.exists(path):
        return None
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--count", type=int, default=200)
    parser.add_argument("--seed", type=int, default=28)
    parser.add_argument("--jobs", type=int, default=2)
    parser.add_argument("a")
    parser.add_argument("b")
    options = parser.parse_args()
    a = [os.path.abspath(p) if i == 0 and os.path.exists(p) else p
         for i, p in enumerate(shlex.split(options.a))]
    b = [p if not os.path.exists(p) else os.path.abspath(p) for p in shlex.split(options.b)]
    rng = random.Random(options.seed)
    lines = [command_line(rng) for _ in range(options.count)]
    top = tempfile.mkdtemp(prefix="vortella-compare-")

    def one(index):
        args, outputs = lines[index]
        results = []
        for side, command in (("a", a), ("b", b)):
            folder = os.path.join(top, f"{index:03d}{side}")
            os.makedirs(folder)
            status = run(command, args, folder)
            results.append((status, [digest(os.path.join(folder, o)) for o in outputs]))
        return index, results

    failures = 0
    written = 0
    with ThreadPoolExecutor(options.jobs) as pool:
        for index, (ra, rb) in pool.map(one, range(len(lines))):
            written += ra[0] == 0
            if ra != rb:
                failures += 1
                print(f"DIFFERENT {index}: {shlex.join(lines[index][0])}\n  a: {ra}\n  b: {rb}")
    if failures == 0:
        shutil.rmtree(top)
    else:
        print(f"outputs kept in {top}")
    print(f"{len(lines) - failures} of {len(lines)} command lines agree "
          f"({written} wrote a file, the others were refused alike)")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
