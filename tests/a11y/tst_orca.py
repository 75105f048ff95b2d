"""What a blind user hears: the real Orca screen reader reading the calculator.

Usage: tst_orca.py PROGRAM. Runs through run-orca-test (an X server with a
window manager, a D-Bus session and a home folder of its own). Each test
starts the program and Orca afresh and waits until Orca has read the window;
then each step sends keys with xdotool as a user types them and waits for
what Orca is to say, read from its debug log as Orca writes it. Nothing
waits by the clock: a time-out is reached only where Orca never says what
it should.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

import pyatspi

PROGRAM = None
WINDOW_TITLE = "Kvintora kalkulátor"
SPEECH = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - SPEECH OUTPUT: '(.*?)' ?\[?\{")
# Orca 48 starting its event loop, and taking an event from the queue.
EVENT_LOOP_STARTED = " - ORCA: Starting Atspi main event loop"
PROGRAM_EVENT_TAKEN = re.compile(r" - EVENT MANAGER: Dequeued .* in " + re.escape(WINDOW_TITLE))
# Orca 48's event queue: an event queued, an event taken with what is left
# in the queue, an event done.
EVENT_QUEUED = " - EVENT MANAGER: Queued "
EVENT_STARTED = re.compile(r"^vvvvv START .* EVENT .*\(queue size: (\d+)\) vvvvv")
EVENT_FINISHED = re.compile(r"^\^\^\^\^\^ FINISHED .* EVENT ")
# Only a fault takes this long: Orca not saying what it should.
SPEECH_TIMEOUT = 30
# Orca's debug log written line by line (it is a Python program writing
# through a buffered file): the log can then be read as Orca speaks.
ORCA_LINE_BY_LINE = """
import builtins, runpy, sys
log = sys.argv[sys.argv.index("--debug-file") + 1]
opened = builtins.open
def open_line_by_line(file, mode="r", buffering=-1, *args, **kwargs):
    if file == log and "w" in mode:
        buffering = 1
    return opened(file, mode, buffering, *args, **kwargs)
