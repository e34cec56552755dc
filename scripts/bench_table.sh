#!/usr/bin/env bash
# The README's benchmark table from the output of scripts/bench.sh (files
# given, or standard input): one row a figure, its description cut at " / "
# into the figure (with its name, which tells the zooms and sides of one
# kind apart) and its baseline, then its goal and its headline ratio,
# the one each program prints on the figure's own line (processor time
# where the two sides keep different numbers of threads busy; the wall
# time's ratio on the line below it is left out). A figure that missed its
# goal or did not run says FAILED. A figure printed more than once (the
# output of several runs) keeps its last.
#
#   bash scripts/bench.sh | tee bench.log; bash scripts/bench_table.sh bench.log
set -euo pipefail
awk '
  # A figure line: its name, then either its times, ratio and goal and
  # "met" or "FAILED (...)", then its description.
  $1 ~ /^[a-z][a-z0-9_]*$/ && match($0, /  (met|FAILED \([^)]*\))/) {
    head = substr($0, 1, RSTART - 1)
    status = substr($0, RSTART + 2, RLENGTH - 2)
    description = substr($0, RSTART + RLENGTH)
    sub(/^ +/, "", description)
    n = split(head, field, " ")
    if (n < 3) next
    goal = field[n]
    ratio = field[n - 1]
    if (ratio == "-") ratio = status
    else if (status != "met") ratio = ratio " (FAILED)"
    cut = index(description, " / ")
    what = cut ? substr(description, 1, cut - 1) : description
    floor = cut ? substr(description, cut + 3) : "-"
    if (what == "") what = $1
    if (!($1 in row)) order[++count] = $1
    row[$1] = "| " what " (`" $1 "`) | " floor " | " goal " | " ratio " |"
  }
  END {
    print "| figure | baseline | goal | ratio |"
    print "|---|---|---|---|"
    for (i = 1; i <= count; ++i) print row[order[i]]
  }
' "$@"
