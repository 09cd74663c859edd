#!/usr/bin/env bash
# check-install-deps.sh <tools/install-deps.sh>
# Runs the set-up script as an ordinary user (as root, also as a uid without a
# name), with and without a terminal, against fake dpkg-query, apt-get and
# sudo on a PATH of their own, so nothing is installed: without sudo, or with
# a sudo that refuses or whose password is mistyped, or that lists apt-get as
# allowed but asks for a password to run it, it says why, names what is
# missing and the line root runs, and fails; with a sudo whose rule lets it
# run apt-get, alone or through env, it installs exactly what is missing
# without a question; with nothing missing it does nothing.
set -euo pipefail
script=$1

# As root the script runs as nobody, from a copy in a folder nobody can
# reach whatever the checkout's folder and the umask: under the temporary
# folder where nobody may pass through to it, else under /tmp.
as_user=()
parent=${TMPDIR:-/tmp}
if [ "$(id -u)" -eq 0 ]; then
  as_user=("$(command -v setpriv)" --reuid=nobody --regid=nogroup --clear-groups)
  "${as_user[@]}" test -x "$parent" || parent=/tmp
fi
work=$(mktemp -d -p "$parent")
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
install -m 755 "$script" "$work/install-deps.sh"
script=$work/install-deps.sh
cd "$work" # where the script starts, and nobody may be
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# The tools the script may use: the real ones it needs, and fakes.
fakes=$work/bin
mkdir -m 755 "$fakes"
for tool in bash env grep id; do
  ln -s "$(command -v "$tool")" "$fakes/$tool"
done
fake() { # fake <name> <body>
  printf '#!/bin/sh\n%s\n' "$2" >"$fakes/$1"
  chmod 755 "$fakes/$1"
}
# Every package is installed but those in MISSING.
fake dpkg-query 'for p in $MISSING; do [ "$p" = "$3" ] && exit 1; done; printf "install ok installed"'
fake apt-get '[ "$DEBIAN_FRONTEND" = noninteractive ] || echo "apt-get may ask"; echo "ran apt-get $*"'

# Runs the script as nobody when the test runs as root; with no terminal, or
# on one of its own through script.
user=$(id -un 2>/dev/null) || user=$(id -u)
[ "${#as_user[@]}" -eq 0 ] || user=nobody
run() { # run <missing packages> [sudo rule] [sudo password] [sudo asks]; sets output and status
  local command=(env -i PATH="$fakes" MISSING="$1" SUDO_RULE="${2:-}" SUDO_PASSWORD="${3:-}"
    SUDO_ASKS="${4:-}" "$script" run)
  if [ -n "${on_terminal:-}" ]; then
    # script runs the command through $SHELL, which may be any shell.
    command=(env SHELL=/bin/sh script -qec "${command[*]@Q}" /dev/null)
  fi
  output=$("${as_user[@]}" setsid -w "${command[@]}" </dev/null 2>&1) && status=0 || status=$?
  output=${output//$'\r'/}
}
run_on_terminal() { on_terminal=1 run "$@"; }
refused() { # refused <case> <reason>: the run failed and said what to do
  local root_line="  su -c 'apt-get update && apt-get install --no-install-recommends g++ fonts-liberation'"
  [ "$status" -eq 1 ] || fail "$1: exit status $status, not 1"
  grep -qF "missing: g++ fonts-liberation" <<<"$output" || fail "$1: does not name what is missing"
  grep -qF "$2" <<<"$output" || fail "$1: does not say '$2'"
  grep -qxF "$root_line" <<<"$output" || fail "$1: does not give the line to run as root"
  if grep -q 'ran apt-get' <<<"$output"; then fail "$1: ran apt-get"; fi
  [ "$failures" -eq 0 ] || printf '%s\n' "$output"
}
installed() { # installed <case> <how>: apt-get ran as asked, with nothing to ask
  local install='install -y -qq --no-install-recommends -o Dpkg::Options::=--force-confdef'
  install+=' -o Dpkg::Options::=--force-confold g++ fonts-liberation'
  [ "$status" -eq 0 ] || fail "$1: exit status $status"
  grep -qx 'ran apt-get update -qq' <<<"$output" || fail "$1: no apt-get update"
  grep -qxF "ran apt-get $install" <<<"$output" || fail "$1: did not install exactly what is missing"
  if [ "$2" = "through env" ] && grep -q 'apt-get may ask' <<<"$output"; then
    fail "$1: debconf may ask"
  fi
  [ "$failures" -eq 0 ] || printf '%s\n' "$output"
}

run "g++ fonts-liberation"
refused "without sudo" "sudo is not installed"

# A sudo whose rule allows the commands that match the grep -E pattern
# SUDO_RULE (none when it is empty); with SUDO_PASSWORD=mistyped it needs a
# password, and the user mistypes it. It lists the commands that match the
# pattern SUDO_ASKS as allowed without a password, as sudo does when another
# rule needs none, but asks for one to run them.
fake sudo 'ask=1 list="" verify=""
while :; do
  case $1 in -n) ask="" ;; -l) list=1 ;; -v) verify=1 ;; *) break ;; esac
  shift
