# Sourced by the build and test scripts: `phase NAME COMMAND...` runs the command and prints how long
# it took; `phase_summary` prints every phase and the total since the first. Nested scripts append to
# one list (VUVUZ_PHASE_LOG), so the outermost script's summary covers all of them.
if [ -z "${VUVUZ_PHASE_LOG:-}" ]; then
  VUVUZ_PHASE_LOG=$(mktemp)
  VUVUZ_PHASE_START=$(date +%s)
  VUVUZ_PHASE_OWNER=$$
  export VUVUZ_PHASE_LOG VUVUZ_PHASE_START VUVUZ_PHASE_OWNER
fi

phase() {
  local name=$1 start status
  shift
  start=$(date +%s)
  status=0
  "$@" || status=$?
  printf '%-10s %5d s\n' "$name" $(($(date +%s) - start)) >>"$VUVUZ_PHASE_LOG"
  echo "== $name took $(($(date +%s) - start)) s" >&2
  return $status
}

# Prints the summary only from the script that started the list.
phase_summary() {
  [ "${VUVUZ_PHASE_OWNER:-}" = "$$" ] || return 0
  echo "== phases:" >&2
  sed 's/^/   /' "$VUVUZ_PHASE_LOG" >&2
  echo "   total      $(($(date +%s) - VUVUZ_PHASE_START)) s" >&2
  rm -f "$VUVUZ_PHASE_LOG"
}
