# The three curves of the default inputs (w1 10,1 and w2 10 rad/s, 50 periods of the slower
# oscillation) as one 688 x 414 PNG. Call: gnuplot -e "n=STEPS; out='FILE'" curves.gp
set terminal pngcairo size 688,414
set output out
set view 45,45
set key off
T = 50 * 2 * pi / 10.1
set samples n + 1
set xrange [0:T]
splot '+' using 1:(sin(10.1*$1)):(0) with lines lc rgb "red", \
      '+' using 1:(0):(sin(10*$1)) with lines lc rgb "green", \
      '+' using 1:(sin(10.1*$1)):(sin(10*$1)) with lines lc rgb "blue"
