"""The three curves of the default inputs as one 688 x 414 PNG with matplotlib's mplot3d.

Usage: python3 curves.py STEPS FILE
"""
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402

steps = int(sys.argv[1])
out = sys.argv[2]
t = np.linspace(0.0, 50 * 2 * np.pi / 10.1, steps + 1)
a1 = np.sin(10.1 * t)
a2 = np.sin(10.0 * t)
zero = np.zeros_like(t)

fig = plt.figure(figsize=(6.88, 4.14), dpi=100)
ax = fig.add_subplot(projection="3d")
ax.plot(t, a1, zero, color="red", linewidth=1)
ax.plot(t, zero, a2, color="green", linewidth=1)
ax.plot(t, a1, a2, color="blue", linewidth=1)
ax.view_init(elev=45, azim=45)
fig.savefig(out, dpi=100)
