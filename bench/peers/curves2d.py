"""The three curves of the default inputs as one 688 x 414 PNG drawn by matplotlib in 2-D: the
same picture as vortella-render's, the points projected here as the program projects them
(dimetric: time receding to the upper right; orthogonal with both angles 0: the plane figure
a1, a2), three lines and the axes, no frame or ticks.

Usage: python3 curves2d.py STEPS FILE [dimetric|orthogonal]
"""
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402

steps = int(sys.argv[1])
out = sys.argv[2]
view = sys.argv[3] if len(sys.argv) > 3 else "dimetric"
t = np.linspace(0.0, 50 * 2 * np.pi / 10.1, steps + 1)
a1 = np.sin(10.1 * t)
a2 = np.sin(10.0 * t)
zero = np.zeros_like(t)

fig = plt.figure(figsize=(6.88, 4.14), dpi=100)
ax = fig.add_axes((0, 0, 1, 1))
ax.set_axis_off()
if view == "dimetric":
    # Time along the diagonal at half length, as the dimetric picture draws it.
    d = (t - t[steps // 2]) / t[-1] * 0.7071 * 2
    curves = [(d + a1, d), (d, d + a2), (d + a1, d + a2)]
    axes = [([-1.5, 1.5], [0, 0]), ([0, 0], [-1.5, 1.5]), ([-1, 1], [-1, 1])]
else:
    curves = [(a1, zero), (zero, a2), (a1, a2)]
    axes = [([-1.5, 1.5], [0, 0]), ([0, 0], [-1.5, 1.5])]
for x, y in axes:
    ax.plot(x, y, color="black", linewidth=1)
for (x, y), colour in zip(curves, ("red", "green", "blue")):
    ax.plot(x, y, color=colour, linewidth=1)
fig.savefig(out, dpi=100)
