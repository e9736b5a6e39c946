# shellcheck shell=bash
# Screenshots and what they show: pixels, the balls in the slots and the
# palette, the draw button.

# shot_until FILE SECONDS COMMAND [ARGS...]: takes screenshots into FILE until
# `COMMAND ARGS... FILE` succeeds on one; fails (status 1) when none did
# within SECONDS. FILE then holds the last screenshot, for the message.
shot_until()
{
    local file=$1 timeout=$2
    shift 2
    await "$timeout" _shot_then "$file" "$@"
}

_shot_then()
{
    local file=$1
    shift
    screenshot "$file"
    "$@" "$file"
}

# screenshot FILE: the whole screen as a picture.
screenshot()
{
    import -window root "$1" 2>/dev/null || fail "screenshot into $1 failed"
}

# pixel X Y FILE: the colour at X,Y as "R,G,B" in decimal 0..255.
pixel()
{
    pixels "$3" "$1" "$2"
}

# pixels SHOT X Y [X Y ...]: the colours at those points as "R,G,B", one a
# line, read by one process.
pixels()
{
    local shot=$1 format=""
    shift
    while [ $# -ge 2 ]; do
        format+="%[fx:int(255*p{$1,$2}.r+0.5)],%[fx:int(255*p{$1,$2}.g+0.5)],%[fx:int(255*p{$1,$2}.b+0.5)]\n"
        shift 2
    done
    convert "$shot" -format "$format" info: 2>/dev/null
}

# region_hash SHOT X Y WIDTH HEIGHT: a hash of the pixels of that part of SHOT,
# to tell whether it looks as it did.
region_hash()
{
    convert "$1" -crop "$4x$5+$2+$3" +repage -alpha off -format '%#' info: 2>/dev/null
}

# load_ball_tiles: the built-in balls as they look on screen, each tile of
# assets/balls.png drawn onto white, known by the hash of its pixels, for
# ball_at and balls_at. Call once before them.
declare -gA E2E_BALL_OF_HASH=()
load_ball_tiles()
{
    local balls="$E2E_LIB_DIR/../../assets/balls.png" hashes i=0 hash
    hashes=$(convert "$balls" -crop 38x38 +repage -background white -alpha remove -alpha off \
        -format '%#\n' info: 2>/dev/null) || fail "could not cut the balls out of $balls"
    E2E_BALL_OF_HASH=()
    for hash in $hashes; do
        E2E_BALL_OF_HASH[$hash]=$i
        i=$((i + 1))
    done
    [ "$i" -eq 44 ] && [ "${#E2E_BALL_OF_HASH[@]}" -eq 44 ] || fail "expected 44 distinct balls in $balls, found $i"
}

# balls_at SHOT X Y [X Y ...]: the numbers of the balls whose 38 x 38 pictures
# have their top-left corners at those points (0 for the blank ball, "?" for
# none), space-separated, read by one process. Needs load_ball_tiles.
balls_at()
{
    local shot=$1 crops=() hash out=()
    shift
    while [ $# -ge 2 ]; do
        crops+=("(" -clone 0 -crop "38x38+$1+$2" +repage ")")
        shift 2
    done
    for hash in $(convert "$shot" -alpha off "${crops[@]}" -delete 0 -format '%#\n' info: 2>/dev/null); do
        out+=("${E2E_BALL_OF_HASH[$hash]:-?}")
    done
    echo "${out[*]}"
}

# ball_at SHOT X Y: the number of the ball whose 38 x 38 picture has its
# top-left corner at X,Y (0 for the blank ball), or "?". Needs load_ball_tiles.
ball_at()
{
    local n
    n=$(balls_at "$1" "$2" "$3")
    echo "${n:-?}"
}

# The main window's slots, for tests that look at them: SLOT_LEFTS and
# SLOT_TOP come from shared.sh; X and Y are the main window's client corner
# (window_geometry).

# slot_ball SHOT SLOT: the number shown in slot 1..6. Needs load_ball_tiles.
slot_ball()
{
    ball_at "$1" $((X + SLOT_LEFTS[$2 - 1])) $((Y + SLOT_TOP))
}

# slot_balls SHOT: the six numbers shown in the slots, space-separated.
slot_balls()
{
    local s points=()
    for s in 0 1 2 3 4 5; do points+=($((X + SLOT_LEFTS[s])) $((Y + SLOT_TOP))); done
    balls_at "$1" "${points[@]}"
}

# slot_shows SLOT N SHOT: slot 1..6 shows ball N (0 for the blank ball).
slot_shows()
{
    [ "$(slot_ball "$3" "$1")" = "$2" ]
}

# slots_drawn SHOT: the slots show six numbered balls.
slots_drawn()
{
    [[ " $(slot_balls "$1") " =~ ^(\ ([1-9]|[1-3][0-9]|4[0-3])){6}\ $ ]]
}

# slots_drawn_other PICK SHOT: the slots show six numbered balls, not PICK.
slots_drawn_other()
{
    slots_drawn "$2" && [ "$(slot_balls "$2")" != "$1" ]
}

# slots_numbered SHOT: some slot shows a numbered ball: a draw runs or has
# run. A slot under the mascot shows none.
slots_numbered()
{
    [[ " $(slot_balls "$1") " =~ \ ([1-9]|[1-3][0-9]|4[0-3])\  ]]
}

# slots_blank SHOT: the six slots show the blank ball.
slots_blank()
{
    [ "$(slot_balls "$1")" = "0 0 0 0 0 0" ]
}

# draw_button SHOT: a hash of how "当てるでぇー" looks; with the pointer
# elsewhere it looks the same whenever no drawing runs.
draw_button()
{
    region_hash "$1" $((X + 17)) $((Y + 120)) 194 25
}

# draw_button_is HASH SHOT: "当てるでぇー" looks as HASH says. A drawing gives
# the button back last, after its closing remark.
draw_button_is()
{
    [ "$(draw_button "$2")" = "$1" ]
}

# draw_button_is_not HASH SHOT: "当てるでぇー" no longer looks as HASH says.
draw_button_is_not()
{
    [ "$(draw_button "$2")" != "$1" ]
}

# program_caught_up: the program has handled everything sent to it before:
# the idle draw button, hovered now, is drawn hovered, then plain again once
# the pointer is aside. An absence check waits for this, not for a time.
# Needs X Y of the main window (window_geometry), its button uncovered.
program_caught_up()
{
    local shot="$E2E_TMP/caught-up.png" plain
    pointer_aside
    screenshot "$shot"
    plain=$(draw_button "$shot")
    xdotool mousemove --sync $((X + 114)) $((Y + 132))
    shot_until "$shot" 10 draw_button_is_not "$plain" || return 1
    pointer_aside
    shot_until "$shot" 10 draw_button_is "$plain"
}

# pointer_aside: the pointer over the main window's bare top right corner,
# off every control.
pointer_aside()
{
    xdotool mousemove --sync $((X + 360)) $((Y + 10))
}

# slot_frame SHOT SLOT: "navy" when the 2-pixel square around the slot's ball
# is navy at the middle of each side, "none" when none of it is.
slot_frame()
{
    local left=$((X + SLOT_LEFTS[$2 - 1] - 2)) top=$((Y + SLOT_TOP - 2)) navy
    navy=$(pixels "$1" $((left + 21)) "$top" $((left + 21)) $((top + 41)) "$left" $((top + 21)) $((left + 41)) $((top + 21)) |
        grep -c '^0,0,128$')
    case $navy in 4) echo navy ;; 0) echo none ;; *) echo mixed ;; esac
}

