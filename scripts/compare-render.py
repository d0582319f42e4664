#!/usr/bin/python3
"""Runs two vortella-render binaries on the same random command lines and compares what they
write: a PNG's decoded pixels, size and resolution (its bytes depend on the encoder's choices),
the bytes of every other file (BMP, GIF, WAV, SVG, PDF with its date fixed), the exit status
and the standard error.
Usage: compare-render.py [--bytes] OLD NEW [COUNT [SEED]] (300 command lines, seed 1);
--bytes compares every file's bytes, PNG too (two builds of one version). OLD and NEW are
commands split at spaces, so an emulator may lead one ("packaging/windows/wine-run.sh
build/windows/src/vortella-render.exe"); each runs in a folder of its own and writes there by a
relative name, so both see the same command line. Prints each difference (files or status, or
the messages alone) and a summary; exits 1 when any command line differs."""

import os
import random
import shlex
import shutil
import subprocess
import sys
import tempfile

from PIL import Image  # Debian's python3-pil


def number(rng, lo, hi, digits=3):
    return f"{rng.uniform(lo, hi):.{digits}f}".replace(".", ",")


def picture_options(rng):
    o = []
    o += ["--view", rng.choice(["dimetric", "orthogonal"])]
    if rng.random() < 0.8:
        o += ["--size", f"{rng.randint(16, 700)}x{rng.randint(16, 500)}"]
    for name in ("a1", "a2"):
        if rng.random() < 0.6:
            o += [f"--{name}", rng.choice(["0", "-1", number(rng, -5, 5)])]
    for name in ("w1", "w2"):
        if rng.random() < 0.6:
            o += [f"--{name}", number(rng, -30, 30)]
    if rng.random() < 0.1:
        o += ["--hertz"]
    for name in ("fi1", "fi2"):
        if rng.random() < 0.4:
            o += [f"--{name}", number(rng, -360, 360, 1)]
    # Steps from a few hundred to 600 000, most of them small enough to run quickly.
    periods = rng.choice([1, 5, 50, 50, 120])
    steps = rng.choice([0, 1, 2, 300, 2000, 5000, 5001, 20000, 60000, 60000, 200000, 600000])
    if rng.random() < 0.1:
        o += ["--tmin", number(rng, -20, 20, 2)]
    o += ["--tmax", str(periods)]
    if steps and rng.random() < 0.9:
        o += ["--step", f"{periods / steps:.12g}".replace(".", ",")]
    if rng.random() < 0.3:
        o += ["--alfa", str(rng.randint(0, 360))]
    if rng.random() < 0.3:
        o += ["--beta", str(rng.randint(0, 360))]
    if rng.random() < 0.3:
        o += ["--r", number(rng, 0, 2, 2)]
    if rng.random() < 0.3:
        o += ["--variable-scale"]
    for curve in ("a1", "a2", "sum"):
        if rng.random() < 0.15:
            o += ["--hide", curve]
    mode = rng.random()
    if mode < 0.35:
        o += ["--depth"]
        width = rng.random()
        if width < 0.25:
            o += ["--double-width"]
        elif width < 0.5:
            o += ["--triple-width"]
    elif mode < 0.55:
        o += ["--oscilloscope"]
        if rng.random() < 0.4:
            o += ["--grid"]
        if rng.random() < 0.4:
            o += ["--afterglow", number(rng, 0.05, 10, 2)]
        if rng.random() < 0.4:
            o += ["--dot", str(rng.randint(1, 12))]
    elif rng.random() < 0.4:
        o += ["--line-width", str(rng.randint(1, 9))]
    if rng.random() < 0.2:
        o += ["--dim-coef", number(rng, 0.1, 50, 2)]
    if rng.random() < 0.2:
        o += ["--ort-coef", number(rng, 0.1, 50, 2)]
    if rng.random() < 0.5:
        o += ["--yes"]
    return o


# The vector files asked for: an SVG too where both builds have Qt SVG (VECTOR=svg,pdf).
VECTOR_FILES = ["picture." + e for e in os.environ.get("VECTOR", "svg,pdf").split(",") if e]