builtins.open = open_line_by_line
sys.argv[0] = "/usr/bin/orca"
runpy.run_path("/usr/bin/orca", run_name="__main__")
"""


def orca_major_version():
    """The major version of the Orca that runs: 43 on Debian 12, 48 on 13."""
    words = subprocess.run(["orca", "--version"], capture_output=True, text=True).stdout.split()
    numbers = [word for word in words if word[:1].isdigit()]
    if not numbers:
        raise AssertionError(f"orca --version says no version: {' '.join(words)}")
    return int(numbers[0].split(".")[0])


ORCA_MAJOR = orca_major_version()


def orca_double_click_timeout():
    """Orca's own double-press interval (its settings' default): a command
    key pressed again within it is a double press, which flat review's keys
    take for another command."""
    with open("/usr/lib/python3/dist-packages/orca/settings.py", encoding="utf-8") as settings:
        found = re.search(r"^doubleClickTimeout\s*=\s*([0-9.]+)", settings.read(), re.M)
    if not found:
        raise AssertionError("Orca's settings name no doubleClickTimeout")
    return float(found.group(1))


DOUBLE_CLICK_TIMEOUT = orca_double_click_timeout()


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
        time.sleep(0.05)
    raise AssertionError(f"timed out waiting for {what}")


class OrcaSession:
    """The program and Orca, driven step by step. A step is a few keys; what
    Orca speaks from a step's first key to the next step's is that step's."""

    def __init__(self, locale="hu_HU.UTF-8"):
        with tempfile.NamedTemporaryFile(prefix="orca-", suffix=".log", delete=False) as log:
            self.log_path = log.name
        env = dict(os.environ, LC_ALL=locale, LANG=locale, LANGUAGE="hu",
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.program = subprocess.Popen([PROGRAM], env=env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        self.window = wait_for(self._find_window, 20, "the calculator's window")
        # Qt tells screen readers of announcements from 6.8 on.
        version = wait_for(self._toolkit_version, 20, "the program on the AT-SPI bus")
        self.announces = version >= (6, 8)
        subprocess.run(["xdotool", "windowactivate", "--sync", self.window],
                       stderr=subprocess.DEVNULL)
        # (What Orca prints is kept for a failure's message: it ends at once,
        # saying so, where another Orca of the same user runs.)
        self.orca_output = tempfile.TemporaryFile(mode="w+")
        self.orca = subprocess.Popen(
            [sys.executable, "-c", ORCA_LINE_BY_LINE, "--debug-file", self.log_path], env=env,
            stdout=self.orca_output, stderr=subprocess.STDOUT)
        self.log = open(self.log_path, encoding="utf-8", errors="replace")
        self.pending = ""
        self.lines = []  # what Orca said, utterance by utterance
        self.steps = []  # (name, index of its first utterance)
        self.last_key_at = {}
        self.loop_started = False
        self.program_event_in_loop = False
        self.busy = False  # Orca 48 has an event in hand or queued
        self.left_in_queue = 0
        self.stopped = False
        # Orca is ready when it has read the window it found active, down to
        # the focused field and its text. Orca 48 reads it before it starts
        # its event loop; keys sent just after that reached the program but
        # did nothing there (seen in 3 runs out of 3), keys sent once Orca
        # has taken a first event of the program's in its loop work.
        self.wait_for_speech(0, "Hangfal max P (W)")
        self.wait_for_speech(0, "kijelölve")
        if ORCA_MAJOR >= 48:
            def taken():
                self._read()
                return self.program_event_in_loop
            self.wait(taken, "Orca's event loop to take the program's events")

    def _find_window(self):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name",
                                f"^{WINDOW_TITLE}$"],
                               capture_output=True, text=True).stdout.split()
        return found[0] if found else None

    def _app(self):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == WINDOW_TITLE:
                return app
        return None

    def _toolkit_version(self):
        app = self._app()
        if app is None:
            return None
        return tuple(int(part) for part in app.get_toolkit_version().split(".")[:2])

    def clock(self):
        """The clock's text, read from the status bar over AT-SPI."""
        def search(node):
            for child in node:
                if child is None:
                    continue
                if child.getRole() == pyatspi.ROLE_STATUS_BAR:
                    return child
                found = search(child)
                if found is not None:
                    return found
            return None
        app = self._app()
        bar = search(app) if app is not None else None
        labels = [child for child in bar if child.getRole() == pyatspi.ROLE_LABEL] if bar else []
        return labels[0].name if labels else None

    def _read(self):
        """Takes in what Orca has written to its log since the last read."""
        self.pending += self.log.read()
        *complete, self.pending = self.pending.split("\n")
        for line in complete:
            match = SPEECH.match(line)
            if match:
                self.lines.append(match.group(1))
            elif EVENT_LOOP_STARTED in line:
                self.loop_started = True
            if self.loop_started and PROGRAM_EVENT_TAKEN.search(line):
                self.program_event_in_loop = True
            if EVENT_QUEUED in line:
                self.busy = True
            elif match := EVENT_STARTED.match(line):
                self.busy = True
                self.left_in_queue = int(match.group(1))
            elif EVENT_FINISHED.match(line) and self.left_in_queue == 0:
                self.busy = False

    def wait(self, condition, what):
        """Waits for `condition` (a time-out only a fault reaches), giving up
        at once where Orca has ended; a failure says where the focus is, what
        Orca said and why it ended."""
        def met():
            if self.orca.poll() is not None:
                raise AssertionError(f"Orca ended while waiting for {what}")
            return condition()
        try:
            return wait_for(met, SPEECH_TIMEOUT, what)
        except AssertionError as error:
            raise AssertionError(f"{error}; {self.state()}") from None

    def spoken_since_list(self, first):
        self._read()
        return self.lines[first:]

    def spoken_since(self, first):
        return " | ".join(self.spoken_since_list(first))

    def wait_for_speech(self, first, *parts):
        """Waits until Orca has said every part since utterance `first`."""
        def said():
            heard = self.spoken_since(first)
            return all(part in heard for part in parts)
        self.wait(said, f"Orca to say {parts}")

    def state(self):
        """What Orca said, where the focus is, and whether Orca still runs."""
        focused = self._focused()
        where = f"{focused.getRoleName()} {focused.name!r}" if focused is not None else "nothing"
        ended = ""
        if self.orca.poll() is not None:
            self.orca_output.seek(0)
            ended = f"\nOrca ended ({self.orca.returncode}): {self.orca_output.read().strip()}"
        return f"the focus is on {where}; Orca said:\n{self.transcript()}{ended}"

    def _press(self, key):
        """Presses a key for the program (one character is typed)."""
        xdotool = ["xdotool", "type", key] if len(key) == 1 else ["xdotool", "key", key]
        subprocess.run(xdotool, check=True)

    def _command(self, key):
        """Presses one of Orca's own command keys (the program never sees
        them); pressed again, it waits out Orca's double-press interval, as
        two separate presses."""
        last = self.last_key_at.get(key)
        if last is not None:
            remaining = DOUBLE_CLICK_TIMEOUT + 0.1 - (time.monotonic() - last)
            if remaining > 0:
                time.sleep(remaining)
        subprocess.run(["xdotool", "key", key], check=True)
        self.last_key_at[key] = time.monotonic()

    # A program read by a screen reader gets each key only once the reader
    # has seen it (Qt's AT-SPI bridge holds the keys until then); a key that
    # comes while one is held goes where the focus was when it came, and a
    # shortcut (F9, F8) goes before the keys held. So, as a user who waits
    # for what is said: after a key that moves the focus, the next key waits
    # until the focus is there; before a shortcut, the typed text is in its
    # field. Both are read from the program over AT-SPI.

    def _focused(self):
        """The program's object with the keyboard focus (never a page tab:
        Qt says the current tab has the focus wherever it is)."""
        def search(node):
            for child in node:
                if child is None:
                    continue
                state = child.getState()
                if state.contains(pyatspi.STATE_FOCUSED) and \
                        child.getRole() != pyatspi.ROLE_PAGE_TAB:
                    return child
                if state.contains(pyatspi.STATE_SHOWING):
                    found = search(child)
                    if found is not None:
                        return found
            return None
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == WINDOW_TITLE:
                return search(app)
        return None

    def focus_on(self, name):
        """Waits until the focus is on the program's object named `name`."""
        def there():
            node = self._focused()
            return node is not None and node.name == name
        self.wait(there, f"the focus on {name}")

    def typed(self, text):
        """Types the text and waits until the focused field holds it."""
        for character in text:
            self._press(character)
        def holds():
            node = self._focused()
            if node is None:
                return False
            field = node.queryText()
            return text in field.getText(0, field.characterCount)
        self.wait(holds, f"the focused field to hold {text}")

    def step(self, name, *keys, focus=None, text=None, expect=(), new_speech=False):
        """Sends the keys (then waits for the focus on `focus`), then types
        the text, then waits until Orca has said every part of `expect` (or,
        with `new_speech`, anything)."""
        if ORCA_MAJOR >= 48:
            # Orca 48 given a key while it still presents the last one's
            # events has been heard to leave the next focus unsaid, or the
            # program to miss the key: the next key waits until Orca's
            # queue is empty, as a user waits for Orca to finish.
            def idle():
                self._read()
                return not self.busy
            self.wait(idle, "Orca to handle what it was given")
        self._read()
        first = len(self.lines)
        self.steps.append((name, first))
        for key in keys:
            if key.startswith("2x"):  # an Orca command pressed twice: one double press
                subprocess.run(["xdotool", "key", key[2:], key[2:]], check=True)
            elif key.startswith("KP_"):
                self._command(key)
            else:
                self._press(key)
        if focus is not None:
            self.focus_on(focus)
        if text is not None:
            self.typed(text)
        if expect:
            self.wait_for_speech(first, *expect)
        if new_speech:
            self.wait(lambda: self.spoken_since(first), f"Orca to speak at {name}")

    def speech_got_through(self):
        """Proves that Orca has said all it was going to say for the steps so
        far: it reads where the focus is (Where Am I, KP_Enter), which it
        does only after the events before it."""
        if self.steps and self.steps[-1][0] == "where am I":
            return
        self.step("where am I", "KP_Enter")
        first = self.steps[-1][1]
        def read():
            return [line for line in self.spoken_since_list(first) if line.strip() != "enter"]
        self.wait(read, "Orca to read where the focus is")

    def heard(self, name):
        """All Orca spoke during the step, as one text."""
        self._read()
        for i, (step, first) in enumerate(self.steps):
            if step == name:
                end = self.steps[i + 1][1] if i + 1 < len(self.steps) else len(self.lines)
                return " | ".join(self.lines[first:end])
        raise AssertionError(f"no step {name}")

    def transcript(self):
        self._read()
        bounds = [("start", 0)] + self.steps + [("", len(self.lines))]
        return "\n".join(f"  {name}: {' | '.join(self.lines[first:bounds[i + 1][1]])}"
                         for i, (name, first) in enumerate(bounds[:-1]))

    def stop(self):
        """Ends Orca and the program."""
        if self.stopped:
            return
        self.stopped = True
        self._read()
        self.orca.terminate()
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
        self.log.close()
        self.orca_output.close()
        if os.environ.get("KV_ORCA_LOG"):  # kept whole, to read how Orca decided
            shutil.move(self.log_path, os.environ["KV_ORCA_LOG"])  # maybe to another file system
        elif os.path.exists(self.log_path):
            os.unlink(self.log_path)


