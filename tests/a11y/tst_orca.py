"""What a blind user hears: the real Orca screen reader reading the calculator.

Usage: tst_orca.py PROGRAM. Runs through run-orca-test (an X server with a
window manager, a D-Bus session and a home folder of its own). Each test
starts the program and Orca afresh, sends keys with xdotool as a user types
them, a second apart, then ends Orca and reads what it spoke, step by step,
from its debug log.
"""
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

PROGRAM = None
WINDOW_TITLE = "Kvintora kalkulátor"
SPEECH = re.compile(r"^(\d\d):(\d\d):(\d\d\.\d+) - SPEECH OUTPUT: '(.*?)' ?\[?\{")
# Orca needs this long to take in an event and speak it.
KEY_PAUSE = 1.0


def orca_major_version():
    """The major version of the Orca that runs: 43 on Debian 12, 48 on 13."""
    words = subprocess.run(["orca", "--version"], capture_output=True, text=True).stdout.split()
    numbers = [word for word in words if word[:1].isdigit()]
    if not numbers:
        raise AssertionError(f"orca --version says no version: {' '.join(words)}")
    return int(numbers[0].split(".")[0])


ORCA_MAJOR = orca_major_version()


def page_named(name):
    """What Orca says to name the page the focus turns to. Orca 43 reads the
    page around the control the focus lands on ("Limiter panel"); Orca 48
    reads no page around a drop-down list, but the tab it turned to
    ("Limiter lapfül")."""
    return f"{name} panel" if ORCA_MAJOR < 48 else f"{name} lapfül"


def wait_for(condition, timeout, what):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.1)
    raise AssertionError(f"timed out waiting for {what}")


def seconds_of_day(t):
    local = time.gmtime(t)
    return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec + (t % 1)


