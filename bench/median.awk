# The median of a column of numbers sorted in ascending order, one a line.
{ v[NR] = $1 }
END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }
