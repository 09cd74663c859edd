#!/usr/bin/env bash
# Makes the game's six sounds from nothing but synthesis, so they are ours.
# Needs sox, lame and python3 (Debian: sox, lame, python3); the build does not
# run this script, it only embeds the files it wrote.
#
#   101 warning.wav   two-tone alert          MPEG layer-3 in WAVE, 160 kbit/s
#   102 start.wav     bright rising chime     MPEG layer-3 in WAVE, 160 kbit/s
#   103 death.wav     falling tone            16-bit PCM
#   104 miss.wav      dull low "bonk"         16-bit PCM
#   105 saved.wav     short fanfare           16-bit PCM
#   106 found.wav     soft blip               MPEG layer-3 in WAVE, 160 kbit/s
#
# Every file is stereo at 44100 Hz. Run it again to remake them; the output is
# the same on every run (sox -R fixes the noise seed, dithering is off).
set -euo pipefail

out_dir="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# sox with a repeatable seed and no dither; the parts are mono 16-bit 44.1 kHz.
synth() {
  local file=$1
  shift
  sox -R -D -r 44100 -c 1 -n -b 16 "$work/$file" "$@"
}

# One note: <file> <length> <wave> <note> <fade-out> [extra effects...]
note() {
  local file=$1 len=$2 wave=$3 pitch=$4 fade=$5
  shift 5
  synth "$file" synth "$len" "$wave" "$pitch" gain -6 "$@" fade q 0.004 "$len" "$fade"
}

