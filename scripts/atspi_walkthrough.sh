#!/bin/sh
# The program driven with no mouse and no keyboard, through the accessibility
# bus only, under a real X server: scripts/atspi_walkthrough.py says what it
# does. Needs Xvfb, a session bus (dbus-run-session), the accessibility bus
# (at-spi2-core) and pyatspi (python3-pyatspi); poppler-utils checks the PDF.
#   scripts/atspi_walkthrough.sh [program]     (default: build/KORVEL)
# Ends 0 when every step held; the program's log and the PDF stay in the
# folder it prints.
set -e
cd "$(dirname "$0")/.."
ROOT=$(pwd)
PROGRAM=$(realpath "${1:-build/KORVEL}")
if [ -z "$DBUS_SESSION_BUS_ADDRESS" ] || [ -z "$KORVEL_WALKTHROUGH_INNER" ]; then
  KORVEL_WALKTHROUGH_INNER=1 exec dbus-run-session -- "$0" "$PROGRAM"
fi

WORK=$(mktemp -d /tmp/korvel_a11y.XXXXXX)
echo "work folder: $WORK"
mkdir -p "$WORK/DATA_F" "$WORK/EXPORT_F" "$WORK/SYS_F"
# A plot-colour option no number can hold, as a damaged file leaves it: the
# runs go on with the default colour.
printf '1D309' >"$WORK/SYS_F/P_COL"
# 20,000 pairs with a few outliers of the difference plot: a run long enough
# to be caught in its middle.
/usr/bin/python3 - "$WORK/DATA_F/SAMPLE.CSV" <<'EOF'
import random, sys
random.seed(7)
with open(sys.argv[1], "w", newline="") as f:
    for i in range(1, 20001):
        x = round(random.uniform(20, 200), 1)
        y = round(x * 1.02 - 0.5 + random.gauss(0, 1.5), 1)
        if i % 997 == 0:
            y = round(x * 1.5, 1)
        f.write("%.1f,%.1f\r\n" % (x, y))
EOF

DISPLAY_NO=${DISPLAY_NO:-91}
export DISPLAY=":$DISPLAY_NO"
Xvfb "$DISPLAY" -screen 0 1280x1024x24 >"$WORK/xvfb.log" 2>&1 &
XVFB=$!
trap 'kill $PROGRAM_PID $XVFB 2>/dev/null || true' EXIT
sleep 1
# The accessibility bus first, so that the program finds it when it starts.
/usr/bin/python3 -c "import pyatspi; pyatspi.Registry.getDesktop(0)"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
(cd "$WORK" && exec "$PROGRAM" >"$WORK/program.log" 2>&1) &
PROGRAM_PID=$!
sleep 3
STATUS=0
/usr/bin/python3 "$ROOT/scripts/atspi_walkthrough.py" "$WORK/DATA_F/SAMPLE.CSV" "$WORK/page1.pdf" || STATUS=1
sleep 2
if [ -f "$WORK/page1.pdf" ] && pdfinfo "$WORK/page1.pdf" | grep -q '^Pages: *1$'; then
  echo "ok   page 1 printed to $WORK/page1.pdf"
else
  echo "FAIL no one-page PDF at $WORK/page1.pdf"
  STATUS=1
fi
exit $STATUS
