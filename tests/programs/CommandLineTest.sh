#!/usr/bin/env bash
# The programs' command line as a user meets it from a terminal: --help and
# --version answer without a display, an unknown option or an argument is
# refused before any display is needed, Qt's own options are taken, and a start
# without a display or with an unusable scale says why in one line and ends with
# status 1; any other failure to start says what Qt says.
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
check "--help lists Qt's options" 0 "~  --platformtheme <theme>              Platform theme." "" "$release" --help
check "--help lists QApplication's options" 0 "~  --stylesheet <file>" "" "$release" --help
check "--help-all is not offered" 2 "" "Brovik7: Unknown option 'help-all'. Try 'Brovik7 --help'." "$release" --help-all
check "--version" 0 "Brovik7 7.0" "" "$release" --version
check "-v" 0 "Brovik7 7.0" "" "$release" -v
check "the test build names itself" 0 "Brovik7test 7.0" "" "$testbuild" --version
check "--help before an unknown option" 0 "~$sentence" "" "$release" --frobnicate --help
check "--version refuses an argument" 2 "" "Brovik7: unexpected argument 'extra'. Try 'Brovik7 --help'." \
  "$release" --version extra
check "an unknown option needs no display" 2 "" "Brovik7: Unknown option 'bogus'. Try 'Brovik7 --help'." \
  "$release" --bogus
# A single dash starts one word, as in Qt's options, not a bundle of letters.
for word in bogush verbose hv; do
  check "-$word is one unknown option" 2 "" "Brovik7: Unknown option '$word'. Try 'Brovik7 --help'." "$release" "-$word"
done
check "a Qt option without its value" 2 "" "Brovik7: Missing value after '-style'. Try 'Brovik7 --help'." \
  "$release" -style
# Each of Qt's options, with a single dash and with two, is taken with its
# value: the program goes on to the display, which is missing.
qt_options=(-reverse "-stylesheet x" "-stylesheet=x" "-style fusion" "-style=fusion" "-platformtheme x"
  "-platformpluginpath x" "-platform xcb" "-plugin x" "-geometry 10x10" "-qwindowgeometry 10x10"
  "-title x" "-qwindowtitle x" "-icon x" "-qwindowicon x" "-session x" "-name x" "-visual 1" -nograb -dograb
  -widgetcount "-qmljsdebugger=port:1234" "-qmljsdebugger port:1234")
for option in "${qt_options[@]}"; do
  read -ra words <<<"$option"
  check "Qt's $option" 1 "" "$no_display" "$release" "${words[@]}"
  check "Qt's -$option" 1 "" "$no_display" "$release" "-${words[0]}" "${words[@]:1}"
done
check "Qt's options before --version" 0 "Brovik7 7.0" "" "$release" -reverse -stylesheet x -platformtheme x --version
check "no display" 1 "" "$no_display" "$release"
check "no display, test build" 1 "" "${no_display/Brovik7:/Brovik7test:}" "$testbuild"
with=(DISPLAY=:97)
check "a display that cannot be opened" 1 "" \
  "Brovik7: no display to show the window on (DISPLAY=:97 cannot be opened); start it from a desktop session, or name a display that is running" \
  "$release"
# The display named on the command line is the one Qt opens, not DISPLAY's.
for option in -display --display; do
  check "a display named by $option that cannot be opened" 1 "" \
    "Brovik7: no display to show the window on (-display :98 cannot be opened); start it from a desktop session, or name a display that is running" \
    "$release" $option :98
done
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
# A failure that is not the display's is told in Qt's words, not as a missing display.
with=(DISPLAY=:97)
check "a platform plugin that does not exist" 1 "" "~$(printf '%s\n' \
  'qt.qpa.plugin: Could not find the Qt platform plugin "nosuch" in ""' \
  'This application failed to start because no Qt platform plugin could be initialized. Reinstalling the application may fix this problem.' \
  '' 'Available platform plugins are: ')" "$release" -platform nosuch
# A scale that shows no window, or one of a single pixel, is refused before the display.
for factor in 0 -1 nan inf 1e308 0.001 1000 abc 2x; do
  with=("QT_SCALE_FACTOR=$factor")
  check "QT_SCALE_FACTOR=$factor" 1 "" \
    "Brovik7: QT_SCALE_FACTOR=$factor cannot be used: the scale must be a number from 0.1 to 100" "$release"
done
for factor in "" 0.1 2 " 3 " 100; do
  with=("QT_SCALE_FACTOR=$factor")
  check "QT_SCALE_FACTOR='$factor' is taken" 1 "" "$no_display" "$release"
done
with=(QT_SCALE_FACTOR=0)
check "a usable command line comes before the scale" 0 "Brovik7 7.0" "" "$release" --version

