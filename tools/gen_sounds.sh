#!/usr/bin/env bash
# Makes the program's sound files into the program folder given as $1:
#   sound/spin/*.wav    the spoken-time pieces, spoken by espeak-ng's Mandarin voice
#   Sound/*             the alarm sounds, synthesised with sox
#   sound/Leisure/*.wav the game sounds, synthesised with sox
# Needs no sound card: everything is written to files. All files are 16-bit mono WAV, 22050 Hz.
set -euo pipefail

out=${1:?usage: gen_sounds.sh PROGRAM_DIR}
for tool in espeak-ng sox; do
    command -v "$tool" >/dev/null || { echo "gen_sounds.sh: $tool is missing (apt-get install $tool)" >&2; exit 1; }
done
spin="$out/sound/spin"
alarm="$out/Sound"
leisure="$out/sound/Leisure"
mkdir -p "$spin" "$alarm" "$leisure"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fmt=(-r 22050 -c 1 -b 16)

# --- spoken-time pieces -------------------------------------------------------------------
# Written in pinyin with tone numbers: the voice cmn-latn-pinyin reads them as Mandarin
# (the plain cmn voice reads parts of a Chinese text as English).
declare -A words=(
    [t]="xian4 zai4 shi2 jian1"
    [taa]="ling2 chen2"
    [ta]="shang4 wu3"
    [tp]="xia4 wu3"
    [tpp]="wan3 shang4"
    [d]="dian3"
    [m]="fen1"
    [0]="ling2" [1]="yi1" [2]="er4" [3]="san1" [4]="si4" [5]="wu3" [6]="liu4"
    [7]="qi1" [8]="ba1" [9]="jiu3" [10]="shi2" [11]="shi2 yi1" [12]="shi2 er4"
    [20]="er4 shi2" [30]="san1 shi2" [40]="si4 shi2" [50]="wu3 shi2"
    [02]="liang3"
)

speak() { # base name, text
    espeak-ng -v cmn-latn-pinyin -s 150 -a 160 -w "$work/$1.raw.wav" "$2"
    # Trim the leading and trailing silence, then leave a short breath after the word.
    sox "$work/$1.raw.wav" "${fmt[@]}" "$spin/$1.wav" \
        silence 1 0.02 0.5% reverse silence 1 0.02 0.5% reverse pad 0.02 0.06
}

for base in "${!words[@]}"; do
    speak "$base" "${words[$base]}" &
done

# --- alarm sounds -------------------------------------------------------------------------
# An electric school bell: a bright metal tone struck some twenty times a second, for two seconds.
sox -n "${fmt[@]}" "$alarm/SCHOOLBE.WAV" \
    synth 2.2 sine 1250 sine mix 3140 sine mix 2470 tremolo 19 95 fade q 0.01 2.2 0.25 gain -n -3 &

# A cuckoo: "cu-ckoo", twice, a major third apart, soft flute-like notes.
(
    sox -n "${fmt[@]}" "$work/cu.wav" synth 0.22 sine 740 sine mix 1480 fade h 0.03 0.22 0.08 gain -n -20
    sox -n "${fmt[@]}" "$work/ckoo.wav" synth 0.42 sine 587 sine mix 1174 fade h 0.03 0.42 0.25 gain -n -20
    sox -n "${fmt[@]}" "$work/gap.wav" trim 0 0.08
    sox -n "${fmt[@]}" "$work/rest.wav" trim 0 0.45
    sox "$work/cu.wav" "$work/gap.wav" "$work/ckoo.wav" "$work/rest.wav" \
        "$work/cu.wav" "$work/gap.wav" "$work/ckoo.wav" "$alarm/Cuckoo.wav" gain -n -3
) &

