#!/usr/bin/env bash
# Measures the program's start-up under a real X server (Xvfb): the time from
# exec to the first painted frame of the splash, the peak resident memory
# with the start menu shown, and the CPU used while the board idles.
# Run after `make test` (it uses build/release).
set -euo pipefail
cd "$(dirname "$0")/.."
probe=${PROBE:-build/release/bench/app/startup_probe}
[ -x "$probe" ] || { echo "build first: make test" >&2; exit 1; }

config=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$config"' EXIT
exec 3< <(Xvfb -displayfd 1 -screen 0 1920x1080x24 -nolisten tcp 2>/dev/null)
read -r display <&3
xvfb=$!
export DISPLAY=":$display" XDG_CONFIG_HOME="$config" XDG_RUNTIME_DIR="$config" SDL_AUDIODRIVER=none
"$probe" splash >/dev/null  # warm the file cache

runs=${RUNS:-10}
paints=()
for _ in $(seq "$runs"); do
  rm -rf "$config"/*
  start=$(date +%s%N)
  out=$("$probe" splash)
  paint=$(sed -n 's/^first_paint_ns=//p' <<<"$out")
  paints+=($(((paint - start) / 1000000)))
  rss=$(sed -n 's/^peak_rss_kb=//p' <<<"$out")
done
sorted=$(printf '%s\n' "${paints[@]}" | sort -n)
echo "first frame (ms), $runs runs: min $(head -1 <<<"$sorted"), median $(sed -n "$(((runs + 1) / 2))p" <<<"$sorted"), max $(tail -1 <<<"$sorted")"
echo "peak resident memory with the menu shown: $((rss / 1024)) MB"
"$probe" idle | sed -n 's/^idle_cpu_percent=/idle CPU with the board open (%): /p'
