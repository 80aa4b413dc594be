#!/usr/bin/env bash
# Reads the screen audit's findings (lines of shot, kind, class, text, frame, figure; tab-separated)
# and prints a count per kind: found, let through by the allow-list, and left. A kind listed in
# tools/screen-audit/enforced.txt fails the report when any of its findings is left; the others only
# count, until their screens are mended and they are switched on there.
# tools/screen-audit/allowed.txt holds at most 40 findings let through, one a line: kind, a shot
# pattern and a text pattern (shell patterns: * and ?), and the reason, tab-separated.
# Usage: screen-audit-report.sh FINDINGS_FILE. VUVUZ_AUDIT_ALLOWED and VUVUZ_AUDIT_ENFORCED name other lists.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
findings=${1:?usage: screen-audit-report.sh FINDINGS_FILE}
allowed=${VUVUZ_AUDIT_ALLOWED:-$here/screen-audit/allowed.txt}
enforced=${VUVUZ_AUDIT_ENFORCED:-$here/screen-audit/enforced.txt}
[ -f "$findings" ] || : >"$findings"

awk -F'\t' -v allowedFile="$allowed" -v enforcedFile="$enforced" '
  function pattern(glob,   re, i, c) {  # a shell pattern as an anchored regular expression
    re = "^"
    for (i = 1; i <= length(glob); i++) {
      c = substr(glob, i, 1)
      if (c == "*") re = re ".*"
      else if (c == "?") re = re "."
      else if (index("\\^$.[]|()+{}/", c)) re = re "\\" c
      else re = re c
    }
    return re "$"
  }
  BEGIN {
    kinds = "contrast cut-text cover touch-target missing-picture"
    n = split(kinds, kind, " ")
    lines = 0
    while ((getline line < allowedFile) > 0) {
      if (line ~ /^#/ || line ~ /^[ \t]*$/) continue
      lines++
      split(line, f, "\t")
      if (f[4] == "") { printf "screen audit: %s line %d has no reason\n", allowedFile, lines > "/dev/stderr"; bad = 1 }
      allowKind[lines] = f[1]; allowShot[lines] = pattern(f[2]); allowText[lines] = pattern(f[3])
    }
    if (lines > 40) { printf "screen audit: %s holds %d findings, more than 40\n", allowedFile, lines > "/dev/stderr"; bad = 1 }
    while ((getline line < enforcedFile) > 0) if (line !~ /^#/ && line != "") on[line] = 1
  }
  {
    found[$2]++
    for (i = 1; i <= lines; i++)
      if (allowKind[i] == $2 && $1 ~ allowShot[i] && $4 ~ allowText[i]) { let[$2]++; next }
    left[$2]++
    if (on[$2]) { failing++; if (failing <= 60) print "screen audit: " $0 > "/dev/stderr" }
  }
  END {
    for (i = 1; i <= n; i++)
      printf "screen audit: %-15s %5d found, %3d allowed, %5d left%s\n", kind[i], found[kind[i]], let[kind[i]],
             left[kind[i]], on[kind[i]] ? " (enforced)" : ""
    if (failing) printf "screen audit: FAIL: %d findings of enforced kinds are not in the allow-list\n", failing > "/dev/stderr"
    exit (failing || bad) ? 1 : 0
  }' "$findings"