# A chime: three bell strokes descending (E5 C5 G4), each ringing out.
(
    i=0
    for f in 659 523 392; do
        sox -n "${fmt[@]}" "$work/chime$i.wav" \
            synth 1.1 sine "$f" sine mix "$(( f * 276 / 100 ))" sine mix "$(( f * 2 ))" fade l 0.005 1.1 1.05 gain -n -12
        i=$((i + 1))
    done
    sox "$work/chime0.wav" "$work/chime1.wav" "$work/chime2.wav" "$alarm/Chime.wav" gain -n -3
) &

# --- game sounds --------------------------------------------------------------------------
tone() { # file, length, synth arguments...
    local file=$1 len=$2
    shift 2
    sox -n "${fmt[@]}" "$file" synth "$len" "$@"
}
(
    # V01 a move: a short wooden click.
    tone "$leisure/V01.wav" 0.06 square 1400 fade q 0.002 0.06 0.05 gain -n -6
    # V02 lost on time: a falling "wah-wah".
    tone "$leisure/V02.wav" 0.9 sawtooth 392-196 fade q 0.02 0.9 0.3 lowpass 1200 gain -n -6
    # V03 a slow solve: two plain notes.
    tone "$work/v3a.wav" 0.2 sine 523 fade q 0.01 0.2 0.05 gain -n -9
    tone "$work/v3b.wav" 0.35 sine 587 fade q 0.01 0.35 0.2 gain -n -9
    sox "$work/v3a.wav" "$work/v3b.wav" "$leisure/V03.wav"
    # V04 a good solve or a cleared level: a rising arpeggio C E G C.
    for n in 523 659 784 1046; do
        tone "$work/v4_$n.wav" 0.16 sine "$n" sine mix "$(( n * 2 ))" fade q 0.005 0.16 0.06 gain -n -9
    done
    sox "$work/v4_523.wav" "$work/v4_659.wav" "$work/v4_784.wav" "$work/v4_1046.wav" "$leisure/V04.wav" pad 0 0.2
    # V05 a push: a low thud.
    tone "$leisure/V05.wav" 0.15 sine 110-60 fade q 0.003 0.15 0.12 gain -n -4
) &
(
    # V06-V08 the wheel's spin: ticks, fast, then slower, then slowest.
    tick="$work/tick.wav"
    tone "$tick" 0.02 square 2200 fade q 0.001 0.02 0.015 gain -n -9
    make_ticks() { # file, gap between ticks, count
        local file=$1 gap=$2 count=$3 parts=()
        sox -n "${fmt[@]}" "$work/gap_$gap.wav" trim 0 "$gap"
        for ((k = 0; k < count; k++)); do parts+=("$tick" "$work/gap_$gap.wav"); done
        sox "${parts[@]}" "$file"
    }
    make_ticks "$leisure/V06.wav" 0.05 16
    make_ticks "$leisure/V07.wav" 0.10 9
    make_ticks "$leisure/V08.wav" 0.18 6
    # V09 a turned card: a soft swish.
    sox -n "${fmt[@]}" "$leisure/V09.wav" synth 0.18 pinknoise fade q 0.02 0.18 0.12 bandpass 3000 1500h gain -n -9
) &
(
    # V10, V11 the roulette's spin music: two short tunes.
    tune() { # file, notes...
        local file=$1 parts=() n
        shift
        for n in "$@"; do
            tone "$work/n_${n}_$(basename "$file")" 0.14 triangle "$n" fade q 0.005 0.14 0.04 gain -n -10
            parts+=("$work/n_${n}_$(basename "$file")")
        done
        sox "${parts[@]}" "$file"
    }
    tune "$leisure/V10.wav" 523 659 784 659 523 659 784 1046
    tune "$leisure/V11.wav" 392 494 587 784 587 494 392 587 784 988
    # V12 the wheel or the roulette stops: one bell stroke.
    tone "$leisure/V12.wav" 0.8 sine 880 sine mix 2428 fade l 0.005 0.8 0.75 gain -n -6
) &

fail=0
for job in $(jobs -p); do
    wait "$job" || fail=1
done
exit $fail
