#!/usr/bin/env bash
# Tries a Calorvue .deb as a new user of the PC would, without installing it system-wide:
# unpacks it into a temporary root, then with a fresh HOME starts the window from the
# desktop entry's Exec line under Xvfb (it must make ~/.local/share/Calorvue with
# calorvue.par and dati/configs) and records three cycles with calorvue-record against
# the packaged simulator into that folder.
#   scripts/check-package.sh build/package/calorvue_1.0.0_amd64.deb [screenshot.png]
set -euo pipefail
deb="$(realpath "${1:?usage: check-package.sh PACKAGE.deb [screenshot.png]}")"
shot="${2:-}"
work="$(mktemp -d)"
sim=""
cleanup() {
  [ -n "$sim" ] && kill "$sim" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
dpkg-deb -x "$deb" "$work/root"
export HOME="$work/home"
unset XDG_DATA_HOME
mkdir -p "$HOME"
export PATH="$work/root/usr/bin:$PATH"
folder="$HOME/.local/share/Calorvue"
fail() { echo "check-package: $*" >&2; exit 1; }

[ "$(calorvue --version)" = "Calorvue 1.0.0" ] || fail "calorvue --version"
[ "$(calorvue-record --version)" = "Calorvue 1.0.0" ] || fail "calorvue-record --version"

# The window, started as the desktop entry says.
exec_line="$(sed -n 's/^Exec=//p' "$work/root/usr/share/applications/calorvue.desktop")"
cat > "$work/window.sh" <<WINDOW
#!/usr/bin/env bash
QT_QPA_PLATFORM=xcb $exec_line 2>"$work/window.err" &
w=\$!
for _ in \$(seq 100); do [ -f "$folder/calorvue.par" ] && break; sleep 0.1; done
sleep 1
${shot:+import -window root "$shot"}
kill -0 \$w || exit 1
kill \$w
WINDOW
chmod +x "$work/window.sh"
xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" "$work/window.sh" || fail "the window did not stay up"
[ -f "$folder/calorvue.par" ] && [ -d "$folder/dati/configs" ] || fail "no program folder in $folder"
echo "window: started from Exec=$exec_line, program folder $folder"

# The offsets are the wafer's calibration: a user puts them in; zeros here.
for ch in $(seq -w 1 16); do printf '%s=0.0\r\n' "$ch"; done > "$folder/dati/offset.tcr"
termodisco-sim --link "$folder/ports/COM1" &
sim=$!
for _ in $(seq 50); do [ -L "$folder/ports/COM1" ] && break; sleep 0.1; done
csv="$(calorvue-record --port 1 --period 1 --cycles 3 2>&1 >/dev/null | tail -n 1)"
case "$csv" in "$folder"/dati/logfiles/SY_*.csv) ;; *) fail "no recording: $csv" ;; esac
rows="$(grep -c '^+' "$csv")"
[ "$rows" -eq 3 ] || fail "$rows rows in $csv"
echo "recorder: 3 rows in $csv"
[ -z "$(find "$work/root" -newer "$deb" -type f -path '*/usr/bin/*' ! -name 'calorvue*' ! -name 'termodisco-sim')" ] \
  || fail "files written beside the programs"
echo "check-package: ok"
