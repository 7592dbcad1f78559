#!/usr/bin/env bash
# Builds the RTF reader's libFuzzer target with clang++ (address and undefined-behaviour checks)
# and runs it on a few seeds. Run by hand, from anywhere:
#   tests/shell/common/rich_text/libfuzzer/build_and_run.sh [seconds] [work folder]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../../../../.." && pwd)"
seconds="${1:-300}"
work="${2:-$(mktemp -d)}"
mkdir -p "$work/corpus"

sources=(rtf_codec rtf_code_page rtf_document_sink rtf_interpreter rtf_keywords rtf_picture
         rtf_plain_text_sink rtf_tokenizer rtf_writer run_format selection_formats)
files=("$here/rtf_libfuzzer.cpp")
for s in "${sources[@]}"; do files+=("$root/shell/common/rich_text/$s.cpp"); done

clang++ -std=c++20 -O1 -g -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I"$root" $(pkg-config --cflags Qt6Core Qt6Gui) "${files[@]}" \
    $(pkg-config --libs Qt6Core Qt6Gui) -o "$work/rtf_fuzzer"

# Seeds: the dialects the reader takes, with a real picture.
png_hex="$(printf '\x89PNG\r\n\x1a\n' | xxd -p)0000000d49484452000000020000000208060000007212b6e8000000164944415478da63f8cfc0f09f819101c6"
png_hex+="c0c0f0ff3f00270c03fd2a20dbc40000000049454e44ae426082"
printf '%s' '{\rtf1\ansi\ansicpg936\uc1\deff0{\fonttbl{\f0\fnil\fcharset134 \u23435?\u20307?;}{\f1 Arial;}}{\colortbl;\red255\green0\blue0;}\f0\fs18\pard\qc\b a\b0\cf1\u20013?\tab\line\par}' >"$work/corpus/own"
printf '%s' '{\rtf1\ansi\ansicpg1252{\fonttbl{\f1\fnil\fcharset134 \'"'"'cb\'"'"'ce;}}\f1\'"'"'d6\'"'"'d0{\upr{x}{\*\ud{\u20013?}}}\uc2\u25991\'"'"'ce\'"'"'c4{\field{\*\fldinst HYPERLINK x}{\fldrslt y}}\loch\af0\dbch\af1\afs28 z\cell w\row}' >"$work/corpus/other"
printf '%s' "{\\rtf1{\\*\\shppict{\\pict\\pngblip $png_hex}}{\\nonshppict{\\pict\\wmetafile8 0100}}{\\pict\\pngblip\\bin4 abcd}}" >"$work/corpus/picture"
cat >"$work/rtf.dict" <<'DICT'
"{"
"}"
"\\"
"\\'"
"\\u"
"\\u-"
"\\uc"
"\\bin"
"\\par"
"\\pict"
"\\pngblip"
"\\jpegblip"
"\\*"
"\\shppict"
"\\nonshppict"
"\\fldrslt"
"\\fonttbl"
"\\colortbl"
"\\fcharset"
"\\ansicpg"
"\\upr"
"\\ud"
"\\cell"
"\\row"
"\\dbch"
"\\af"
"\\afs"
DICT

cd "$work"
./rtf_fuzzer -max_total_time="$seconds" -dict=rtf.dict -max_len=4096 -print_final_stats=1 corpus 2>&1 | tail -25
echo "work folder: $work"
