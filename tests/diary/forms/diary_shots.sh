#!/usr/bin/env bash
# Pictures of the diary panel in the real main window on a private Xvfb: the viewer with an
# article and its photo, the search bar, the diary's entries and the editor with its format bar;
# checks that the viewer shows the photo (the hill's green), the chosen article highlighted, that
# the search bar adds its controls, and that the editor shows its swatches over an empty page.
# Usage: diary_shots.sh <host> <program folder> <out dir>
set -euo pipefail
host=${1:?host binary}
program_dir=${2:?program folder}
out=${3:?out dir}

work=$(mktemp -d)
xvfb_pid=""
source "$(dirname "$0")/../../support/private_x.sh"
source "$(dirname "$0")/../../support/shot_checks.sh"
trap 'end_private_x "$work"' EXIT
start_private_x "$work" 1024x768x24
use_private_home "$work"
cp -r "$program_dir" "$work/QmOrbel"
"$host" "$work/QmOrbel" "$out"
for f in diary_viewer diary_search_bar diary_entries diary_editor; do
    expect_size "$out/$f.png" 941x562
done
expect_share "$out/diary_viewer.png" 100x20+300+385 '#2F4F3F' 60 100 "the photo's hill in the viewer" 20
expect_pixel "$out/diary_viewer.png" 140 183 '#308CC6' "the chosen article highlighted"
expect_colours "$out/diary_viewer.png" 430x260+268+200 300 "the viewer's text and photo"
viewer_bar=$(shot_colours "$out/diary_viewer.png" 430x30+268+125)
expect_colours "$out/diary_search_bar.png" 430x30+268+125 $((viewer_bar * 2)) "the search bar's controls over the title"
expect_pixel "$out/diary_editor.png" 567 180 '#FF0000' "the format bar's first colour swatch"
expect_pixel "$out/diary_editor.png" 688 180 '#000000' "the format bar's last colour swatch"
expect_pixel "$out/diary_editor.png" 480 330 '#FFFFFF' "the editor's empty page"
shot_verdict
