#!/usr/bin/env bash
# The long runs that try to lose something or get stuck. Prints each failure with what repeats it, and a count.
#
#   scripts/soak.sh [SWEEP...]
#
#   tutorial   in every language on every shape of screen; stopped and killed at every second, and several times over
#   saves      killed at every step of every file that the tutorial writes (needs strace)
#   business   30 minutes on 30 seeds, and on 10 at five times the speed
#   monkey     10 minutes on 200 seeds: half from the first launch, half in a full club; 50 more, cut off and resumed
#   hours      8 hours of business, with a census every half hour
#   sanitize   20 monkeys under the sanitizers (build first: cmake --preset sanitize, then its playtest target)
#
# Without arguments: all but sanitize. JOBS is the number of runs at a time, and BUILD the folder with playtest in it.
set -uo pipefail
cd "$(dirname "$0")/.."

export PLAYTEST=${BUILD:-build}/playtest
WORK=$(mktemp --directory --tmpdir lan-lounge-soak-XXXXXX)
export WORK
trap 'rm -rf "$WORK"' EXIT

# One launch on the case's data folder, which sets $report. One that is not ok leaves its last words on standard output.
play() {
    report=$(env LC_ALL="${LOCALE:-en_US}.UTF-8" "$PLAYTEST" "$@" --data-dir "$FOLDER" 2>"$FOLDER.log") && return
    echo "playtest $* ended with $?: ${report:-$(grep --max-count=3 -E 'ERROR|runtime error|SUMMARY|critical' "$FOLDER.log")}"
    return 1
}

# The cases.

tutorial_on() { LOCALE=$1 play tutorial --size "$2"; }

cut_off() {
    local how=$1 second
    for second in "${@:2}"; do
        play tutorial "--$how-at" "$second" || return
    done
    play tutorial
}

cut_off_often() {
    local ways=(stop kill) launch
    RANDOM=$1
    for launch in 1 2 3 4 5 6 7 8; do
        play tutorial "--${ways[RANDOM % 2]}-at" "$((RANDOM % 45)).$((RANDOM % 10))" --seed "$launch" || return
    done
    play tutorial
}

# Each file is synchronised twice: before it takes the old one's place, and after. A file that is not whole would
# make the next launch log an error.
killed_while_saving() {
    { strace -o /dev/null -e trace=fsync -e inject="fsync:signal=KILL:when=$1" \
        "$PLAYTEST" tutorial --data-dir "$FOLDER"; } &>/dev/null
    (($? == 128 + 9)) || { echo "the game was not killed" && return 1; }
    play tutorial
}

business() {
    (($1 % 2 == 0)) || play tutorial --seed "$1" || return
    play business --minutes 30 --seed "$1" --speed "$2" || return
    [[ $report == *'"tables":8'* && ! $report =~ \"(card|cash|delivered|caught)\":0 ]] ||
        { echo "the club fell short: $report" && return 1; }
}

monkey() {
    (($1 % 2 == 0)) || cp -r "$WORK/club" "$FOLDER"
    play monkey --minutes 10 --seed "$1"
}

monkey_cut_off() {
    RANDOM=$1
    play monkey --minutes 10 --seed "$1" --stop-at $((RANDOM % 150)) &&
        play monkey --minutes 10 --seed $(($1 + 1000)) --kill-at $((RANDOM % 150)) &&
        play monkey --minutes 10 --seed $(($1 + 2000)) --stop-at $((RANDOM % 200)) &&
        play monkey --minutes 1 --seed $(($1 + 3000))
}

run_case() {
    local FOLDER=$WORK/$$ words
    words=$("$@")
    local failed=$?
    echo $failed >>"$WORK/results"
    ((failed == 0)) || echo "FAILED $* - $words"
    rm -rf "$FOLDER" "$FOLDER.log"
}

export -f play tutorial_on cut_off cut_off_often killed_while_saving business monkey monkey_cut_off run_case

# The sweeps. Each lists its cases, one a line.

list_tutorial() {
    local seconds
    seconds=$("$PLAYTEST" tutorial 2>/dev/null | grep -oP '"seconds":\K\d+')
    printf 'tutorial_on %s\n' {en_US,ru_RU,tr_TR,pt_PT,de_DE,es_ES}\ {1024x768,1280x720,2520x1080}
    seq --format 'cut_off stop %g' 0 "$seconds"
    seq --format 'cut_off kill %g' 0 "$seconds"
    seq --format 'cut_off_often %g' 40
}

list_saves() {
    seq --format 'killed_while_saving %g' "$(strace -e trace=fsync "$PLAYTEST" tutorial 2>&1 | grep -c '^fsync')"
}

list_business() {
    seq --format 'business %g 1' 30
    seq --format 'business %g 5' 10
}

list_monkey() {
    "$PLAYTEST" business --minutes 25 --data-dir "$WORK/club" &>/dev/null
    seq --format 'monkey_cut_off %g' "${2:-50}"
    seq --format 'monkey %g' "${1:-200}"
}

sweep() {
    : >"$WORK/results"
    "list_$1" "${@:2}" | xargs --max-lines=1 --max-procs="${JOBS:-$(nproc)}" bash -c 'run_case "$@"' -
    local cases ok
    cases=$(wc --lines <"$WORK/results")
    ok=$(grep --count --line-regexp 0 "$WORK/results")
    echo "$name: $ok of $cases ok"
    ((cases > 0 && ok == cases))
}

status=0
(($# > 0)) || set -- tutorial saves business monkey hours
for name; do
    case $name in
    tutorial | saves | business | monkey) sweep "$name" ;;
    hours) "$PLAYTEST" business --minutes 480 2>/dev/null ;;
    sanitize) PLAYTEST=${BUILD:-build-sanitize}/playtest sweep monkey 20 0 ;;
    *) echo "There is no sweep named $name." >&2 && false ;;
    esac || status=1
done
exit $status
