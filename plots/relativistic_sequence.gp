# Mass-radius relation of the relativistic degenerate-star sequence, in
# physical units; the program's own mass unit on one secondary axis, the
# mass-density panel's right.
# Variables: table (the korvane table), models (its lines), output (file),
# format ("png", "svg" or "pdf"), layout ("wide": the two panels side by
# side, 7 inches, for two journal columns or a slide; "column": stacked,
# 3.5 inches, for one column);
# from the accuracy study's validation.txt: length_unit (km), mass_unit
# (solar masses), density_unit (kg/m^3), and the maximum of the converged
# sequence with t_c varied continuously: converged_max_mass (solar masses),
# converged_max_radius (km), converged_max_density (kg/m^3).
# Columns of the table: log10 of the central density, -ln R, M.
#
# Every text stays outside the panels: the key is a box of its own under
# them, and the two maxima, 0.13 km apart, are told apart in an inset of
# each panel that enlarges the summit.

# The wide PDF is 7 inches wide, its text scaled to the width of the PNG's
# (8 points in print); the column PDF is 3.5 inches wide, its text of 7.5
# points. cairo draws the text itself, so it reads the same in every
# viewer.
if (layout eq "wide") {
    if (format eq "png") {
        set terminal pngcairo size 1000,700 enhanced font "DejaVu Sans,16"
    }
    if (format eq "pdf") {
        set terminal pdfcairo size 7in,4.9in enhanced font "DejaVu Sans,16" fontscale 0.5 pointscale 0.7
    }
    if (format eq "svg") {
        set terminal svg size 1000,700 enhanced font "DejaVu Sans,16" background rgb "white"
    }
} else {
    set terminal pdfcairo size 3.5in,6in enhanced font "DejaVu Sans,15" fontscale 0.5 pointscale 0.6
}
set output output
# Greek letters are written as themselves, in UTF-8, so that the SVG needs
# no Symbol font.
set encoding utf8
set datafile separator "\t"

# Where the panels lie, in fractions of the page: left, right, bottom and
# top of each; the key is under them.
if (layout eq "wide") {
    radius_panel = "0.10 0.48 0.32 0.90"
    density_panel = "0.52 0.90 0.32 0.90"
    key_font = ",12"
    # The room an inset's tic labels take, left of it and under it.
    label_width = 0.05
    label_height = 0.035
} else {
    radius_panel = "0.18 0.80 0.66 0.985"
    density_panel = "0.18 0.80 0.255 0.575"
    key_font = ",14"
    label_width = 0.075
    label_height = 0.028
}
side(panel, k) = real(word(panel, k))
# at(panel, fraction_x, fraction_y): a point of a panel, in page fractions.
across(panel, f) = side(panel, 1) + f * (side(panel, 2) - side(panel, 1))
upward(panel, f) = side(panel, 3) + f * (side(panel, 4) - side(panel, 3))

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
converged_maximum = "pointtype 13 pointsize 1.1 linecolor rgb '#1b7837'"
limit_line = "dashtype 2 linecolor 'black'"
# The summit as the insets enlarge it, and its frame in the panels.
summit_mass = "0.7085 0.7130"
summit_radius = "8.7 9.9"
summit_density = "18.48 18.74"
summit_frame = "linecolor rgb '#808080' linewidth 1"

# set_panel(panel): the margins of the plot that fills panel.
set_panel(panel) = sprintf("set lmargin at screen %g; set rmargin at screen %g; " . \
    "set bmargin at screen %g; set tmargin at screen %g", \
    side(panel, 1), side(panel, 2), side(panel, 3), side(panel, 4))
# set_inset(panel, left, right, bottom, top): the margins of an inset that
# fills that part of panel, in fractions of it.
set_inset(panel, l, r, b, t) = sprintf("set lmargin at screen %g; set rmargin at screen %g; " . \
    "set bmargin at screen %g; set tmargin at screen %g", \
    across(panel, l), across(panel, r), upward(panel, b), upward(panel, t))
# A white ground under an inset and its tic labels, which hides what the
# panel draws there.
inset_ground(panel, l, r, b, t) = sprintf("set object 2 rectangle from screen %g,%g to screen %g,%g " . \
    "behind fillcolor rgb 'white' fillstyle solid noborder", \
    across(panel, l) - label_width, upward(panel, b) - label_height, \
    across(panel, r) + 0.005, upward(panel, t) + 0.005)
# The summit's frame in a panel, from x0 to x1.
frame_summit(x0, x1) = sprintf("set object 1 rectangle from %g,%s to %g,%s fillstyle empty " . \
    "border linecolor rgb '#808080' front", x0, word(summit_mass, 1), x1, word(summit_mass, 2))

if (layout eq "wide") {
    set multiplot title sprintf("Relativistic degenerate stars (korvane): the %d models of the table", models) \
        font ",16"
} else {
    set multiplot
}
set grid
set xtics nomirror
set ytics nomirror
unset key

