#!/usr/bin/env bash
# The clean-up wrappers end what the wrapped command left running, also a child that left the
# process group and keeps writing into the wrapper's folder, remove that folder, and exit with the
# command's own status. Usage: wrapper-cleanup-test.sh (skips with 77 where Xvfb is missing).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
command -v Xvfb >/dev/null || { echo "Xvfb is not installed: skipped"; exit 77; }
probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
failed=0

# The wrapped command: starts a writer in a session of its own (as a daemon would) that fills the
# cache folder until it is killed, records its pid and folder, and exits with STATUS.
cat >"$probe/command.sh" <<'INNER'
#!/usr/bin/env bash
folder=${XDG_CACHE_HOME:-$PROBE/own}
setsid bash -c 'mkdir -p "$1/writer"; i=0; while :; do echo x >"$1/writer/$((i++ % 50))"; sleep 0.01; done' _ "$folder" &
echo $! >"$PROBE/writer.pid"
echo "$folder" >"$PROBE/folder"
sleep 0.2
exit "$1"
INNER
chmod +x "$probe/command.sh"

# Running: present and not a zombie (an orphan's end is reaped by whoever adopted it, maybe never).
running() {
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
  stat=${stat##*) }
  [ "${stat%% *}" != Z ]
}

check() {  # check WRAPPER STATUS [FOLDER_GOES]
  local wrapper=$1 want=$2 goes=${3:-} got=0 pid folder
  rm -f "$probe/writer.pid" "$probe/folder"
  PROBE=$probe XDG_CACHE_HOME= "$here/$wrapper" "$probe/command.sh" "$want" >"$probe/out.log" 2>&1 || got=$?
  pid=$(cat "$probe/writer.pid" 2>/dev/null || true)
  folder=$(cat "$probe/folder" 2>/dev/null || true)
  if [ "$got" -ne "$want" ]; then
    echo "FAIL: $wrapper turned status $want into $got:"; cat "$probe/out.log"; failed=1
  fi
  if [ -z "$pid" ]; then
    echo "FAIL: $wrapper: the command did not run"; failed=1
  elif running "$pid"; then
    echo "FAIL: $wrapper left the writer $pid running"; kill "$pid"; failed=1
  fi
  if [ -n "$goes" ] && [ -n "$folder" ] && [ -e "$folder" ]; then
    echo "FAIL: $wrapper left $folder"; failed=1
  fi
}

for status in 0 3 77; do
  check with-xvfb.sh "$status" folder-goes
done
# The keyring wrapper's own folder is the keyring's: the writer there writes into the probe's.
if command -v dbus-run-session >/dev/null && command -v gnome-keyring-daemon >/dev/null; then
  for status in 0 3; do
    check with-private-keyring.sh "$status"
  done
fi
[ "$failed" -eq 0 ] && echo "ok"
exit "$failed"