# Mixes mono parts, cuts them to an exact length, makes stereo and sets the
# level (two steps: normalising reads the audio twice, padding must come first;
# -V1 hides pad's note that a part already long enough needed no padding).
finish() {
  local out=$1 len=$2
  shift 2
  local inputs=()
  for f in "$@"; do inputs+=("$work/$f"); done
  local mix=()
  if [ ${#inputs[@]} -gt 1 ]; then mix=(-m); fi
  sox -V1 -R -D "${mix[@]}" "${inputs[@]}" -e floating-point -b 32 "$work/mix.wav" \
    pad 0 "$len" trim 0 "$len"
  sox -R -D "$work/mix.wav" -r 44100 -c 2 -b 16 "$out" gain -n -3 fade t 0 "$len" 0.01
}

# Delays a part so that it starts at <seconds> into the sound.
delayed() {
  local file=$1 start=$2
  sox -R -D "$work/$file" "$work/d-$file" pad "$start"
  echo "d-$file"
}

# --- 103 death: a falling tone, from an alarmed high note down to a growl.
synth death-a.wav synth 0.90 triangle 660-82 fade q 0.01 0.90 0.35
synth death-b.wav synth 0.90 sawtooth 330-41 gain -6 lowpass 900 vol 0.7 fade q 0.01 0.90 0.35
finish "$out_dir/death.wav" 0.90 death-a.wav death-b.wav

# --- 104 miss: a dull low bonk, a fast pitch drop with a soft thump of noise.
synth miss-a.wav synth 0.53 sine 190/70 fade l 0.002 0.53 0.50
synth miss-b.wav synth 0.08 brownnoise gain -6 lowpass 300 fade q 0.001 0.08 0.07
finish "$out_dir/miss.wav" 0.53 miss-a.wav miss-b.wav

# --- 105 saved: a short fanfare, G4 C5 E5 G5 E5 and a held C major chord.
parts=()
at=0
for step in "G4 0.13" "C5 0.13" "E5 0.13" "G5 0.26" "E5 0.13"; do
  set -- $step
  note "fan-$1-$at.wav" "$2" sawtooth "$1" 0.06 lowpass 2600
  parts+=("$(delayed "fan-$1-$at.wav" "$at")")
  at=$(python3 -c "print(round($at + $2, 2))")
done
for pitch in C5 E5 G5 C6; do
  note "chord-$pitch.wav" 0.84 sawtooth "$pitch" 0.70 lowpass 2600 vol 0.6
  parts+=("$(delayed "chord-$pitch.wav" "$at")")
done
finish "$out_dir/saved.wav" 1.62 "${parts[@]}"

# --- 101 warning: a two-tone alert, high and low four times.
parts=()
for i in 0 1 2 3; do
  start=$(python3 -c "print(round($i * 0.32, 2))")
  note "warn-hi-$i.wav" 0.15 square 988 0.02 lowpass 2400
  note "warn-lo-$i.wav" 0.15 square 740 0.02 lowpass 2400
  parts+=("$(delayed "warn-hi-$i.wav" "$start")")
  parts+=("$(delayed "warn-lo-$i.wav" "$(python3 -c "print(round($start + 0.16, 2))")")")
done
finish "$work/warning.pcm.wav" 1.30 "${parts[@]}"

# --- 102 round start: a bright rising chime, C6 E6 G6 C7 ringing out.
parts=()
at=0
for step in "1046.5 C6" "1318.5 E6" "1568.0 G6" "2093.0 C7"; do
  set -- $step
  remaining=$(python3 -c "print(round(1.10 - $at, 2))")
  # A bell: the note and a quieter partial 2.76 times above it that fades sooner.
  synth "bell-$2.wav" synth "$remaining" sine "$1" \
    fade l 0.003 "$remaining" "$(python3 -c "print(round($remaining - 0.01, 2))")"
  synth "bell-$2-partial.wav" synth "$remaining" sine "$(python3 -c "print(round($1 * 2.76, 1))")" \
    vol 0.3 fade l 0.003 "$remaining" "$(python3 -c "print(round(($remaining - 0.01) / 2, 2))")"
  parts+=("$(delayed "bell-$2.wav" "$at")" "$(delayed "bell-$2-partial.wav" "$at")")
  at=$(python3 -c "print(round($at + 0.09, 2))")
done
finish "$work/start.pcm.wav" 1.10 "${parts[@]}"

# --- 106 letter found: a soft blip, a short upward flick of a pure tone with a
# small room echo that dies away.
synth found-a.wav synth 0.12 sine 1175/1760 fade q 0.004 0.12 0.10 pad 0 0.68 reverb 30 50 40
finish "$work/found.pcm.wav" 0.80 found-a.wav

# Encodes a PCM WAV as constant 160 kbit/s MPEG layer-3 and wraps the frames
# in a WAVE file: an MPEGLAYER3WAVEFORMAT "fmt " chunk (tag 0x0055), a "fact"
# chunk with the sample count and the frames as "data". The first frame is
# LAME's info frame, which lets a gapless decoder drop the encoder's padding.
wrap_mp3() {
  local pcm=$1 out=$2
  lame --quiet --cbr -b 160 -q 2 "$pcm" "$work/tmp.mp3"
  python3 - "$pcm" "$work/tmp.mp3" "$out" <<'PY'
import struct, sys, wave

pcm, mp3, out = sys.argv[1:]
with wave.open(pcm, "rb") as w:
    channels, rate, frames = w.getnchannels(), w.getframerate(), w.getnframes()
data = open(mp3, "rb").read()
bitrate = 160000

fmt = struct.pack(
    "<HHIIHHHHIHHH",
    0x0055,                      # WAVE_FORMAT_MPEGLAYER3
    channels,
    rate,
    bitrate // 8,                # average bytes per second
    1,                           # block align
    0,                           # bits per sample
    12,                          # size of the extension below
    1,                           # MPEGLAYER3_ID_MPEG
    2,                           # MPEGLAYER3_FLAG_PADDING_OFF
    144 * bitrate // rate,       # block size: one frame without padding
    1,                           # frames per block
    1105,                        # codec delay in samples (LAME's default)
)
fact = struct.pack("<I", frames)

def chunk(tag, body):
    pad = b"\0" if len(body) % 2 else b""
    return tag + struct.pack("<I", len(body)) + body + pad

body = b"WAVE" + chunk(b"fmt ", fmt) + chunk(b"fact", fact) + chunk(b"data", data)
with open(out, "wb") as f:
    f.write(b"RIFF" + struct.pack("<I", len(body)) + body)
PY
}

wrap_mp3 "$work/warning.pcm.wav" "$out_dir/warning.wav"
wrap_mp3 "$work/start.pcm.wav" "$out_dir/start.wav"
wrap_mp3 "$work/found.pcm.wav" "$out_dir/found.wav"
