#!/usr/bin/env bash
# check-install-deps.sh <tools/install-deps.sh>
# Runs the set-up script as an ordinary user with no terminal, against fake
# dpkg-query, apt-get and sudo on a PATH of their own, so nothing is
# installed: without sudo, or with a sudo that refuses, it names what is
# missing and the line root runs, and fails; with a sudo that lets it, or as
# root, it installs exactly what is missing; with nothing missing it does
# nothing.
set -euo pipefail
script=$1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# The tools the script may use: the real ones it needs, and fakes.
fakes=$work/bin
mkdir "$fakes"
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

# Runs the script with no terminal, as nobody when the test runs as root.
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  as_user=("$(command -v setpriv)" --reuid=nobody --regid=nogroup --clear-groups)
fi
run() { # run <missing packages>; sets output and status
  output=$("${as_user[@]}" setsid -w env -i PATH="$fakes" MISSING="$1" \
    "$script" run 2>&1) && status=0 || status=$?
}
refused() { # refused <case> <reason>: the run failed and said what to do
  local root_line="  su -c 'apt-get update && apt-get install --no-install-recommends g++ fonts-liberation'"
  [ "$status" -eq 1 ] || fail "$1: exit status $status, not 1"
  grep -qF "missing: g++ fonts-liberation" <<<"$output" || fail "$1: does not name what is missing"
  grep -qF "$2" <<<"$output" || fail "$1: does not say '$2'"
  grep -qxF "$root_line" <<<"$output" || fail "$1: does not give the line to run as root"
  if grep -q 'ran apt-get' <<<"$output"; then fail "$1: ran apt-get"; fi
  [ "$failures" -eq 0 ] || printf '%s\n' "$output"
}

run "g++ fonts-liberation"
refused "without sudo" "sudo is not installed"

fake sudo 'echo "sudo: a password is required" >&2; exit 1'
run "g++ fonts-liberation"
refused "with a sudo that wants a password" "sudo does not let"

# A sudo that runs apt-get alone refuses the env that apt-get runs under.
fake sudo '[ "$1" = -n ] && shift; [ "$1" = apt-get ] || exit 1; exec "$@"'
run "g++ fonts-liberation"
refused "with a sudo that allows apt-get alone" "sudo does not let"

fake sudo '[ "$1" = -n ] && shift; exec "$@"'
run "g++ fonts-liberation"
[ "$status" -eq 0 ] || fail "with a sudo that lets it: exit status $status"
grep -qx 'ran apt-get update -qq' <<<"$output" || fail "with sudo: no apt-get update"
grep -qx 'ran apt-get install -y -qq --no-install-recommends g++ fonts-liberation' <<<"$output" ||
  fail "with sudo: did not install exactly what is missing: $output"
if grep -q 'apt-get may ask' <<<"$output"; then fail "with sudo: apt-get runs interactively"; fi

run ""
[ "$status" -eq 0 ] && [ -z "$output" ] || fail "with nothing missing: status $status, output '$output'"

if [ "$failures" -gt 0 ]; then
  exit 1
fi
echo "install-deps.sh installs what is missing through sudo, and without it says what root runs"
