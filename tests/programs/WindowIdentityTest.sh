#!/usr/bin/env bash
# The running window names the desktop file it belongs to, so that docks and
# task switchers show it with its launcher's name and icon: on X11 its
# WM_CLASS is the class the desktop file's StartupWMClass names (xprop, under
# Xvfb), on Wayland its app id is the desktop id (swaymsg, under a headless
# sway run by an ordinary user, as a desktop session is).
# Usage: WindowIdentityTest.sh x11|wayland <Brovik7> <desktop file>
# Exits 77, which CTest counts as skipped, where sway is not installed.
set -euo pipefail
side=$1 program=$2 desktop_file=$3
desktop_id=$(basename "$desktop_file" .desktop)
title="Brovik V7.0"

fail() { echo "FAIL: $*"; exit 1; }

# What the run started, ended and removed on the way out.
runtime=$(mktemp -d)
started=()
finish() {
  [ ${#started[@]} -eq 0 ] || kill "${started[@]}" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$runtime"
}
trap finish EXIT

# Runs the program until the window is mapped, then reads what `$@` says of it.
x11() {
  local class
  class=$(sed -n 's/^StartupWMClass=//p' "$desktop_file")
  [ -n "$class" ] || fail "$desktop_file names no StartupWMClass"
  XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=xcb "$program" &
  started+=($!)
  local window=""
  for _ in $(seq 100); do
    window=$(xwininfo -root -tree | sed -n "s/^ *\(0x[0-9a-f]*\) \"$title\".*/\1/p" | head -n 1)
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || fail "the window never appeared"
  local wm_class
  wm_class=$(xprop -id "$window" WM_CLASS)
  echo "$wm_class"
  [[ $wm_class == *", \"$class\"" ]] || fail "WM_CLASS is not of the class $class"
  echo "PASS: the window's class is $class, as StartupWMClass says"
  # The window carries the program's icon in each size it comes in (all of
  # the property: xprop reads its first part only unless told its length).
  local sizes
  sizes=$(xprop -len 4000000 -id "$window" _NET_WM_ICON | sed -n 's/.*Icon (\([0-9]*\) x [0-9]*).*/\1/p' | sort -n | paste -sd ' ')
  [ "$sizes" = "16 24 32 48 64 128 256" ] || fail "the window's icon has the sizes '$sizes'"
  echo "PASS: the window's icon comes in the sizes $sizes"
}

wayland() {
  command -v sway >/dev/null && command -v swaymsg >/dev/null || { echo "SKIP: sway is not installed"; exit 77; }
  # sway runs as an ordinary user, as in a desktop session; root runs it as
  # nobody, with a copy of the program that nobody may run wherever the build is.
  local as_user=()
  if [ "$(id -u)" -eq 0 ]; then
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    cp "$program" "$runtime/$(basename "$program")"
    program=$runtime/$(basename "$program")
  fi
  [ "$(id -u)" -eq 0 ] && chown nobody:nogroup "$runtime"
  chmod 700 "$runtime"
  printf '' >"$runtime/config"
  local session=(env -i PATH=/usr/bin:/bin HOME="$runtime" XDG_RUNTIME_DIR="$runtime")
  "${as_user[@]}" "${session[@]}" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    sway -c "$runtime/config" >"$runtime/sway.log" 2>&1 &
  started+=($!)
  local display="" socket=""
  for _ in $(seq 100); do
    display=$(cd "$runtime" && ls wayland-[0-9]* 2>/dev/null | grep -v lock | head -n 1) || true
    socket=$(ls "$runtime"/sway-ipc.* 2>/dev/null | head -n 1) || true
    [ -n "$display" ] && [ -n "$socket" ] && break
    sleep 0.1
  done
  [ -n "$display" ] && [ -n "$socket" ] || { cat "$runtime/sway.log"; fail "sway never started"; }
  "${as_user[@]}" "${session[@]}" WAYLAND_DISPLAY="$display" QT_QPA_PLATFORM=wayland "$program" &
  started+=($!)
  local tree=""
  for _ in $(seq 100); do
    tree=$("${as_user[@]}" env SWAYSOCK="$socket" swaymsg -t get_tree -r)
    [[ $tree == *"\"name\": \"$title\""* ]] && break
    sleep 0.1
  done
  [[ $tree == *"\"name\": \"$title\""* ]] || fail "the window never appeared in sway's tree"
  grep -o '"app_id": "[^"]*"' <<<"$tree"
  [[ $tree == *"\"app_id\": \"$desktop_id\""* ]] || fail "the window's app id is not $desktop_id"
  echo "PASS: the window's app id is $desktop_id"
}

"$side"
