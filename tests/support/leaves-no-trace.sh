#!/usr/bin/env bash
# leaves-no-trace.sh <program> [arguments...]
# Runs a test program from an empty working folder, with an empty home, a
# temporary folder of its own and no XDG variables, and fails, naming what
# is left, when the program leaves anything in any of them.
set -uo pipefail
program=$1
shift
case $program in */*) program=$(realpath "$program") ;; esac
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/home" "$work/cwd"
# The unreadable-file tests, run as root, hand a folder to nobody: made
# here, in sight, where the folders above let nobody through (else in /tmp).
mkdir -m 755 "$work/tmp"
chmod 755 "$work"

for name in $(compgen -e); do
  case $name in XDG_*) unset "$name" ;; esac
done
(cd "$work/cwd" && HOME=$work/home TMPDIR=$work/tmp exec "$program" "$@")
status=$?

left=$(cd "$work" && find home cwd tmp -mindepth 1 | sort)
if [ -n "$left" ]; then
  echo "FAIL: $(basename "$program") left behind (home: the home folder, cwd: the working folder, tmp: the temporary folder):"
  echo "$left"
  exit 1
fi
exit "$status"