class OrcaSession:
    """The program and Orca, driven step by step. A step is a few keys; what
    Orca speaks from a step's first key to the next step is that step's."""

    def __init__(self, locale="hu_HU.UTF-8"):
        with tempfile.NamedTemporaryFile(prefix="orca-", suffix=".log", delete=False) as log:
            self.log_path = log.name
        env = dict(os.environ, LC_ALL=locale, LANG=locale, LANGUAGE="hu",
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.program = subprocess.Popen([PROGRAM], env=env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        self.window = wait_for(self._find_window, 20, "the calculator's window")
        subprocess.run(["xdotool", "windowactivate", "--sync", self.window],
                       stderr=subprocess.DEVNULL)
        self.orca = subprocess.Popen(["orca", "--debug-file", self.log_path], env=env,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.steps = []  # (name, start time)
        self.spoken = None
        # Orca is ready when it has read the window it found active.
        time.sleep(6)

    def _find_window(self):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name",
                                f"^{WINDOW_TITLE}$"],
                               capture_output=True, text=True).stdout.split()
        return found[0] if found else None

    def step(self, name, *keys, text=None, settle=0.0):
        """Sends the keys, then the text; `settle` waits longer after them
        (for a window built on first use, which Orca reads all of)."""
        self.steps.append((name, time.time()))
        for key in keys:
            subprocess.run(["xdotool", "key", key])
            time.sleep(KEY_PAUSE)
        if text is not None:
            subprocess.run(["xdotool", "type", "--delay", "150", text])
            time.sleep(KEY_PAUSE)
        time.sleep(settle)

    def stop(self):
        """Ends Orca (SIGTERM: it writes the rest of its log) and the program."""
        if self.spoken is not None:
            return
        time.sleep(KEY_PAUSE)
        end = time.time()
        self.orca.send_signal(signal.SIGTERM)
        try:
            self.orca.wait(20)
        except subprocess.TimeoutExpired:
            self.orca.kill()
            self.orca.wait()
        self.program.terminate()
        try:
            self.program.wait(10)
        except subprocess.TimeoutExpired:
            self.program.kill()
            self.program.wait()
        lines = []
        try:
            with open(self.log_path, encoding="utf-8", errors="replace") as log:
                for line in log:
                    match = SPEECH.match(line)
                    if match:
                        h, m, s, text = match.groups()
                        lines.append((int(h) * 3600 + int(m) * 60 + float(s), text))
        finally:
            if os.environ.get("KV_ORCA_LOG"):  # kept whole, to read how Orca decided
                shutil.move(self.log_path, os.environ["KV_ORCA_LOG"])  # maybe to another file system
            elif os.path.exists(self.log_path):
                os.unlink(self.log_path)
        self.spoken = {}
        bounds = [(name, seconds_of_day(start)) for name, start in self.steps]
        for i, (name, start) in enumerate(bounds):
            stop = bounds[i + 1][1] if i + 1 < len(bounds) else seconds_of_day(end) + 1
            self.spoken[name] = [text for at, text in lines if start <= at < stop]

    def transcript(self):
        self.stop()
        return "\n".join(f"  {name}: {' | '.join(self.spoken[name])}" for name, _ in self.steps)

    def heard(self, name):
        """All Orca spoke during the step, as one text."""
        self.stop()
        return " | ".join(self.spoken[name])


class OrcaTest(unittest.TestCase):
    def setUp(self):
        self.session = OrcaSession()

    def tearDown(self):
        self.session.stop()
        if os.environ.get("KV_ORCA_TRANSCRIPT"):  # what Orca said, step by step
            print(f"\n{self.session.transcript()}", file=sys.stderr)

    def assertHeard(self, step, *parts):
        heard = self.session.heard(step)
        for part in parts:
            self.assertIn(part, heard, f"in step \"{step}\"; Orca said:\n{self.session.transcript()}")

    def review_lines(self, key, count):
        """Enters flat review and moves `count` lines with `key`; all Orca
        read on the way, as one text."""
        self.session.step("flat review", "KP_Subtract")
        lines = [f"line {line}" for line in range(count)]
        for line in lines:
            self.session.step(line, key)
        return " | ".join(self.session.heard(line) for line in lines)

    def assertNotHeard(self, step, *parts):
        heard = self.session.heard(step)
        for part in parts:
            self.assertNotIn(part, heard,
                             f"in step \"{step}\"; Orca said:\n{self.session.transcript()}")

    def test_spl_page(self):
        s = self.session
        s.step("power", text="100")
        s.step("to sensitivity", "Tab")
        s.step("sensitivity", text="90")
        s.step("to distance", "Tab")
        s.step("distance", text="10")
        s.step("calculate", "F9")
        s.step("clear", "F8")
        # Each field is read by its caption and unit, with its whole text.
        self.assertHeard("to sensitivity", "Hangfal érzékenység (dB/1W/1m):", "0 kijelölve")
        self.assertHeard("to distance", "Hangfaltól való táv. (m):", "0,00 kijelölve")
        # The result the focus lands on is read whole.
        self.assertHeard("calculate", "Hangnyomás 1m", "110 dB.")
        # The clear says where the focus went; captions are read with their
        # fields, never as loose text of the panel.
        self.assertHeard("clear", "Hangfal max P (W): szerkesztőmező")
        self.assertNotHeard("clear", "Hangfaltól való táv.")

    def test_pages_are_named(self):
        s = self.session
        s.step("gain page", "ctrl+Tab")
        s.step("limiter page", "ctrl+Tab")
        self.assertHeard("gain page", page_named("Erősítés"))
        self.assertHeard("limiter page", page_named("Limiter"))
        self.assertNotHeard("gain page", "layered pane", "réteges")
        # The focus passes through no control outside the pages.
        self.assertNotHeard("gain page", "Bravonix")
        self.assertNotHeard("limiter page", "Bravonix")

    def test_limiter_page(self):
        s = self.session
        s.step("to limiter", "ctrl+Tab", "ctrl+Tab")
        s.step("speaker", "Down")
        s.step("to amplifier", "Tab", "Tab", "Tab")
        s.step("amplifier", "Down")
        s.step("to limiter type", "Tab", "Tab", "Tab")
        s.step("limiter type", "Down")
        s.step("calculate", "F9")
        s.step("results", "Tab", "Tab", "Tab", "Tab")
        # The chosen row is read with the list's name, and a new row as it
        # comes, without a word on the old one.
        self.assertHeard("to limiter", "A hangfal típusa kombinált listamező", "Szabadon választott")
        self.assertHeard("speaker", "Zavav Lite 8")
        self.assertHeard("amplifier", "PC1004MKII")
        self.assertNotHeard("speaker", "törölve")
        self.assertHeard("calculate", "Küszöbszint", "1,26 dB (Threshold)")
        self.assertHeard("results", "CPP", "400 W", "RMS", "200 W", "40 V", "34,255 dBu")

    def test_uri_distribution(self):
        s = self.session
        s.step("to uri", "ctrl+shift+Tab")
        s.step("resistors", "Tab", text="4")
        s.step("second resistor", "Tab", text="4")
        s.step("network", "F9")
        s.step("to current", "Tab", "Tab")
        s.step("current", text="2")
        s.step("distribution", "F9")
        self.assertHeard("to uri", page_named("URI"), "Kapcsolás típusa")
        self.assertHeard("network", "8 ohm")
        # Written first, then focused: the total is read, and nothing that
        # the focus passed on its way.
        self.assertHeard("distribution", "16 V")
        self.assertNotHeard("distribution", "Bravonix")

    def test_history_list_with_one_line(self):
        s = self.session
        s.step("inputs", text="100")
        s.step("sensitivity", "Tab", text="90")
        s.step("distance", "Tab", text="10")
        s.step("calculate", "F9")
        s.step("to history", "shift+Tab")
        s.step("down", "Down")
        self.assertHeard("to history", "Előzmények", "1 elemű lista")
        # The one line is read although the key moves nothing.
        self.assertHeard("down", "110 dB/1m.....90 dB/10m")

    def test_field_calculator(self):
        s = self.session
        s.step("open", "alt+Down", settle=1.5)
        s.step("digits", text="12")
        s.step("plus", text="+3")
        s.step("equals", "Return")
        s.step("close", "Escape")
        self.assertHeard("open", "Számológép", "Kijelző")
        self.assertHeard("digits", "12")
        self.assertHeard("equals", "15")
        # Closed, it says where the focus is back.
        self.assertHeard("close", "Hangfal max P (W): szerkesztőmező")

    def test_about_box(self):
        s = self.session
        s.step("to maker", "shift+Tab", "shift+Tab")
        s.step("open", "space", settle=1.5)
        s.step("tab", "Tab")
        s.step("close", "Escape")
        # The box reads what it says, with the version, as it opens.
        self.assertHeard("open", "Kvintora kalkulátor névjegye",
                         "Írta: Bravonix fejlesztőcsapat", "Version: 1.")
        self.assertHeard("tab", "A fejlesztő honlapja hivatkozás")
        self.assertHeard("close", "Bravonix gomb")

    def test_limiter_results_in_flat_review(self):
        s = self.session
        s.step("to limiter", "ctrl+Tab", "ctrl+Tab")
        s.step("presets", "Down", "Tab", "Tab", "Tab", "Down", "Tab", "Tab", "Tab", "Down")
        s.step("calculate", "F9")
        # From the threshold, where the focus is, up line by line.
        heard = self.review_lines("KP_Home", 14)
        # Each result is read by its value beside its caption (it was read
        # by its name: "RMS = RMS").
        for result in ["CPP = 400 W", "RMS = 200 W", "Umax = 40 V", "Umax = 34,255 dBu"]:
            self.assertIn(result, heard.replace("  ", " "), self.session.transcript())

    def test_circuit_picture_in_flat_review(self):
        s = self.session
        s.step("to uri", "ctrl+shift+Tab")
        # From where flat review starts (the network list, where the focus
        # is; on Orca 48 the page's tab, read last), down line by line.
        heard = self.review_lines("KP_Page_Up", 8)
        # The picture is read by what it shows, not only by its name.
        self.assertIn("Soros kapcsolás 2 ellenállással", heard, self.session.transcript())

    def test_open_list(self):
        s = self.session
        s.step("to limiter", "ctrl+Tab", "ctrl+Tab")
        s.step("open", "alt+Down")
        s.step("down", "Down")
        s.step("pick", "Return")
        s.step("next", "Down")
        s.step("back", "Up")
        # The open list says the row it opens on, then each row reached.
        self.assertHeard("open", "28 elemű lista", "Szabadon választott")
        self.assertHeard("down", "Zavav Lite 8")
        self.assertHeard("pick", "A hangfal típusa kombinált listamező", "Zavav Lite 8")
        # Closed again, the list still reads each row it moves to.
        self.assertHeard("back", "Zavav Lite 8")


if __name__ == "__main__":
    PROGRAM = sys.argv.pop(1)
    print(f"Orca {ORCA_MAJOR}", file=sys.stderr)
    unittest.main(verbosity=2)
