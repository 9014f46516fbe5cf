# Mass-radius relation of the Newtonian white-dwarf sequence: the program's
# 100 m table, the converged sequence (the accuracy study's high-order
# integration), the Chandrasekhar limit, and the table's relative error
# against the converged sequence.
# Variables: table (the miretta table), study (miretta-accuracy.tsv), output
# (file), format ("png", "svg" or "pdf"); from validation.txt: solar_mass (kg),
# chandrasekhar (M_Ch, kg).
# Columns of the table: final density, M in kg, R in m. Line k (from 1) has
# central density 1e8 e^((k-1)/4) kg/m^3; gnuplot's column 0 is k - 1.
# Columns of the study, found by the names in its header line:
# central_density (kg/m^3); mass_converged (kg) and radius_converged (m), the
# model integrated to its surface at high order; mass_step_rel_error and
# radius_step_rel_error, (table - converged) / converged, signed.

# The PDF, for print and slides, is 7 inches wide, its text scaled to the
# width of the PNG's; cairo draws its text itself, so it reads the same in
# every viewer. The text is large enough to read on a projected slide.
if (format eq "png") {
    set terminal pngcairo size 1000,600 enhanced font "DejaVu Sans,16"
}
if (format eq "pdf") {
    set terminal pdfcairo size 7in,4.2in enhanced font "DejaVu Sans,16" fontscale 0.5 pointscale 0.7
}
if (format eq "svg") {
    set terminal svg size 1000,600 enhanced font "DejaVu Sans,16" background rgb "white"
}
set output output
# Greek letters are written as themselves, in UTF-8, so that the SVG needs
# no Symbol font.
set encoding utf8
# The table separates by commas, the study by tabs.
set datafile separator ",\t"

central_density(row) = 1e8 * exp(row / 4.0)
limit = chandrasekhar / solar_mass

stats table using 2 name "mass" nooutput
max_mass = mass_max / solar_mass
max_density = central_density(mass_index_max)
stats table every ::mass_index_max::mass_index_max using ($3 / 1000) name "radius" nooutput
max_radius = radius_max

# a × 10^b, for the keys.
mantissa(x) = x / 10**floor(log10(x))
exponent(x) = floor(log10(x))

# The table's points first, the converged sequence drawn over them as a
# line: where the step's error is small the line runs through the points.
table_style = "linecolor rgb '#5e2ca5' pointtype 7 pointsize 0.6"
converged_style = "linewidth 2.5 linecolor rgb '#1b7837'"
maximum_style = "pointtype 6 pointsize 2.2 linewidth 1.5 linecolor rgb '#d7301f'"
limit_style = "dashtype 2 linecolor 'black'"

set multiplot title "White dwarfs (miretta): the 100 m table and the converged sequence" \
    font ",16"
set grid
# Each key sits inside its panel, in the corner the sequence leaves empty.
set key nobox samplen 1.5 spacing 1.0 font ",12" reverse Left width -3

# Left: mass against radius, over the radii of the models.
set lmargin at screen 0.1
set rmargin at screen 0.475
set tmargin at screen 0.88
set bmargin at screen 0.15
set logscale x
set xrange [10:2e4]
set format x "10^{%T}"
set yrange [0:1.4]
set ytics 0.2 format "%.1f"
set xlabel "radius R (km)"
set ylabel "mass M (M_{☉})"
set key bottom left
plot table using ($3 / 1000):($2 / solar_mass) with points @table_style title "100 m table", \
     study using (column("radius_converged") / 1000):(column("mass_converged") / solar_mass) \
         with lines @converged_style title "converged (high-order)", \
     "+" using (max_radius):(max_mass) every ::0::0 with points @maximum_style \
         title sprintf("table maximum %.5f M_{☉} at R = %.0f km", max_mass, max_radius), \
     limit with lines @limit_style title sprintf("Chandrasekhar M_{Ch} = %.4f M_{☉}", limit)

# Right, top: mass against central density; its x axis is the one below.
set lmargin at screen 0.58
set rmargin at screen 0.975
set tmargin at screen 0.88
set bmargin at screen 0.54
set xrange [1e8:1e19]
set format x ""
unset xlabel
set ylabel "M (M_{☉})"
# No label at 0, where the error panel's top label sits just below.
set ytics 0.4, 0.4
# Its key is the one below the error panel, which shares its x axis.
unset key
plot table using (central_density($0)):($2 / solar_mass) with points @table_style notitle, \
     study using (column("central_density")):(column("mass_converged") / solar_mass) \
         with lines @converged_style notitle, \
     "+" using (max_density):(max_mass) every ::0::0 with points @maximum_style notitle, \
     limit with lines @limit_style notitle

# Right, bottom: the error of the 100 m step, the table against the
# converged sequence. Its key, below it, also names the maximum above.
set tmargin at screen 0.52
set bmargin at screen 0.15
set format x "10^{%T}"
set xlabel "central density ρ_c (kg/m^3)"
set logscale y
set yrange [1e-5:0.9]
set format y "10^{%T}"
set ytics 10
set ylabel "error"
# Its key, above the errors, also names the maximum of the panel above.
set key top left font ",11" samplen 1 width -5
plot study using (column("central_density")):(abs(column("mass_step_rel_error"))) \
         with linespoints linecolor rgb '#5e2ca5' pointtype 7 pointsize 0.45 \
         title "mass, |M_{table} - M_{conv}| / M_{conv}", \
     study using (column("central_density")):(abs(column("radius_step_rel_error"))) \
         with linespoints linecolor rgb '#e66101' pointtype 5 pointsize 0.4 \
         title "radius, |R_{table} - R_{conv}| / R_{conv}", \
     keyentry with points @maximum_style title sprintf("above: table maximum at ρ_c = %.2f × 10^{%d} kg/m^3", \
         mantissa(max_density), exponent(max_density))
unset multiplot
