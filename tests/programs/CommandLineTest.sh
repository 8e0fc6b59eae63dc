#!/usr/bin/env bash
# The programs' command line as a user meets it from a terminal: --help and
# --version answer without a display, an unknown option or an argument is
# refused before any window opens, Qt's own options are taken, and a start
# without a display says why in one line and ends with status 1.
# Usage: CommandLineTest.sh <Brovik7> <Brovik7test>
set -uo pipefail
release=$1 testbuild=$2
failures=0

# check <name> <expected status> <expected stdout> <expected stderr> <program> [<argument>...]
# runs the program in English, without any display (unless the environment given in
# `with` names one) and compares status and both outputs exactly; an expected
# output starting with "~" need only contain the rest.
with=()
check() {
  local name=$1 status=$2 out=$3 err=$4
  shift 4
  local got_out got_err got_status
  got_out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE LC_ALL=C.UTF-8 XDG_RUNTIME_DIR="$runtime" \
    "${with[@]}" \
    timeout 20 "$@" 2>"$runtime/stderr")
  got_status=$?
  got_err=$(cat "$runtime/stderr")
  matches() { if [[ $2 == "~"* ]]; then [[ $1 == *"${2:1}"* ]]; else [[ $1 == "$2" ]]; fi; }
  if [ "$got_status" != "$status" ] || ! matches "$got_out" "$out" || ! matches "$got_err" "$err"; then
    echo "FAIL: $name"
    echo "  status $got_status, expected $status"
    echo "  stdout: $(head -c 600 <<<"$got_out")"
    echo "  expected: $out"
    echo "  stderr: $(head -c 600 <<<"$got_err")"
    echo "  expected: $err"
    failures=$((failures + 1))
  else
    echo "PASS: $name"
  fi
}

runtime=$(mktemp -d)
chmod 700 "$runtime"
trap 'rm -rf "$runtime"' EXIT

sentence="A logic puzzle: find the hidden stack of six lettered blocks"
no_display="Brovik7: no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from a desktop session"

check "--help" 0 "~$sentence" "" "$release" --help
check "-h" 0 "~$sentence" "" "$release" -h
check "--help starts with the usage line" 0 "~Usage: $release [options]" "" "$release" --help
check "--help-all" 0 "~$sentence" "" "$release" --help-all
check "--version" 0 "Brovik7 7.0" "" "$release" --version
check "-v" 0 "Brovik7 7.0" "" "$release" -v
check "the test build names itself" 0 "Brovik7test 7.0" "" "$testbuild" --version
check "--help before an unknown option" 0 "~$sentence" "" "$release" --frobnicate --help
check "no display" 1 "" "$no_display" "$release"
check "no display, test build" 1 "" "${no_display/Brovik7:/Brovik7test:}" "$testbuild"
with=(DISPLAY=:97)
check "a display that cannot be opened" 1 "" \
  "Brovik7: no display to show the window on (DISPLAY=:97 cannot be opened); start it from a desktop session, or name a display that is running" \
  "$release"
with=(WAYLAND_DISPLAY=no-such-wayland-display QT_QPA_PLATFORM=wayland)
check "a Wayland display that cannot be opened" 1 "" \
  "Brovik7: no display to show the window on (WAYLAND_DISPLAY=no-such-wayland-display cannot be opened); start it from a desktop session, or name a display that is running" \
  "$release"
# Qt takes -platform and -style; what is left is refused by name, before the window opens.
with=()
check "an unknown option" 2 "" "Brovik7: Unknown option 'frobnicate'. Try 'Brovik7 --help'." \
  "$release" -platform offscreen -style fusion --frobnicate
check "an argument" 2 "" "Brovik7: unexpected argument 'puzzle.txt'. Try 'Brovik7 --help'." \
  "$release" -platform offscreen puzzle.txt

# The command line whole in each language: --help has no English line left
# (Qt's own catalogue lacks some), and the refusal quotes as the language does.
# language | the line of -h in --help | the refusal of --bogus (French puts
# no-break spaces before colons and inside its quotation marks)
languages=(
  "de|  -h, --help     Zeigt die Hilfe zu den Befehlszeilenoptionen an.|Brovik7: Unbekannte Option „bogus“. „Brovik7 --help“ liefert weitere Informationen."
  "fr|  -h, --help     Affiche l’aide sur les options de la ligne de commande.|Brovik7 : Option inconnue « bogus ». Essayez « Brovik7 --help »."
  "es|  -h, --help     Muestra la ayuda sobre las opciones de la línea de órdenes.|Brovik7: Opción desconocida «bogus». Prueba «Brovik7 --help»."
)
english_help_lines="Displays|Usage:|Options:|A logic puzzle"
for row in "${languages[@]}"; do
  IFS='|' read -r language help_line refusal <<<"$row"
  with=(LC_ALL=de_DE.UTF-8 LANGUAGE="$language")
  check "--help in $language" 0 "~$help_line" "" "$release" --help
  got=$(env -u DISPLAY -u WAYLAND_DISPLAY LC_ALL=de_DE.UTF-8 LANGUAGE="$language" "$release" --help-all 2>&1 |
    sed -n '1,/--version/p' | grep -E "$english_help_lines")
  if [ -n "$got" ]; then
    echo "FAIL: --help-all in $language keeps English lines: $got"
    failures=$((failures + 1))
  else
    echo "PASS: --help-all in $language has no English line before Qt's options"
  fi
  check "an unknown option in $language" 2 "" "$refusal" "$release" -platform offscreen --bogus
done

[ "$failures" -eq 0 ] || { echo "$failures failed"; exit 1; }
