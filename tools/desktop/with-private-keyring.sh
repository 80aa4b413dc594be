#!/usr/bin/env bash
# Runs a command on a private session bus with a throw-away keyring on it, unlocked with a random
# password, both in a temporary folder removed afterwards: the desktop window's secure store then
# never touches (or prompts for) the user's own keyring. With VUVUZ_KEYRING_DIR set, the keyring and
# its password (a 0600 file) are kept in that folder instead, so a log-in outlives the run. Runs
# the command as is where dbus-run-session or gnome-keyring-daemon is missing (the store then keeps
# its private file). Afterwards the keyring daemon and whatever else the command left running end
# before the folder goes; the command's status is the script's.
set -euo pipefail
if ! command -v dbus-run-session >/dev/null || ! command -v gnome-keyring-daemon >/dev/null; then
  exec "$@"
fi
if [ -z "${VUVUZ_KEYRING_INNER:-}" ]; then
  . "$(cd "$(dirname "$0")" && pwd)/../owned-processes.sh"
  make_owned_work_folder
  VUVUZ_KEYRING_INNER="$work" dbus-run-session -- "$0" "$@"
  exit 0
fi
work=$VUVUZ_KEYRING_INNER
unset VUVUZ_KEYRING_INNER
keep=${VUVUZ_KEYRING_DIR:-}
unset VUVUZ_KEYRING_DIR
keyring_data="$work/data"
password_file=""
if [ -n "$keep" ]; then
  mkdir -p "$keep/data"
  chmod 700 "$keep" "$keep/data"
  keyring_data="$keep/data"
  password_file="$keep/password"
  if [ ! -s "$password_file" ]; then
    (umask 077 && head -c 24 /dev/urandom | base64 >"$password_file")
  fi
fi
mkdir -p "$keyring_data" "$work/run"
chmod 700 "$work/run"
password() { if [ -n "$password_file" ]; then cat "$password_file"; else head -c 24 /dev/urandom | base64; fi; }
# Only the keyring's own folders are private; the application keeps its data root.
password |
  XDG_DATA_HOME="$keyring_data" XDG_RUNTIME_DIR="$work/run" \
    gnome-keyring-daemon --unlock --components=secrets --daemonize >/dev/null
exec "$@"
