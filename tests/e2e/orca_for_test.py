# Runs Debian's Orca for a test (with /usr/bin/python3, whose modules it
# uses). Usage: python3 orca_for_test.py SPEECH_LOG
#
# SPEECH_LOG gets one line per speech event, as it happens, each starting
# with the time in seconds since the epoch:
#   T SEND ID TEXT     a message handed to speech-dispatcher
#   T BEGIN ID         it started to sound
#   T END ID           it sounded to its end: heard
#   T CANCEL ID        it was stopped, before or while sounding
#   T STOP CALLERS     Orca stopped all speech (the functions that asked)
# The events come from speech-dispatcher itself, so with real-time audio an
# END means the whole message played. The file is opened for appending, so
# a test can write its own lines (the keys it presses) in between.
# Orca's check for other copies of itself is skipped, so a screen reader the
# user runs neither stops this one nor is stopped by it.
import html
import re
import runpy
import sys
import threading
import time
import traceback

speech_log = open(sys.argv[1], "a", buffering=1, encoding="utf-8")
log_lock = threading.Lock()


def log(line):
    with log_lock:
        speech_log.write("%.3f %s\n" % (time.time(), line))


import speechd  # noqa: E402
from speechd import client as speechd_client  # noqa: E402

_EVENT_NAMES = {
    speechd.CallbackType.BEGIN: "BEGIN",
    speechd.CallbackType.END: "END",
    speechd.CallbackType.CANCEL: "CANCEL",
}

# Every event of every message, whether or not Orca asked for a callback:
# the handler sees them all, even one that comes before speak() returns.
_handler_call = speechd_client._CallbackHandler.__call__


def _logging_handler(self, msg_id, client_id, type, **kwargs):
    if type in _EVENT_NAMES:
        log("%s %s" % (_EVENT_NAMES[type], msg_id))
    return _handler_call(self, msg_id, client_id, type, **kwargs)


speechd_client._CallbackHandler.__call__ = _logging_handler


def _plain(text):
    text = re.sub(r"<[^>]*>", "", str(text)).replace("\ue000", "")
    return html.unescape(text).replace("\n", " ")


def _message_id(result):
    try:
        return result[2][0]
    except (TypeError, IndexError):
        return "?"


def _logging(method):
    def send(self, text, *args, **kwargs):
        result = method(self, text, *args, **kwargs)
        log("SEND %s %s" % (_message_id(result), _plain(text)))
        return result

    return send


speechd.SSIPClient.speak = _logging(speechd.SSIPClient.speak)
speechd.SSIPClient.char = _logging(speechd.SSIPClient.char)
speechd.SSIPClient.key = _logging(speechd.SSIPClient.key)

from orca import speech  # noqa: E402

_stop = speech.stop


def _logging_stop():
    callers = [frame.name for frame in traceback.extract_stack(limit=6)[:-1]]
    log("STOP %s" % "<".join(reversed(callers)))
    _stop()


speech.stop = _logging_stop

orca = runpy.run_path("/usr/bin/orca", run_name="orca_for_test")
launcher = orca["main"].__globals__
launcher["otherOrcas"] = lambda: []
launcher["setProcessName"] = lambda name: False
sys.argv = ["orca"]
sys.exit(launcher["main"]())
