#!/usr/bin/env bash
# Plays the game from its main screen with the keyboard alone, in a virtual display: turns on
# play by ear in the settings, then plays a whole untimed Rosco, a Duelo and a Letra game to
# their results and back, taking a screenshot after each step and keeping the spoken account.
#
#   bash scripts/play-by-keyboard.sh [OUT_DIR]       (default: a new folder under /tmp)
#
# OUT_DIR gets NN-step.png for every step and speech.log, what the game said aloud. The
# answers typed are wrong on purpose (the script cannot know the clues' answers), so the games
# end by their own rules: every letter of the wheel answered, the duel's lives spent, the pairs'
# clock run down. Needs xvfb, xdotool and imagemagick; not part of the test suite.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
game=${BUILD_DIR:-$root/build}/letrario
[ -x "$game" ] || { echo "play-by-keyboard: build the game first (bash scripts/build.sh)" >&2; exit 1; }
for t in Xvfb xdotool import; do
  command -v $t >/dev/null || { echo "play-by-keyboard: $t is missing (apt-get install xvfb xdotool imagemagick)" >&2; exit 2; }
done
out=${1:-$(mktemp -d /tmp/play-by-keyboard.XXXXXX)}
mkdir -p "$out"
rm -f "$out"/*.png "$out/speech.log"
data=$(mktemp -d)
dfile=$(mktemp)
xv= g=
cleanup() { [ -n "$g" ] && kill "$g" 2>/dev/null; [ -n "$xv" ] && kill "$xv" 2>/dev/null; rm -rf "$data" "$dfile"; }
trap cleanup EXIT
trap 'exit 130' INT TERM

Xvfb -displayfd 3 -screen 0 800x800x24 3>"$dfile" >/dev/null 2>&1 & xv=$!
for _ in $(seq 50); do [ -s "$dfile" ] && break; sleep 0.1; done
[ -s "$dfile" ] || { echo "play-by-keyboard: Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(head -n1 "$dfile")
# Spanish: the only interface whose main screen offers Letra (and every mode's questions).
LANG=es_ES.UTF-8 SDL_AUDIODRIVER=dummy "$game" --data-dir "$data" --window 360x640 \
  --speech-log "$out/speech.log" >"$out/game.log" 2>&1 </dev/null & g=$!
win=
for _ in $(seq 100); do
  win=$(timeout 2 xdotool search --onlyvisible --name Letrario 2>/dev/null | head -n1 || true)
  [ -n "$win" ] && break
  sleep 0.1
done
[ -n "$win" ] || { echo "play-by-keyboard: the game opened no window" >&2; exit 1; }
sleep 2
xdotool windowfocus "$win" 2>/dev/null || true

n=0
# key NAME...: presses keys one by one (xdotool names: Tab shift+Tab Return space Escape ...).
key() { for k in "$@"; do xdotool key "$k"; sleep 0.35; done; }
# answer TEXT: types into the answer field and presses Enter.
answer() { xdotool type --delay 40 -- "$1"; sleep 0.2; key Return; }
# shot NAME [WAIT]: waits (default 0.6 s) and saves the window as NN-NAME.png.
shot() {
  sleep "${2:-0.6}"
  kill -0 $g 2>/dev/null || { echo "play-by-keyboard: the game left before '$1'" >&2; exit 1; }
  n=$((n + 1))
  timeout 20 import -window "$win" "$(printf '%s/%02d-%s.png' "$out" $n "$1")"
}
# tab_to N: N presses of Tab.
tab_to() { for _ in $(seq "$1"); do key Tab; done; }

shot main 3
# The first Tab rings the menu button; the open menu rings its first item, Settings. A screen
# opened from the keyboard rings its first control (here Back): play by ear is 8 rows below.
key Tab Return
shot menu-open 1
key Return
shot settings 1
tab_to 8
key Return
shot play-by-ear-on
key Escape
shot back-on-main 1

# An untimed Rosco. On the main screen the ring is on the menu button again: Rosco is four
# Tabs on (menu, boards, medals, language, Rosco). A first visit opens on how to play, its OK
# ringed; then Back, how to play, the mode chip and the first theme.
tab_to 4
key Return
shot rosco-how-to-play 1
key Return
shot rosco-themes 1
tab_to 3
key Return
shot rosco-roscos 1
tab_to 1
shot rosco-first-rosco
key Return
shot rosco-game 2
# The player listens: the last clue said is looked up among the question sources, as a player
# who knows the word would answer it.
said_clue() {
  # The latest lines first: a time warning may come after the clue.
  local line
  grep -v -e '^$' "$out/speech.log" | tail -n 4 | tac | cut -f2- | while IFS= read -r line; do
    printf '%s\n' "$line" "${line#*». }"
  done
}
answer_of() {
  local text
  while IFS= read -r text; do
    # The clue may be followed by more (the pairs game says the word's length and letters).
    awk -F'\t' -v c="$text" 'length($6) > length(best) && index(c, $6) == 1 { best = $6; split($5, a, "#"); word = a[1] }
      END { if (word == "") exit 1; print word }' "$root"/resources/questions/ES/*.tsv && return 0
  done
  return 1
}
# results_said: how many results screens have been announced so far.
results_said() { grep -c -e $'\tResultados' "$out/speech.log" || true; }
# play_clue [wrong]: answers the clue just said (first a wrong word when asked to).
play_clue() {
  local word
  word=$(said_clue | answer_of) || word=zzz
  if [ "${1:-}" = wrong ]; then answer "zzz"; sleep 1.2; fi
  answer "$word"
  sleep 1.4
}

# Tab passes the first letter; the others are answered as they come (one of them first
# wrongly), and the passed letter comes round again at the end.
key Tab
shot rosco-passed
before=$(results_said)
for i in $(seq 30); do
  if [ "$i" = 2 ]; then play_clue wrong; else play_clue; fi
  [ "$i" = 3 ] && shot rosco-mid-game 0.2
  [ "$(results_said)" != "$before" ] && break
done
shot rosco-results 3
# to_main: Escape until the main screen says its first control (Escape there would quit).
to_main() {
  for _ in 1 2 3 4; do
    [ "$(tail -n1 "$out/speech.log" | cut -f2)" = "Menú" ] && return 0
    key Escape
    sleep 1.2
  done
}
# Back to the main screen: the results' Back, then Escape.
key Return
shot rosco-back-to-themes 1
to_main
shot main-again 1

# A Duelo: the seventh control of the main screen; its first letter, answered twice, then
# missed twice, which spends both lives.
tab_to 6
key Return
shot duelo-how-to-play 1
key Return
tab_to 2
shot duelo-letters
key Return
shot duelo-game 2
before=$(results_said)
play_clue
play_clue
shot duelo-mid-game 0.2
for _ in 1 2 3 4; do
  [ "$(results_said)" != "$before" ] && break
  answer "zzz"
  sleep 3
done
shot duelo-results 2
to_main
shot main-third 1

# A Letra game: letter pairs, the eighth control; the first pair. One miss, then every word
# answered as it comes until the clock runs out (200 s).
tab_to 7
key Return
shot letra-how-to-play 1
key Return
tab_to 2
shot letra-pairs
key Return
shot letra-game 2
before=$(results_said)
play_clue wrong
for i in $(seq 150); do
  [ "$(results_said)" != "$before" ] && break
  play_clue
  [ "$i" = 4 ] && shot letra-mid-game 0.2
done
shot letra-results 2
to_main
shot main-last 1
echo "play-by-keyboard: screenshots and speech.log in $out"
