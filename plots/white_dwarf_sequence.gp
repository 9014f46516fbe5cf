# Mass-radius relation of the Newtonian white-dwarf sequence: the program's
# 100 m table, the converged sequence (the accuracy study's high-order
# integration), the Chandrasekhar limit, where the models leave physics, and
# the table's relative error against the converged sequence.
# Variables: table (the miretta table), study (miretta-accuracy.tsv), output
# (file), format ("png", "svg" or "pdf"), layout ("wide": the mass-radius
# panel beside the two density panels, 7 inches, for two journal columns or
# a slide; "column": the three stacked, 3.5 inches, for one column); from
# validation.txt: solar_mass (kg), chandrasekhar (M_Ch, kg).
# Columns of the table: final density, M in kg, R in m. Line k (from 1) has
# central density 1e8 e^((k-1)/4) kg/m^3; gnuplot's column 0 is k - 1.
# Columns of the study, found by the names in its header line:
# central_density (kg/m^3); mass_converged (kg) and radius_converged (m), the
# model integrated to its surface at high order; mass_step_rel_error and
# radius_step_rel_error, (table - converged) / converged, signed.
#
# Every text stays outside the panels: the key is a box of its own under
# them.

# The wide PDF is 7 inches wide, its text scaled to the width of the PNG's
# (8 points in print); the column PDF is 3.5 inches wide, its text of 7.5
# points. cairo draws the text itself, so it reads the same in every
# viewer.
if (layout eq "wide") {
    if (format eq "png") {
        set terminal pngcairo size 1000,720 enhanced font "DejaVu Sans,16"
    }
    if (format eq "pdf") {
        set terminal pdfcairo size 7in,5.04in enhanced font "DejaVu Sans,16" fontscale 0.5 pointscale 0.7
    }
    if (format eq "svg") {
        set terminal svg size 1000,720 enhanced font "DejaVu Sans,16" background rgb "white"
    }
} else {
    set terminal pdfcairo size 3.5in,6.8in enhanced font "DejaVu Sans,15" fontscale 0.5 pointscale 0.6
}
set output output
# Greek letters are written as themselves, in UTF-8, so that the SVG needs
# no Symbol font.
set encoding utf8
# The table separates by commas, the study by tabs.
set datafile separator ",\t"

# Where the panels lie, in fractions of the page: left, right, bottom and
# top of each; the key is under them.
if (layout eq "wide") {
    panel_mass_radius = "0.10 0.45 0.34 0.90"
    panel_mass_density = "0.58 0.975 0.63 0.90"
    panel_error = "0.58 0.975 0.34 0.61"
    key_font = ",11"
    label_offset = 0
} else {
    panel_mass_radius = "0.20 0.95 0.72 0.985"
    panel_mass_density = "0.20 0.95 0.48 0.625"
    panel_error = "0.20 0.95 0.285 0.47"
    key_font = ",14"
    label_offset = 0.7
}
side(panel, k) = real(word(panel, k))
# set_panel(panel): the margins of the plot that fills panel.
set_panel(panel) = sprintf("set lmargin at screen %g; set rmargin at screen %g; " . \
    "set bmargin at screen %g; set tmargin at screen %g", \
    side(panel, 1), side(panel, 2), side(panel, 3), side(panel, 4))

central_density(row) = 1e8 * exp(row / 4.0)
# The first line of the table whose central density reaches rho.
first_line(rho) = ceil(4.0 * log(rho / 1e8)) + 1
limit = chandrasekhar / solar_mass

stats table using 2 name "mass" nooutput
max_mass = mass_max / solar_mass
max_density = central_density(mass_index_max)
stats table every ::mass_index_max::mass_index_max using ($3 / 1000) name "radius" nooutput
max_radius = radius_max

# Where the models leave physics (docs/physics.md): iron's nuclei capture
# electrons (56Fe + e- -> 56Mn + nu) once the electrons' Fermi energy passes
# the 56Mn beta-decay energy plus m_e c^2, at x = 8.171, 1.14e12 kg/m^3
# with miretta's constants; neutrons drip out of the nuclei at about
# 4.3e14 kg/m^3 (Baym, Pethick & Sutherland 1971, ApJ 170, 299). Each is
# marked at the first model past it: at its central density, and at the
# table's radius of that model.
capture_density = 1.14e12
drip_density = 4.3e14
capture_line = first_line(capture_density)
drip_line = first_line(drip_density)
stats table every ::(capture_line - 1)::(capture_line - 1) using ($3 / 1000) name "radius_at_capture" nooutput
stats table every ::(drip_line - 1)::(drip_line - 1) using ($3 / 1000) name "radius_at_drip" nooutput

# a × 10^b, for the key.
mantissa(x) = x / 10**floor(log10(x))
exponent(x) = floor(log10(x))

