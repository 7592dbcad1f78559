# Sourced by the scripts that check what a picture shows, with ImageMagick. Each expect_… notes a
# failure with what was wanted and what the picture holds, and goes on; shot_verdict ends the
# script with 1 when any check failed. Coordinates are pixels of the picture, colours #RRGGBB.
#   source tests/support/shot_checks.sh
#   expect_size shot.png 941x562
#   expect_pixel shot.png 10 20 '#FFFFFF' "the form's background"
#   expect_saturation shot.png 156x30+320+318 15 "the flowers in colour"
#   shot_verdict

shot_failures=0

shot_fail() {
    echo "${0##*/}: $*" >&2
    shot_failures=$((shot_failures + 1))
}

# shot_pixel <png> <x> <y>: the colour of one pixel as #RRGGBB
shot_pixel() {
    convert "$1" -crop "1x1+$2+$3" +repage -alpha off -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -1
}

# shot_share <png> <WxH+X+Y> <#RRGGBB> [fuzz %]: the per cent (whole number) of the region's pixels
# of that colour (within the fuzz)
shot_share() {
    convert "$1" -crop "$2" +repage -alpha off -fuzz "${4:-0}%" -transparent "$3" -alpha extract \
        -format '%[fx:int(100 * (1 - mean) + 0.5)]' info:
}

# shot_colours <png> [WxH+X+Y]: how many colours the picture (or the region) holds
shot_colours() {
    if [ -n "${2:-}" ]; then
        convert "$1" -crop "$2" +repage -alpha off -format '%k' info:
    else
        convert "$1" -alpha off -format '%k' info:
    fi
}

# shot_saturation <png> <WxH+X+Y>: the mean saturation (HSL, whole per cent) of the region; 0 for
# a region drawn in greys only
shot_saturation() {
    convert "$1" -crop "$2" +repage -alpha off -colorspace HSL -channel G -separate \
        -format '%[fx:int(100 * mean + 0.5)]' info:
}

# expect_size <png> <WxH>
expect_size() {
    local size
    if [ ! -s "$1" ]; then
        shot_fail "$1: no picture"
        return 0
    fi
    size=$(identify -format '%wx%h' "$1")
    [ "$size" = "$2" ] || shot_fail "$1: $size, not $2"
}

# expect_pixel <png> <x> <y> <#RRGGBB> <what>: one pixel of exactly that colour
expect_pixel() {
    local got
    got=$(shot_pixel "$1" "$2" "$3")
    [ "$got" = "$4" ] || shot_fail "$1: $5: ($2, $3) is $got, not $4"
}

# expect_share <png> <WxH+X+Y> <#RRGGBB> <least %> <most %> <what> [fuzz %]: the region holds that
# colour in a share between the two bounds
expect_share() {
    local got
    got=$(shot_share "$1" "$2" "$3" "${7:-0}")
    [ "$got" -ge "$4" ] && [ "$got" -le "$5" ] ||
        shot_fail "$1: $6: $3 covers $got % of $2, not $4-$5 %"
}

# expect_saturation <png> <WxH+X+Y> <least %> <what>: the region is in colour, not greyed
expect_saturation() {
    local got
    got=$(shot_saturation "$1" "$2")
    [ "$got" -ge "$3" ] || shot_fail "$1: $4: mean saturation $got % in $2, less than $3 %"
}

# expect_colours <png> <WxH+X+Y> <least> <what>: the region is no blank (holds that many colours)
expect_colours() {
    local got
    got=$(shot_colours "$1" "$2")
    [ "$got" -ge "$3" ] || shot_fail "$1: $4: $got colours in $2, fewer than $3"
}

shot_verdict() {
    if [ "$shot_failures" -gt 0 ]; then
        echo "${0##*/}: $shot_failures check(s) of the pictures failed" >&2
        exit 1
    fi
}
