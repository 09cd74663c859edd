#!/usr/bin/env bash
# check-remove-stale-temporaries.sh <remove-stale-temporaries.sh>
# The suite's clean-up of its temporary folder removes what a test that
# ended long ago left there, and leaves what a running test has made.
set -euo pipefail
remove=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/fresh" "$work/stale"
touch "$work/fresh/file" "$work/stale/file" "$work/stale-file"
touch -d '2 hours ago' "$work/stale" "$work/stale-file"

"$remove" "$work" 60
left=$(cd "$work" 2>/dev/null && find . -mindepth 1 | sort | tr '\n' ' ') || left="(not even itself)"
if [ "$left" != "./fresh ./fresh/file " ]; then
  echo "FAIL: after the clean-up the folder holds '$left', not only the fresh folder"
  exit 1
fi
echo "the clean-up removes only what is older than it is told"
