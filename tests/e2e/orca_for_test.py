# Runs Debian's Orca for a test (with /usr/bin/python3, whose modules it
# uses). Usage: python3 orca_for_test.py SPEECH_LOG
#
# SPEECH_LOG gets the lines Orca's debug log would have for what it speaks,
# "HH:MM:SS.ffffff - SPEECH OUTPUT: '...'", each written as it is spoken.
# The full debug log is not kept: writing and describing every event makes
# Orca so slow under load that it falls behind a window open for two seconds.
# Orca's check for other copies of itself is skipped, so a screen reader the
# user runs neither stops this one nor is stopped by it.
import runpy
import sys
from datetime import datetime

speech_log = open(sys.argv[1], "w", buffering=1, encoding="utf-8")

from orca import debug  # noqa: E402

_println = debug.println


def _println_speech(level, text="", timestamp=False):
    if "SPEECH OUTPUT:" in text:
        speech_log.write("%s - %s\n" % (datetime.now().strftime("%H:%M:%S.%f"), text))
    else:
        _println(level, text, timestamp)


debug.println = _println_speech

orca = runpy.run_path("/usr/bin/orca", run_name="orca_for_test")
launcher = orca["main"].__globals__
launcher["otherOrcas"] = lambda: []
launcher["setProcessName"] = lambda name: False
sys.argv = ["orca"]
sys.exit(launcher["main"]())