class OrcaTest(unittest.TestCase):
    def setUp(self):
        self.session = OrcaSession()

    def tearDown(self):
        if os.environ.get("KV_ORCA_TRANSCRIPT"):  # what Orca said, step by step
            print(f"\n{self.session.transcript()}", file=sys.stderr)
        self.session.stop()

    def assertNotHeard(self, step, *parts):
        """Checked once Orca has said something after all the steps: only
        then is what it did not say known."""
        self.session.speech_got_through()
        heard = self.session.heard(step)
        for part in parts:
            self.assertNotIn(part, heard,
                             f"in step \"{step}\"; Orca said:\n{self.session.transcript()}")

    def assertAnnounced(self, step, message):
        """A change out of the focus is announced once where Qt can (6.8
        and later), and not at all where it cannot."""
        s = self.session
        if not s.announces:
            self.assertNotHeard(step, message)
            return
        first = dict(s.steps)[step]
        s.wait_for_speech(first, message)
        s.speech_got_through()
        self.assertEqual(s.heard(step).count(message), 1, s.transcript())

    def assertHeardOnce(self, step, part):
        self.session.speech_got_through()
        self.assertEqual(self.session.heard(step).count(part), 1, self.session.transcript())

    def review_lines(self, key, count, wanted):
        """Enters flat review and moves up to `count` lines with `key`, each
        read before the next, until Orca has read all `wanted`; all Orca
        read on the way, as one text (runs of blanks as one)."""
        s = self.session
        s.step("flat review", "KP_Subtract", new_speech=True)
        first = len(s.lines)
        heard = ""
        for line in range(count):
            s.step(f"line {line}", key, new_speech=True)
            heard = re.sub(" +", " ", s.spoken_since(first))
            if all(part in heard for part in wanted):
                break
        return heard

    def test_spl_page(self):
        s = self.session
        s.step("power", text="100")
        # Each field is read by its caption and unit, with its whole text.
        s.step("to sensitivity", "Tab", expect=["Hangfal érzékenység (dB/1W/1m):", "0 kijelölve"])
        s.step("sensitivity", text="90")
        s.step("to distance", "Tab", expect=["Hangfaltól való táv. (m):", "0,00 kijelölve"])
        s.step("distance", text="10")
        # The result the focus lands on is read whole.
        s.step("calculate", "F9", expect=["Hangnyomás 1m", "110 dB."])
        # Locked by the calculation: a short word says how to unlock.
        self.assertAnnounced("calculate", "Bemenő adatok zárolva, F8 feloldja.")
        # The clear says where the focus went, with the field's new text
        # once; captions are read with their fields, never as loose text of
        # the panel.
        s.step("clear", "F8", expect=["Hangfal max P (W): szerkesztőmező"])
        if ORCA_MAJOR >= 48:
            # (Orca 43 reads a field's selected text before its focus on
            # every move into a field, Tab too.)
            self.assertHeardOnce("clear", "0,00")
        self.assertNotHeard("clear", "Hangfaltól való táv.")

    def test_gain_page_fields_are_named_once(self):
        s = self.session
        s.step("to gain", "ctrl+Tab", focus="Név")
        # Named by its caption and unit, not by its short name besides.
        s.step("to voltage", "Tab", expect=["Ube (V): szerkesztőmező.", "0,775 kijelölve"])
        self.assertNotHeard("to voltage", "Ube szerkesztőmező")

    def test_status_bar(self):
        s = self.session
        # Orca's command (Insert+KP_Enter twice) reads the clock and the maker.
        s.step("status bar", "2xInsert+KP_Enter", expect=["Bravonix"])
        self.assertRegex(s.heard("status bar"), r"\d{4}\.\d\d\.\d\d +\d\d:\d\d:\d\d")
        self.assertNotIn("Nem található", s.heard("status bar"))
        # The clock's change each second says nothing unprompted.
        shown = s.clock()
        s.step("a tick")
        s.wait(lambda: s.clock() not in (None, shown), "the clock to change")
        ticked = s.clock()
        s.speech_got_through()
        since = s.spoken_since(dict(s.steps)["a tick"])
        self.assertNotIn(ticked[-8:], since, s.transcript())

    def test_pages_are_named(self):
        s = self.session
        s.step("gain page", "ctrl+Tab", expect=[page_named("Erősítés")])
        s.step("limiter page", "ctrl+Tab", expect=[page_named("Limiter")])
        self.assertNotHeard("gain page", "layered pane", "réteges")
        # The focus passes through no control outside the pages.
        self.assertNotHeard("gain page", "Bravonix")
        self.assertNotHeard("limiter page", "Bravonix")

    def to_limiter(self):
        s = self.session
        s.step("to gain", "ctrl+Tab", focus="Név")
        s.step("to limiter", "ctrl+Tab",
               expect=["A hangfal típusa kombinált listamező", "Szabadon választott"])

    def choose_presets(self):
        """Zavav Lite 8, PC1004MKII, LEM DX 24: each list's second row."""
        s = self.session
        s.step("speaker", "Down", expect=["Zavav Lite 8"])
        for name in ["A hangfal CPP teljesítménye (W):", "A hangfal ellenállása (Ohm):",
                     "Az erősítő típusa"]:
            s.step(f"to {name}", "Tab", expect=[name])
        s.step("amplifier", "Down", expect=["PC1004MKII"])
        for name in ["Az erősítő erősítése (dB):", "Erősítő hidba kötve", "Limiter típusa"]:
            s.step(f"to {name}", "Tab", expect=[name])
        s.step("limiter type", "Down", expect=["LEM DX 24"])

    def test_changes_out_of_focus_are_announced(self):
        s = self.session
        self.to_limiter()
        # A choice that rewrites other fields says their new values.
        s.step("speaker", "Down", expect=["Zavav Lite 8"])
        self.assertAnnounced("speaker", "Teljesítmény: 400,00 W, ellenállás: 8,00 Ohm")
        for name in ["A hangfal CPP teljesítménye (W):", "A hangfal ellenállása (Ohm):",
                     "Az erősítő típusa"]:
            s.step(f"to {name}", "Tab", expect=[name])
        s.step("amplifier", "Down", expect=["PC1004MKII"])
        self.assertAnnounced("amplifier", "Erősítés: 31,20 dB")
        s.step("to gain", "Tab", expect=["Az erősítő erősítése (dB):"])
        s.step("to bridge", "Tab", expect=["Erősítő hidba kötve"])
        s.step("bridge", "space", expect=["bejelölve"])
        self.assertAnnounced("bridge", "Erősítés: 38,00 dB")
        s.step("to limiter type", "Tab", expect=["Limiter típusa"])
        s.step("limiter type", "Down", expect=["LEM DX 24"])
        self.assertAnnounced("limiter type", "Offset: -1,80 dB")
        s.step("calculate", "F9", expect=["-5,54 dB (Threshold)"])
        self.assertAnnounced("calculate", "Bemenő adatok zárolva, F8 feloldja.")
        # The clear says where the focus goes, and nothing of the fields it
        # empties.
        s.step("clear", "F8", expect=["A hangfal típusa kombinált listamező"])
        self.assertNotHeard("clear", "Teljesítmény:", "Erősítés:", "Offset:")

    def test_limiter_page(self):
        s = self.session
        # The chosen row is read with the list's name, and a new row as it
        # comes, without a word on the old one.
        self.to_limiter()
        self.choose_presets()
        s.step("calculate", "F9", expect=["Küszöbszint", "1,26 dB (Threshold)"])
        # Each result the focus reaches is read with its value.
        for result in [("CPP", "400 W"), ("RMS", "200 W"), ("40 V",), ("34,255 dBu",)]:
            s.step(f"result {result[-1]}", "Tab", expect=result)
        self.assertNotHeard("speaker", "törölve")

    def test_uri_distribution(self):
        s = self.session
        s.step("to uri", "ctrl+shift+Tab", expect=[page_named("URI"), "Kapcsolás típusa"])
        s.step("resistors", "Tab", focus="R1", text="4")
        s.step("second resistor", "Tab", focus="R2", text="4")
        s.step("network", "F9", expect=["8 ohm"])
        s.step("to the current", "Tab", focus="I  =")
        s.step("current", "Tab", focus="I", text="2")
        # Written first, then focused: the total is read, and nothing that
        # the focus passed on its way.
        s.step("distribution", "F9", expect=["16 V"])
        self.assertNotHeard("distribution", "Bravonix")

    def test_history_list_with_one_line(self):
        s = self.session
        s.step("inputs", text="100")
        s.step("sensitivity", "Tab", focus="Hangfal érzékenység (dB/1W/1m)", text="90")
        s.step("distance", "Tab", focus="Hangfaltól való táv. (m)", text="10")
        s.step("calculate", "F9", expect=["110 dB."])
        # The line the list opens on is read (by Orca 48 as the list takes
        # the focus, by Orca 43 on a key that moves nothing), and it is the
        # selected one (the one Ctrl+C copies), not "nincs kiválasztva".
        s.step("to history", "shift+Tab", expect=["Előzmények", "1 elemű lista"])
        s.step("down", "Down")
        s.wait_for_speech(dict(s.steps)["to history"], "110 dB/1m.....90 dB/10m")
        self.assertNotHeard("to history", "nincs kiválasztva")
        self.assertNotHeard("down", "nincs kiválasztva")
        # Delete empties it, which is said.
        s.step("delete", "Delete", new_speech=True)
        if s.announces:
            self.assertAnnounced("delete", "Előzmények törölve, a lista üres.")
        else:
            # (Orca 43 says nothing on an empty list, Where Am I included:
            # what was said is known once the focus has moved on.)
            s.step("away", "shift+Tab", new_speech=True)
            self.assertNotHeard("delete", "Előzmények törölve")

    def test_empty_history_list(self):
        s = self.session
        s.step("to sensitivity", "Tab", focus="Hangfal érzékenység (dB/1W/1m)")
        s.step("to distance", "Tab", focus="Hangfaltól való táv. (m)")
        s.step("to name", "Tab", focus="Név")
        # An empty list says what it is.
        s.step("to history", "Tab", expect=["Előzmények", "üres lista"])

    def test_field_calculator(self):
        s = self.session
        # Opened, it reads its display once, then what its keys do.
        s.step("open", "alt+Down",
               expect=["Számológép", "Kijelző", "0", "Enter: egyenlő. Ctrl+Enter: az eredmény "
                       "a mezőbe. Esc: bezárás, az eredmény elvész."])
        self.assertHeardOnce("open", "Kijelző")
        s.step("digits", "1", "2", expect=["12"])
        s.step("plus", "+", "3")
        s.step("equals", "Return", expect=["15"])
        # Closed, it says where the focus is back.
        s.step("close", "Escape", expect=["Hangfal max P (W): szerkesztőmező"])

    def test_about_box(self):
        s = self.session
        s.step("to the tabs", "shift+Tab", expect=["SPL"])
        s.step("to maker", "shift+Tab", focus="Bravonix")
        # The box reads what it says, with the version, as it opens.
        s.step("open", "space", expect=["Kvintora kalkulátor névjegye",
                                         "Írta: Bravonix fejlesztőcsapat", "Version: 1."])
        s.step("tab", "Tab", expect=["A fejlesztő honlapja hivatkozás"])
        s.step("close", "Escape", expect=["Bravonix gomb"])

    def test_limiter_results_in_flat_review(self):
        self.to_limiter()
        self.choose_presets()
        self.session.step("calculate", "F9", expect=["1,26 dB (Threshold)"])
        # From the threshold, where the focus is, up line by line. Each
        # result is read by its value beside its caption (it was read by its
        # name: "RMS = RMS"), each field by its value with its calculator
        # button and unit (the gain's value was a line of its own).
        results = ["CPP = 400 W", "RMS = 200 W", "Umax = 40 V", "Umax = 34,255 dBu",
                   "400,00 Számológép W", "31,20 Számológép dB"]
        heard = self.review_lines("KP_Home", 14, results)
        for result in results:
            self.assertIn(result, heard, self.session.transcript())

    def test_circuit_picture_in_flat_review(self):
        s = self.session
        s.step("to uri", "ctrl+shift+Tab", expect=["Kapcsolás típusa"])
        # From where flat review starts (the network list, where the focus
        # is; on Orca 48 the page's tab, read last), down line by line. The
        # picture is read by what it shows, not only by its name.
        heard = self.review_lines("KP_Page_Up", 8, ["Soros kapcsolás 2 ellenállással"])
        self.assertIn("Soros kapcsolás 2 ellenállással", heard, self.session.transcript())

    def test_open_list(self):
        s = self.session
        self.to_limiter()
        # The open list says the row it opens on, then each row reached.
        s.step("open", "alt+Down", expect=["28 elemű lista", "Szabadon választott"])
        s.step("down", "Down", expect=["Zavav Lite 8"])
        s.step("pick", "Return", expect=["A hangfal típusa kombinált listamező", "Zavav Lite 8"])
        # Closed again, the list still reads each row it moves to.
        s.step("next", "Down", expect=["Zavav Lite 10"])
        s.step("back", "Up", expect=["Zavav Lite 8"])


if __name__ == "__main__":
    PROGRAM = sys.argv.pop(1)
    print(f"Orca {ORCA_MAJOR}", file=sys.stderr)
    unittest.main(verbosity=2)
