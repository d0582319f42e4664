#!/usr/bin/python3
"""Searches three curve colours that every student can tell apart.

On a white background with black axes, the three curve colours must stay at least
CIEDE2000 20 apart from each other and from the background, in normal vision and under
simulated deuteranopia, protanopia and tritanopia (Machado, Oliveira and Fernandes 2009, full
severity, applied to linear sRGB); every colour the depth-ordered drawing mixes from them (the
component-wise mean of two or of all three, rounded half to even) must stay at least 10 from
each of its parts. The axes' black is kept 10 away too, so a curve never reads as an axis.

The search is a hill climb from many random starts on whole components; it maximises the
smallest margin (distance / floor) over all the conditions. Usage: choose-distinguishable-colours.py [seed]
"""

import math
import random
import sys

MACHADO = {
    "deuteranopia": ((0.367322, 0.860646, -0.227968), (0.280085, 0.672501, 0.047413),
                     (-0.011820, 0.042940, 0.968881)),
    "protanopia": ((0.152286, 1.052583, -0.204868), (0.114503, 0.786281, 0.099216),
                   (-0.003882, -0.048116, 1.051998)),
    "tritanopia": ((1.255528, -0.076749, -0.178779), (-0.078411, 0.930809, 0.147602),
                   (0.004733, 0.691367, 0.303900)),
}
VISIONS = ("normal",) + tuple(MACHADO)
WHITE, BLACK = (255, 255, 255), (0, 0, 0)
PAIR_FLOOR, MIX_FLOOR, AXES_FLOOR = 20.0, 10.0, 10.0


def linear(c):
    c /= 255.0
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def lab(rgb, vision):
    r, g, b = (linear(c) for c in rgb)
    if vision != "normal":
        m = MACHADO[vision]
        r, g, b = (min(1.0, max(0.0, row[0] * r + row[1] * g + row[2] * b)) for row in m)
    x = 0.4124564 * r + 0.3575761 * g + 0.1804375 * b
    y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b
    z = 0.0193339 * r + 0.1191920 * g + 0.9503041 * b
    white = (0.95047, 1.0, 1.08883)

    def f(t):
        return t ** (1.0 / 3.0) if t > (6.0 / 29.0) ** 3 else t / (3 * (6.0 / 29.0) ** 2) + 4.0 / 29.0

    fx, fy, fz = f(x / white[0]), f(y / white[1]), f(z / white[2])
    return 116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)


def ciede2000(p, q):
    L1, a1, b1 = p
    L2, a2, b2 = q
    c_mean = (math.hypot(a1, b1) + math.hypot(a2, b2)) / 2
    g = 0.5 * (1 - math.sqrt(c_mean ** 7 / (c_mean ** 7 + 25.0 ** 7)))
    a1p, a2p = (1 + g) * a1, (1 + g) * a2
    c1p, c2p = math.hypot(a1p, b1), math.hypot(a2p, b2)
    h1p = math.degrees(math.atan2(b1, a1p)) % 360 if c1p else 0.0
    h2p = math.degrees(math.atan2(b2, a2p)) % 360 if c2p else 0.0
    dL, dC = L2 - L1, c2p - c1p
    if c1p * c2p == 0:
        dh = 0.0
    elif abs(h2p - h1p) <= 180:
        dh = h2p - h1p
    elif h2p - h1p > 180:
        dh = h2p - h1p - 360
    else:
        dh = h2p - h1p + 360
    dH = 2 * math.sqrt(c1p * c2p) * math.sin(math.radians(dh / 2))
    Lm, Cm = (L1 + L2) / 2, (c1p + c2p) / 2
    if c1p * c2p == 0:
        hm = h1p + h2p
    elif abs(h1p - h2p) <= 180:
        hm = (h1p + h2p) / 2
    elif h1p + h2p < 360:
        hm = (h1p + h2p + 360) / 2
    else:
        hm = (h1p + h2p - 360) / 2
    t = (1 - 0.17 * math.cos(math.radians(hm - 30)) + 0.24 * math.cos(math.radians(2 * hm))
         + 0.32 * math.cos(math.radians(3 * hm + 6)) - 0.20 * math.cos(math.radians(4 * hm - 63)))
    d_theta = 30 * math.exp(-(((hm - 275) / 25) ** 2))
    rc = 2 * math.sqrt(Cm ** 7 / (Cm ** 7 + 25.0 ** 7))
    sl = 1 + 0.015 * (Lm - 50) ** 2 / math.sqrt(20 + (Lm - 50) ** 2)
    sc = 1 + 0.045 * Cm
    sh = 1 + 0.015 * Cm * t
    rt = -math.sin(math.radians(2 * d_theta)) * rc
    return math.sqrt((dL / sl) ** 2 + (dC / sc) ** 2 + (dH / sh) ** 2
                     + rt * (dC / sc) * (dH / sh))


def mix(*colours):
    # The depth-ordered drawing's mix: the sum of each component over the count, ties to even.
    return tuple(round(sum(c[i] for c in colours) / len(colours)) & 0xFF for i in range(3))


def conditions(c1, c2, c3):
    """(first colour, second colour, floor) for every condition."""
    out = []
    curves = (c1, c2, c3)
    for i in range(3):
        out.append((curves[i], WHITE, PAIR_FLOOR))
        out.append((curves[i], BLACK, AXES_FLOOR))
        for j in range(i + 1, 3):
            out.append((curves[i], curves[j], PAIR_FLOOR))
    for parts in ((c1, c2), (c2, c3), (c1, c3), (c1, c2, c3)):
        m = mix(*parts)
        out.extend((m, part, MIX_FLOOR) for part in parts)
    return out


_labs = {}


def lab_cached(rgb, vision):
    key = (rgb, vision)
    if key not in _labs:
        _labs[key] = lab(rgb, vision)
    return _labs[key]


def margin(triple):
    worst = math.inf
    for a, b, floor in conditions(*triple):
        for v in VISIONS:
            worst = min(worst, ciede2000(lab_cached(a, v), lab_cached(b, v)) / floor)
    return worst


def climb(rng, triple):
    best = margin(triple)
    step = 64
    while step >= 1:
        improved = False
        for k in range(3):
            for ch in range(3):
                for d in (-step, step):
                    c = list(triple[k])
                    c[ch] = min(255, max(0, c[ch] + d))
                    cand = list(triple)
                    cand[k] = tuple(c)
                    cand = tuple(cand)
                    m = margin(cand)
                    if m > best:
                        triple, best, improved = cand, m, True
        if not improved:
            step //= 2
    return triple, best


def main():
    rng = random.Random(int(sys.argv[1]) if len(sys.argv) > 1 else 38)
    best, best_margin = None, -1.0
    for _ in range(60):
        start = tuple(tuple(rng.randrange(256) for _ in range(3)) for _ in range(3))
        triple, m = climb(rng, start)
        if m > best_margin:
            best, best_margin = triple, m
    print("smallest margin %.3f (1.0 = exactly at the floors)" % best_margin)
    for name, c in zip(("a1", "a2", "a1+a2"), best):
        print("%-6s %3d, %3d, %3d" % ((name,) + c))
    for a, b, floor in conditions(*best):
        d = min(ciede2000(lab_cached(a, v), lab_cached(b, v)) for v in VISIONS)
        print("  %s - %s: %.1f (floor %g)" % (a, b, d, floor))


if __name__ == "__main__":
    main()