# Mass against radius, with the summit enlarged in the space under the
# curve.
eval set_panel(radius_panel)
set xrange [7:21]
set yrange [0.2:0.76]
set xtics 2
set mxtics 2
set ytics 0.1 format "%.1f"
set mytics 2
set xlabel "radius R (km)"
set ylabel "mass M (M_{☉})"
eval frame_summit(real(word(summit_radius, 1)), real(word(summit_radius, 2)))
plot table every ::0::row using (radius_km($2)):(mass_msun($3)) with linespoints @stable, \
     table every ::row using (radius_km($2)):(mass_msun($3)) with linespoints @unstable, \
     "+" using (max_radius):(max_mass) every ::0::0 with points @table_maximum, \
     "+" using (converged_max_radius):(converged_max_mass) every ::0::0 with points @converged_maximum, \
     published_limit with lines @limit_line
unset object 1

# The summit, enlarged: the ring of the table's maximum and the diamond of
# the converged one, apart.
radius_inset = "0.16, 0.45, 0.16, 0.50"
eval set_inset(radius_panel, @radius_inset)
set xrange [word(summit_radius, 1):word(summit_radius, 2)]
set yrange [word(summit_mass, 1):word(summit_mass, 2)]
set xtics 9, 0.5 format "%g" font ",11"
set ytics 0.002 format "%.3f" font ",11"
unset mxtics
unset mytics
unset xlabel
unset ylabel
eval inset_ground(radius_panel, @radius_inset)
replot
unset object 2
set xtics font ""
set ytics font ""

# Mass against central density, the program's mass unit (column 3 of the
# table) on the right.
eval set_panel(density_panel)
set xrange [16.95:19.05]
set yrange [0.2:0.76]
set xtics 0.5 format "%.1f"
set mxtics 5
set ytics 0.1 format "%.1f"
set mytics 2
set xlabel "log_{10} ρ_c (kg/m^3, as ε / c^2)"
# Side by side, its masses in solar masses are the left panel's, on the
# same scale; stacked, it has its own label.
if (layout eq "wide") {
    set ytics format ""
} else {
    set ylabel "mass M (M_{☉})"
}
set y2label "M (program units)"
set link y2 via y / mass_unit inverse y * mass_unit
set y2tics 0.1 format "%.1f"
eval frame_summit(real(word(summit_density, 1)), real(word(summit_density, 2)))
density_plot = "plot table every ::0::row using (log10_density_kg($1)):(mass_msun($3)) " . \
    "with linespoints @stable, " . \
    "table every ::row using (log10_density_kg($1)):(mass_msun($3)) with linespoints @unstable, " . \
    "'+' using (max_log10_density):(max_mass) every ::0::0 with points @table_maximum, " . \
    "'+' using (log10(converged_max_density)):(converged_max_mass) every ::0::0 " . \
    "with points @converged_maximum, " . \
    "published_limit with lines @limit_line"
eval density_plot
unset object 1

# Its summit, enlarged, in the space left of the rising curve.
density_inset = "0.14, 0.38, 0.74, 0.97"
eval set_inset(density_panel, @density_inset)
set xrange [word(summit_density, 1):word(summit_density, 2)]
set yrange [word(summit_mass, 1):word(summit_mass, 2)]
set xtics 18.5, 0.2 format "%.1f" font ",11"
set ytics 0.002 format "%.3f" font ",11"
unset mxtics
unset mytics
unset xlabel
unset ylabel
set ytics format "%.3f"
unset y2label
unset y2tics
unset link y2
eval inset_ground(density_panel, @density_inset)
eval density_plot
unset object 2

# The key, under the panels: what each mark is, and the two maxima in the
# units of the axes. Wide, it is two keys side by side, the sequence's
# marks and its maxima; in a column, one below the panels.
# A column is too narrow for the densities, which the lower inset's axis
# gives.
table_maximum_text = sprintf("table maximum %.4f M_{☉} at %.2f km", max_mass, max_radius)
converged_maximum_text = sprintf("converged maximum %.4f M_{☉} at %.2f km", \
    converged_max_mass, converged_max_radius)
if (layout eq "wide") {
    table_maximum_text = table_maximum_text . sprintf(", 10^{%.2f} kg/m^3", max_log10_density)
    converged_maximum_text = converged_maximum_text . \
        sprintf(", 10^{%.2f} kg/m^3", log10(converged_max_density))
}
sequence_key = "keyentry with linespoints @stable title 'stable models', " . \
    "keyentry with linespoints @unstable title 'unstable, past the maximum', " . \
    "keyentry with lines @limit_line title 'Oppenheimer-Volkoff 1939: 0.71 M_{☉}', " . \
    "keyentry with lines @summit_frame title 'the summit, enlarged in the inset'"
maxima_key = "keyentry with points @table_maximum title table_maximum_text, " . \
    "keyentry with points @converged_maximum title converged_maximum_text"
unset border
unset grid
unset tics
unset xlabel
unset ylabel
set lmargin at screen 0
set rmargin at screen 1
set bmargin at screen 0
set tmargin at screen 0.2
set xrange [0:1]
set yrange [0:1]
set key left top Left reverse nobox samplen 1.5 spacing 1.1 font key_font
if (layout eq "wide") {
    set key at screen 0.10, screen 0.165
    eval "plot NaN notitle, " . sequence_key
    set key at screen 0.47, screen 0.165
    eval "plot NaN notitle, " . maxima_key
} else {
    set key at screen 0.03, screen 0.165
    eval "plot NaN notitle, " . sequence_key . ", " . maxima_key
}
unset multiplot
