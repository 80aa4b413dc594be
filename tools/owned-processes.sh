# Sourced by the scripts that run a test or a program and clean up after it. Every process started
# after sourcing carries this script's mark in its environment, which a daemon that leaves the
# process group (a keyring, a bus-activated service, a web engine's helper) still inherits:
# `end_owned_processes` ends all of them, the test's own children included, and waits until they
# are gone; `remove_folder` then removes a folder they wrote to. Neither ever fails the caller, so
# a clean-up cannot turn a test's status into another.
owned_mark=VUVUZ_OWNED_$$
export "$owned_mark=1"

# The marked processes but this shell (which has the mark when an earlier script exec'd into it).
# The search itself runs without the mark; a zombie's environment reads empty, so it is not listed.
owned_pids() {
  local file pid
  while IFS= read -r file; do
    pid=${file#/proc/}
    pid=${pid%/environ}
    [ "$pid" = "$$" ] || echo "$pid"
  done < <(env -u "$owned_mark" grep -lsz "^$owned_mark=1\$" /proc/[0-9]*/environ)
}

# Asks them to end (again for any that started since), forces the rest after 4 s; at most 6 s.
end_owned_processes() {
  local -a pids
  local round
  for ((round = 0; round < 60; round++)); do
    mapfile -t pids < <(owned_pids)
    [ ${#pids[@]} -eq 0 ] && return 0
    if ((round < 40)); then
      kill -TERM "${pids[@]}" 2>/dev/null || true
    else
      kill -KILL "${pids[@]}" 2>/dev/null || true
    fi
    sleep 0.1
  done
  echo "warning: processes still running after clean-up: ${pids[*]}" >&2
  return 0
}

remove_folder() {
  local try
  for try in 1 2 3 4 5; do
    rm -rf "$1" 2>/dev/null && return 0
    sleep 0.2
  done
  echo "warning: could not remove $1" >&2
  return 0
}

# Makes a temporary folder, `work`, for the calling script: when the script exits, the processes it
# owns end and then the folder goes, the script keeping its status (130 after an interrupt, 143
# after a termination).
make_owned_work_folder() {
  work=$(mktemp -d)
  trap end_owned_work EXIT
  trap 'exit 130' INT
  trap 'exit 143' TERM
}
end_owned_work() {
  local status=$?
  set +e
  end_owned_processes
  remove_folder "$work"
  exit "$status"
}
