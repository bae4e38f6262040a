#!/usr/bin/env bash
# Makes the MP3 files the decoder tests read, with sox and lame, and mpg123's decoding of
# each as the reference: DIR/NAME.mp3, DIR/NAME.pcm (16-bit little-endian, interleaved)
# and DIR/expect.txt with "NAME samples rate channels" as mpg123 reports them.
#   make-media.sh DIR
set -euo pipefail
dir=${1:?usage: make-media.sh DIR}
stamp=$(sha1sum "${BASH_SOURCE[0]}" | cut -c1-12)
mkdir -p "$dir"
cd "$dir"
if [ -f expect.txt ] && [ "$(cat stamp 2>/dev/null)" = "$stamp" ]; then exit 0; fi
rm -f ./*.mp3 ./*.wav ./*.pcm expect.txt stamp

for tool in sox lame mpg123; do
  command -v "$tool" >/dev/null || { echo "make-media: $tool is missing (scripts/setup.sh installs it)" >&2; exit 1; }
done

# wav NAME RATE CHANNELS SECONDS SYNTH...: a source signal
wav() { local name=$1 rate=$2 ch=$3 secs=$4; shift 4; sox -q -n -r "$rate" -c "$ch" -b 16 "$name.wav" synth "$secs" "$@"; }
enc() { local name=$1 src=$2; shift 2; lame --quiet --nohist --noreplaygain "$@" "$src.wav" "$name.mp3"; }

wav tone44 44100 2 3 sine 440 sine 660 vol 0.5
wav tone44b 44100 2 2.99 sine 300 sine 500 vol 0.5
wav tone48 48000 2 2 sine 1000 vol 0.5
wav tone32m 32000 1 2 sine 523 vol 0.5
wav tone22 22050 2 2.5 sine 440 sine 880 vol 0.5
wav tone24 24000 2 2 sine 700 vol 0.5
wav tone16m 16000 1 2 sine 330 vol 0.5
wav tone12 12000 2 2 sine 400 vol 0.5
wav tone11m 11025 1 2 sine 350 vol 0.5
wav tone8m 8000 1 2 sine 250 vol 0.5
wav long44 44100 2 8 sine 440 vol 0.4
# Quiet at first, loud later: the first frame's bitrate says nothing about the rest.
sox -q -n -r 44100 -c 2 -b 16 quiet.wav synth 1 sine 440 vol 0.001
sox -q -n -r 44100 -c 2 -b 16 loud.wav synth 4.5 whitenoise vol 0.5
sox -q quiet.wav loud.wav rising.wav
rm quiet.wav loud.wav

enc cbr128 tone44 -b 128                             # MPEG-1, CBR, Info frame with LAME delay/padding
enc cbr128b tone44b -b 128                           # 2.99 s: the length rounds down to 2
enc notag tone44 -b 128 -t                           # no Info frame: the length comes from counting
enc vbr rising -V 2                                  # Xing frame, VBR
enc vbrnotag rising -V 2 -t                          # VBR without a Xing frame
enc cbr320 tone48 -b 320                             # MPEG-1, 48 kHz, the highest bitrate
enc mono32 tone32m -b 64 -m m                        # MPEG-1, 32 kHz, mono
enc lowest32 tone32m -b 32 -m m --resample 32        # MPEG-1, the lowest bitrate
enc mpeg2_22 tone22 -b 64                            # MPEG-2
enc mpeg2_24 tone24 -V 4                             # MPEG-2, VBR
enc mpeg2_16m tone16m -b 8 -m m --resample 16        # MPEG-2, the lowest bitrate, mono
enc mpeg2_160 tone24 -b 160                          # MPEG-2, the highest bitrate
enc mpeg25_12 tone12 -b 32                           # MPEG-2.5
enc mpeg25_11m tone11m -b 16 -m m                    # MPEG-2.5, mono
enc mpeg25_8m tone8m -b 8 -m m                       # MPEG-2.5, 8 kHz
enc long long44 -b 64 --resample 44.1                # 8 s, for playback that is interrupted
enc v1title tone44 -b 128 --id3v1-only --tt "V1 Title" --ta "V1 Artist"
enc v2title tone44 -b 128 --id3v2-only --id3v2-latin1 --tt "Hello World" --ta "Someone"
enc part22m tone16m -b 32 -m m -t --resample 22.05
enc part44 tone44 -b 128 -t
cat part44.mp3 part22m.mp3 > fmtchange.mp3 # a change of format ends the track
cp tone44.wav wav.mp3                     # a WAV file renamed

for f in *.mp3; do
  name=${f%.mp3}
  [ "$name" = wav ] && continue
  mpg123 -q -s "$f" >"$name.pcm" 2>/dev/null
  # "MPEG 1.0 L III cbr128 44100 j-s": the format of the first frame
  read -r rate mode < <(mpg123 -t -v "$f" 2>&1 | awk '/^MPEG [0-9.]+ L III/{print $6, $7; exit}')
  ch=2; [ "$mode" = mono ] && ch=1
  bytes=$(stat -c %s "$name.pcm")
  echo "$name $((bytes / 2 / ch)) $rate $ch" >>expect.txt
done
rm -f ./*.wav
echo "$stamp" >stamp
