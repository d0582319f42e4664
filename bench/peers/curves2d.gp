# The three curves of the default inputs as one 688 x 414 PNG drawn by gnuplot in 2-D, the
# points projected as vortella-render projects them (see curves2d.py), the axes drawn, no
# border or tics. Call: gnuplot -e "n=STEPS; out='FILE'; view='dimetric'" curves2d.gp
set terminal pngcairo size 688,414
set output out
unset border
unset tics
set key off
set margins 0,0,0,0
T = 50 * 2 * pi / 10.1
set parametric
set samples n + 1
set trange [0:T]
a1(t) = sin(10.1 * t)
a2(t) = sin(10 * t)
d(t) = (t - T / 2) / T * 0.7071 * 2
set xzeroaxis lc rgb "black"
set yzeroaxis lc rgb "black"
if (view eq "dimetric") {
  plot d(t) + a1(t), d(t) with lines lc rgb "red", \
       d(t), d(t) + a2(t) with lines lc rgb "green", \
       d(t) + a1(t), d(t) + a2(t) with lines lc rgb "blue"
} else {
  plot a1(t), 0 with lines lc rgb "red", \
       0, a2(t) with lines lc rgb "green", \
       a1(t), a2(t) with lines lc rgb "blue"
}