# palette_place: screen X Y of the palette's corner, as the X server has it;
# it stands beside the main window, wherever the screen lets it.
palette_place()
{
    local id X="" Y="" WIDTH HEIGHT
    id=$(wait_for_window "$E2E_PALETTE_TITLE") || fail "no palette on the screen"
    eval "$(window_geometry "$id")"
    echo "$X $Y"
}

# palette_ball_corner N: screen X Y of ball N's top-left corner in the palette.
palette_ball_corner()
{
    local n=$1 row=$((($1 - 1) % 10)) px py
    read -r px py <<<"$(palette_place)"
    echo "$((px + 8 + 48 * ((n - 1) / 10))) $((py + (row < 5 ? 8 : 20) + 48 * row))"
}

# ring_of SHOT N: "selected" when the palette's ball N has the navy ring just
# around it, "focused" when it has the white dashed ring further out, "both"
# or "none".
ring_of()
{
    local x y navy=0 white i points=() colours
    read -r x y <<<"$(palette_ball_corner "$2")"
    for i in $(seq 0 4 47); do points+=($((x - 5)) $((y - 5 + i))); done
    mapfile -t colours < <(pixels "$1" $((x - 1)) $((y + 19)) $((x + 38)) $((y + 19)) "${points[@]}")
    [ "${colours[0]}" = 0,0,128 ] && [ "${colours[1]}" = 0,0,128 ] && navy=1
    white=$(printf '%s\n' "${colours[@]:2}" | grep -c '^255,255,255$')
    [ "$white" -ge 4 ] && white=1 || white=0
    case "$navy$white" in 11) echo both ;; 10) echo selected ;; 01) echo focused ;; *) echo none ;; esac
}

# ring_is N STATE SHOT: ball N's rings are as ring_of says STATE.
ring_is()
{
    [ "$(ring_of "$3" "$1")" = "$2" ]
}