def command(rng, out):
    kind = rng.random()
    o = picture_options(rng)
    if kind < 0.2:
        names = rng.sample(["A1", "A2", "w1", "w2", "fi1", "fi2"], rng.randint(1, 2))
        for name in names:
            o += ["--sweep", f"{name}={number(rng, -3, 3, 2)}:{number(rng, -3, 3, 2)}"]
        o += ["--frames", str(rng.randint(1, 5))]
        if rng.random() < 0.7:
            return o + [os.path.join(out, "sweep.gif")]
        return o + [os.path.join(out, "frame-%04d.png")]
    if kind < 0.25:
        return o + ["--audio", os.path.join(out, "sound.wav"), "--duration",
                    number(rng, 0.1, 1, 2), "--channels",
                    rng.choice(["stereo", "sum", "a1", "a2"])]
    if kind < 0.4:
        # Vector pictures: SVG text and PDF bytes (their date fixed by SOURCE_DATE_EPOCH).
        o = [a for a in o if a != "--yes"] + ["--yes"]
        if rng.random() < 0.3:
            o += ["--size", f"{rng.randint(20, 300)}x{rng.randint(20, 200)}mm"]
        if rng.random() < 0.3:
            o += ["--monochrome"]
        return o + [os.path.join(out, rng.choice(VECTOR_FILES))]
    return o + [os.path.join(out, rng.choice(["picture.png", "picture.bmp"]))]


def png_pixels(path, data):
    """What a PNG shows: its size, resolution and RGB pixels; the bytes when it cannot be read."""
    try:
        with Image.open(path) as image:
            return ("png", image.size, image.info.get("dpi"), image.convert("RGB").tobytes())
    except Exception:  # noqa: BLE001 - an unreadable file is compared by its bytes
        return data


def run(binary, args, out, pixels=True):
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    # A PDF carries the time it was written unless the build's time is fixed.
    env = dict(os.environ, SOURCE_DATE_EPOCH="1700000000")
    p = subprocess.run(binary + args, capture_output=True, timeout=600, cwd=out, env=env)
    files = {}
    for name in sorted(os.listdir(out)):
        with open(os.path.join(out, name), "rb") as f:
            files[name] = f.read()
        if pixels and name.lower().endswith(".png"):
            files[name] = png_pixels(os.path.join(out, name), files[name])
    # Windows ends its lines with a carriage return too.
    return p.returncode, p.stderr.replace(b"\r\n", b"\n"), files


def main():
    argv = sys.argv[1:]
    pixels = "--bytes" not in argv
    argv = [a for a in argv if a != "--bytes"]
    # The commands run elsewhere: the files they name are taken from here.
    old, new = ([os.path.abspath(t) if os.path.exists(t) else t for t in shlex.split(c)]
                for c in argv[0:2])
    count = int(argv[2]) if len(argv) > 2 else 300
    rng = random.Random(int(argv[3]) if len(argv) > 3 else 1)
    work = tempfile.mkdtemp()
    differing = 0
    messages = 0
    written = 0
    try:
        for i in range(count):
            args = command(rng, ".")
            results = []
            for side in ("old", "new"):
                results.append(run(old if side == "old" else new, args, os.path.join(work, side),
                                   pixels))
            (rc0, err0, files0), (rc1, err1, files1) = results
            if rc0 == 0:
                written += 1
            if (rc0, files0) != (rc1, files1):
                differing += 1
                print(f"differs ({rc0} / {rc1}):", " ".join(args), flush=True)
            elif err0 != err1:
                messages += 1
                print("messages differ:", " ".join(args), flush=True)
                print("  ", err0[:200], "/", err1[:200], flush=True)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print(f"{count} command lines, {written} written by the old binary: {differing} with other "
          f"files or exit status, {messages} with the same files and other messages")
    sys.exit(1 if differing or messages else 0)


if __name__ == "__main__":
    main()