# The table's points first, the converged sequence drawn over them as a
# line: where the step's error is small the line runs through the points.
table_style = "linecolor rgb '#5e2ca5' pointtype 7 pointsize 0.6"
converged_style = "linewidth 2.5 linecolor rgb '#1b7837'"
maximum_style = "pointtype 6 pointsize 2.2 linewidth 1.5 linecolor rgb '#d7301f'"
limit_style = "dashtype 2 linecolor 'black'"
capture_style = "dashtype (2,4) linewidth 1.5 linecolor rgb '#2166ac'"
drip_style = "dashtype (10,4,2,4) linewidth 1.5 linecolor rgb '#b2182b'"
mass_error_style = "linecolor rgb '#5e2ca5' pointtype 7 pointsize 0.45"
radius_error_style = "linecolor rgb '#e66101' pointtype 5 pointsize 0.4"
# vertical(x, style): the line x = const across a panel, as an arrow.
vertical(x, style) = sprintf("set arrow from %g, graph 0 to %g, graph 1 nohead %s front", x, x, style)

if (layout eq "wide") {
    set multiplot title "White dwarfs (miretta): the 100 m table and the converged sequence" font ",16"
} else {
    set multiplot
}
set grid
unset key

# Mass against radius, over the radii of the models.
eval set_panel(panel_mass_radius)
set logscale x
set xrange [10:2e4]
set format x "10^{%T}"
set yrange [0:1.4]
set ytics 0.2 format "%.1f"
set xlabel "radius R (km)"
set ylabel "mass M (M_{☉})"
eval vertical(radius_at_capture_max, capture_style)
eval vertical(radius_at_drip_max, drip_style)
plot table using ($3 / 1000):($2 / solar_mass) with points @table_style, \
     study using (column("radius_converged") / 1000):(column("mass_converged") / solar_mass) \
         with lines @converged_style, \
     "+" using (max_radius):(max_mass) every ::0::0 with points @maximum_style, \
     limit with lines @limit_style
unset arrow

# Mass against central density; its x axis is the one below.
eval set_panel(panel_mass_density)
set xrange [1e8:1e19]
set format x ""
unset xlabel
set ylabel "M (M_{☉})"
# No label at 0, where the error panel's top label sits just below.
set ytics 0.4, 0.4
eval vertical(capture_density, capture_style)
eval vertical(drip_density, drip_style)
plot table using (central_density($0)):($2 / solar_mass) with points @table_style, \
     study using (column("central_density")):(column("mass_converged") / solar_mass) \
         with lines @converged_style, \
     "+" using (max_density):(max_mass) every ::0::0 with points @maximum_style, \
     limit with lines @limit_style

# The error of the 100 m step, the table against the converged sequence.
eval set_panel(panel_error)
set format x "10^{%T}"
set xlabel "central density ρ_c (kg/m^3)"
set logscale y
set yrange [1e-5:0.9]
set format y "10^{%T}"
set ytics 10
set ylabel "relative error\nof the table" offset label_offset, 0
plot study using (column("central_density")):(abs(column("mass_step_rel_error"))) \
         with linespoints @mass_error_style, \
     study using (column("central_density")):(abs(column("radius_step_rel_error"))) \
         with linespoints @radius_error_style
unset arrow

# The key, under the panels. Wide, it is two keys side by side, the curves
# and the marks of single models and densities; in a column, one below the
# panels.
# A column is too narrow for the densities, which the lines stand at on
# the density axis.
limit_text = sprintf("Chandrasekhar M_{Ch} = %.4f M_{☉}", limit)
table_maximum_text = sprintf("table maximum %.5f M_{☉} at R = %.0f km", max_mass, max_radius)
capture_text = sprintf("iron captures electrons from line %d on", capture_line)
drip_text = sprintf("neutrons drip from line %d on", drip_line)
if (layout eq "wide") {
    table_maximum_text = table_maximum_text . \
        sprintf(", ρ_c = %.2f × 10^{%d} kg/m^3", mantissa(max_density), exponent(max_density))
    capture_text = capture_text . \
        sprintf(", ρ_c ≥ %.2f × 10^{%d} kg/m^3", mantissa(capture_density), exponent(capture_density))
    drip_text = drip_text . \
        sprintf(", ρ_c ≥ %.1f × 10^{%d} kg/m^3", mantissa(drip_density), exponent(drip_density))
}
sequences_key = "keyentry with points @table_style title '100 m table', " . \
    "keyentry with lines @converged_style title 'converged (high-order)', " . \
    "keyentry with lines @limit_style title limit_text, " . \
    "keyentry with linespoints @mass_error_style " . \
    "title 'mass error, |M_{table} - M_{conv}| / M_{conv}', " . \
    "keyentry with linespoints @radius_error_style " . \
    "title 'radius error, |R_{table} - R_{conv}| / R_{conv}'"
marks_key = "keyentry with points @maximum_style title table_maximum_text, " . \
    "keyentry with lines @capture_style title capture_text, " . \
    "keyentry with lines @drip_style title drip_text"
unset border
unset grid
unset tics
unset logscale
unset xlabel
unset ylabel
set lmargin at screen 0
set rmargin at screen 1
set bmargin at screen 0
set tmargin at screen 0.22
set xrange [0:1]
set yrange [0:1]
set key left top Left reverse nobox samplen 1.5 spacing 1.1 font key_font
if (layout eq "wide") {
    set key at screen 0.10, screen 0.21
    eval "plot NaN notitle, " . sequences_key
    set key at screen 0.44, screen 0.21
    eval "plot NaN notitle, " . marks_key
} else {
    set key at screen 0.03, screen 0.2
    eval "plot NaN notitle, " . sequences_key . ", " . marks_key
}
unset multiplot