done
if [ -z "$SUDO_RULE" ]; then echo "Sorry, user may not run sudo" >&2; exit 1; fi
if [ -n "$SUDO_PASSWORD" ]; then
  if [ -n "$ask" ]; then echo "sudo: 3 incorrect password attempts" >&2; else echo "sudo: a password is required" >&2; fi
  exit 1
fi
[ -z "$verify" ] || exit 0
printf "%s\n" "$*" | grep -qE "$SUDO_RULE" || { echo "Sorry, not allowed to run $*" >&2; exit 1; }
[ -z "$list" ] || exit 0
if [ -z "$ask" ] && [ -n "$SUDO_ASKS" ] && printf "%s\n" "$*" | grep -qE "$SUDO_ASKS"; then
  echo "sudo: a password is required" >&2
  exit 1
fi
exec "$@"'

run "g++ fonts-liberation" . mistyped
refused "with a sudo that wants a password and no terminal" \
  "sudo does not let $user run 'apt-get update -qq' without a password"

run_on_terminal "g++ fonts-liberation" . mistyped
refused "with a mistyped password" "sudo did not accept $user's password"

run_on_terminal "g++ fonts-liberation" ""
refused "with a sudo that allows nothing" "sudo does not let $user run 'apt-get update -qq'."

run "g++ fonts-liberation" '^apt-get '
installed "with a sudo that allows apt-get alone" "alone"

run "g++ fonts-liberation" . "" '^env '
installed "with a sudo that allows all with a password and apt-get alone without" "alone"

run "g++ fonts-liberation" . "" .
refused "with a sudo that lists apt-get as allowed but asks for a password to run it" \
  "sudo does not let $user run 'apt-get update -qq' without a password"

run "g++ fonts-liberation" .
installed "with a sudo that allows all" "through env"

# As root, also as a user that has a uid but no name, as docker run -u gives.
unnamed=54321
if [ "$(id -u)" -eq 0 ] && ! getent passwd "$unnamed" >/dev/null; then
  as_user=("$(command -v setpriv)" --reuid="$unnamed" --regid="$unnamed" --clear-groups)
  run "g++ fonts-liberation" ""
  refused "as a user without a name" "sudo does not let $unnamed run 'apt-get update -qq' without a password"
  as_user=("$(command -v setpriv)" --reuid=nobody --regid=nogroup --clear-groups)
fi

run ""
[ "$status" -eq 0 ] && [ -z "$output" ] || fail "with nothing missing: status $status, output '$output'"

if [ "$failures" -gt 0 ]; then
  exit 1
fi
echo "install-deps.sh installs what is missing through sudo, and where sudo cannot says why and what root runs"