# The command line whole in each language: --help has no English line left
# (Qt's own catalogue lacks some, and most of Qt's options), and the refusal quotes
# as the language does.
# language | the line of -h in --help, its spaces squeezed | the refusal of
# --bogus (French puts no-break spaces before colons and inside its quotation marks)
languages=(
  "de|-h, --help Zeigt die Hilfe zu den Befehlszeilenoptionen an.|Brovik7: Unbekannte Option „bogus“. „Brovik7 --help“ liefert weitere Informationen."
  "fr|-h, --help Affiche l’aide sur les options de la ligne de commande.|Brovik7 : Option inconnue « bogus ». Essayez « Brovik7 --help »."
  "es|-h, --help Muestra la ayuda sobre las opciones de la línea de órdenes.|Brovik7: Opción desconocida «bogus». Prueba «Brovik7 --help»."
  "it|-h, --help Mostra la guida sulle opzioni della riga di comando.|Brovik7: Opzione sconosciuta «bogus». Prova «Brovik7 --help»."
  "pt_BR|-h, --help Mostra a ajuda sobre as opções da linha de comando.|Brovik7: Opção desconhecida “bogus”. Tente “Brovik7 --help”."
  "pl|-h, --help Wyświetla pomoc dotyczącą opcji wiersza poleceń.|Brovik7: Nieznana opcja „bogus”. Spróbuj „Brovik7 --help”."
  "ru|-h, --help Показывает справку по параметрам командной строки.|Brovik7: Неизвестный параметр «bogus». Попробуйте «Brovik7 --help»."
  "ja|-h, --help コマンドラインオプションのヘルプを表示します。|Brovik7: 「bogus」は不明なオプションです。「Brovik7 --help」を試してください。"
  "ar|-h, --help يعرض المساعدة حول خيارات سطر الأوامر.|Brovik7: خيار غير معروف «bogus». جرّب «Brovik7 --help»."
)
english_help_lines="Displays|Usage:|Options:|A logic puzzle|QPA plugin|Alias for|Title of the|mouse grabbing|The widget style|QML/JS debugger with"
for row in "${languages[@]}"; do
  IFS='|' read -r language help_line refusal <<<"$row"
  help=$(env -u DISPLAY -u WAYLAND_DISPLAY LC_ALL=de_DE.UTF-8 LANGUAGE="$language" "$release" --help 2>&1)
  english=$(grep -E "$english_help_lines" <<<"$help")
  if [[ $(tr -s ' \n' ' ' <<<"$help") != *"$help_line"* || -n $english ]]; then
    echo "FAIL: --help in $language: no line '$help_line', or English lines: $english"
    failures=$((failures + 1))
  else
    echo "PASS: --help in $language, with no English line"
  fi
  with=(LC_ALL=de_DE.UTF-8 LANGUAGE="$language")
  check "an unknown option in $language" 2 "" "$refusal" "$release" -platform offscreen --bogus
done

# A German catalogue that is not the one built: the program stays in English and
# says so in one line, once in a run though it reads its catalogues twice.
# The program is copied into a prefix of its own, with the catalogues built.
prefix=$runtime/prefix
mkdir -p "$prefix/games" "$prefix/share/brovik"
cp "$release" "$prefix/games/Brovik7"
built_catalogues=$(dirname "$release")/../share/brovik/translations
catalogue=$prefix/share/brovik/translations/brovik_de.qm
bad_catalogue="Brovik7: $catalogue is damaged or not the catalogue built with the program; it stays in English"
damages=("one changed byte|printf '\x89' | dd of=$catalogue bs=1 seek=3379 conv=notrunc status=none"
  "truncated|truncate -s 2000 $catalogue"
  "foreign|cp $built_catalogues/brovik_fr.qm $catalogue")
for damage in "${damages[@]}"; do
  IFS='|' read -r name spoil <<<"$damage"
  rm -rf "$prefix/share/brovik/translations"
  cp -r "$built_catalogues" "$prefix/share/brovik/translations"
  eval "$spoil"
  with=(LC_ALL=de_DE.UTF-8 LANGUAGE=de)
  check "a $name catalogue: --help in English" 0 "~$sentence" "$bad_catalogue" "$prefix/games/Brovik7" --help
  check "a $name catalogue: the refusal in English" 2 "" "$(printf '%s\n%s' "$bad_catalogue" \
    "Brovik7: Unknown option 'bogus'. Try 'Brovik7 --help'.")" "$prefix/games/Brovik7" --bogus
  # The window opens offscreen and runs until the timeout ends it, not a crash.
  with=(LC_ALL=de_DE.UTF-8 LANGUAGE=de QT_QPA_PLATFORM=offscreen)
  check "a $name catalogue: the window starts, and the line is said once" 124 "" "$bad_catalogue" \
    timeout 1 "$prefix/games/Brovik7"
done

[ "$failures" -eq 0 ] || { echo "$failures failed"; exit 1; }
