# Mass-radius relation of the relativistic degenerate-star sequence, in
# physical units; the program's own mass unit on one secondary axis, the
# right panel's right.
# Variables: table (the korvane table), models (its lines), output (file),
# format ("png", "svg" or "pdf");
# from the accuracy study's validation.txt: length_unit (km), mass_unit
# (solar masses), density_unit (kg/m^3), and the maximum of the converged
# sequence with t_c varied continuously: converged_max_mass (solar masses),
# converged_max_radius (km), converged_max_density (kg/m^3).
# Columns of the table: log10 of the central density, -ln R, M.

# The PDF, for print and slides, is 7 inches wide, its text scaled to the
# width of the PNG's; cairo draws its text itself, so it reads the same in
# every viewer. The text is large enough to read on a projected slide.
if (format eq "png") {
    set terminal pngcairo size 1000,560 enhanced font "DejaVu Sans,16"
}
if (format eq "pdf") {
    set terminal pdfcairo size 7in,3.92in enhanced font "DejaVu Sans,16" fontscale 0.5 pointscale 0.7
}
if (format eq "svg") {
    set terminal svg size 1000,560 enhanced font "DejaVu Sans,16" background rgb "white"
}
set output output
# Greek letters are written as themselves, in UTF-8, so that the SVG needs
# no Symbol font.
set encoding utf8
set datafile separator "\t"

# Oppenheimer and Volkoff (1939), Phys. Rev. 55, 374: the largest mass of a
# cold star of free neutrons, about 0.71 solar masses.
published_limit = 0.71

radius_km(column2) = exp(-column2) * length_unit
mass_msun(m) = m * mass_unit
log10_density_kg(log10_rho) = log10_rho + log10(density_unit)

# The table's heaviest model: its row, mass and central density. (stats
# clears every variable that starts with its name's prefix, so these names
# must not be those of the units above.) Past it, with the central density
# still rising, the models are unstable to radial oscillation.
stats table using 3 name "heaviest_mass" nooutput
row = heaviest_mass_index_max
stats table every ::row::row using 1 name "heaviest_density" nooutput
stats table every ::row::row using (exp(-$2)) name "heaviest_radius" nooutput
max_mass = mass_msun(heaviest_mass_max)
max_log10_density = log10_density_kg(heaviest_density_max)
max_radius = heaviest_radius_max * length_unit

stable = "linecolor rgb '#5e2ca5' linewidth 1.5 pointtype 7 pointsize 0.6"
unstable = "linecolor rgb '#5e2ca5' linewidth 1.5 dashtype (8,5) pointtype 6 pointsize 0.8"
table_maximum = "pointtype 6 pointsize 2.2 linewidth 1.5 linecolor rgb '#d7301f'"
# The two maxima lie 0.13 km apart: a ring for the table's, and inside it,
# drawn after it, a small filled diamond for the converged one.
converged_maximum = "pointtype 13 pointsize 1.1 linecolor rgb '#1b7837'"
limit_line = "dashtype 2 linecolor 'black'"

set multiplot title sprintf("Relativistic degenerate stars (korvane): the %d models of the table", models) \
    font ",16"
set grid
set xtics nomirror
set ytics nomirror
# Each panel's key sits inside it, in the corner the sequence leaves empty.
set key nobox samplen 1.5 spacing 1.0 font ",12" reverse Left width -3

# Left: mass against radius.
set lmargin at screen 0.1
set rmargin at screen 0.48
set tmargin at screen 0.88
set bmargin at screen 0.15
set xrange [7:21]
set yrange [0.2:0.76]
set xtics 2
set mxtics 2
set ytics 0.05 format "%.2f"
set xlabel "radius R (km)"
set ylabel "mass M (M_{☉})"
set key bottom left
plot table every ::0::row using (radius_km($2)):(mass_msun($3)) with linespoints @stable \
         title "stable models", \
     table every ::row using (radius_km($2)):(mass_msun($3)) with linespoints @unstable \
         title "unstable, past the maximum", \
     "+" using (max_radius):(max_mass) every ::0::0 with points @table_maximum \
         title sprintf("table maximum %.4f M_{☉} at %.2f km", max_mass, max_radius), \
     "+" using (converged_max_radius):(converged_max_mass) every ::0::0 with points @converged_maximum \
         title sprintf("converged maximum %.4f M_{☉} at %.2f km", converged_max_mass, converged_max_radius), \
     published_limit with lines @limit_line title "Oppenheimer-Volkoff 1939: 0.71 M_{☉}"

# Right: mass against central density, the program's mass unit (column 3
# of the table) on the right.
set lmargin at screen 0.52
set rmargin at screen 0.9
set xrange [16.95:19.05]
set xtics 0.5 format "%.1f"
set mxtics 5
set xlabel "log_{10} ρ_c (kg/m^3, as ε / c^2)"
# Its masses in solar masses are the left panel's, on the same scale.
unset ylabel
set ytics format ""
set y2label "M (program units)"
set link y2 via y / mass_unit inverse y * mass_unit
set y2tics 0.1 format "%.1f"
set key bottom right
plot table every ::0::row using (log10_density_kg($1)):(mass_msun($3)) with linespoints @stable \
         notitle, \
     table every ::row using (log10_density_kg($1)):(mass_msun($3)) with linespoints @unstable \
         notitle, \
     "+" using (max_log10_density):(max_mass) every ::0::0 with points @table_maximum \
         title sprintf("table maximum, 10^{%.2f}", max_log10_density), \
     "+" using (log10(converged_max_density)):(converged_max_mass) every ::0::0 with points @converged_maximum \
         title sprintf("converged maximum, 10^{%.2f}", log10(converged_max_density)), \
     published_limit with lines @limit_line notitle
unset multiplot
