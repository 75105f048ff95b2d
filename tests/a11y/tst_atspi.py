"""The calculator as a screen reader sees it: read over AT-SPI with pyatspi.

Usage: tst_atspi.py PROGRAM. Runs on an X server with a D-Bus session of its
own (see run-atspi-test); each test starts the program afresh.
"""
import os
import subprocess
import sys
import time
import unittest

import pyatspi

PROGRAM = None
APP_NAME = "Kvintora kalkulátor"
PAGE_NAMES = ["SPL", "Erősítés", "Limiter", "URI"]


def wait_for(condition, timeout=10.0, what="condition"):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.05)
    raise AssertionError(f"timed out waiting for {what}")


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def states(node):
    return node.getState()


def showing(node):
    return states(node).contains(pyatspi.STATE_SHOWING)


def enabled(node):
    return states(node).contains(pyatspi.STATE_SENSITIVE)


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def action_names(node):
    try:
        actions = node.queryAction()
    except NotImplementedError:
        return []
    return [actions.getName(i) for i in range(actions.nActions)]


def do_action(node, name):
    actions = node.queryAction()
    for i in range(actions.nActions):
        if actions.getName(i) == name:
            return actions.doAction(i)
    raise AssertionError(f"{node.getRoleName()} {node.name!r} has no {name} action: "
                         f"{action_names(node)}")


def number(text):
    return float(text.replace(",", "."))


class CalculatorTest(unittest.TestCase):
    def setUp(self):
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LC_ALL="hu_HU.UTF-8")
        self.process = subprocess.Popen([PROGRAM], env=env)
        self.addCleanup(self.stop)
        self.app = wait_for(self.find_app, what="the program on the accessibility bus")
        self.window = wait_for(lambda: self.frame(APP_NAME), what="the main window")

    def stop(self):
        """Closes the window by its close button; the program must end, with 0."""
        if self.process.poll() is None:
            try:
                do_action(self.find(self.window, pyatspi.ROLE_PUSH_BUTTON, "Bezárás"), "Press")
                self.process.wait(timeout=10)
            except Exception:
                self.process.kill()
                self.process.wait()
                raise
        self.assertEqual(self.process.returncode, 0)

    def find_app(self):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == APP_NAME:
                return app
        return None

    def frame(self, title):
        for child in self.app:
            if child is not None and child.getRole() == pyatspi.ROLE_FRAME \
                    and child.name == title:
                return child
        return None

    def find(self, root, role, name, shown=False):
        found = [n for n in descendants(root) if n.getRole() == role and n.name == name
                 and (showing(n) or not shown)]
        self.assertEqual(len(found), 1, f"one {role} named {name!r} under {root.name!r}")
        return found[0]

    def page(self, index):
        """Shows page `index` by its tab's action; returns the page's node."""
        tab = self.find(self.window, pyatspi.ROLE_PAGE_TAB, PAGE_NAMES[index])
        do_action(tab, "Press")
        # A page is a panel named by its tab.
        node = self.find(self.window, pyatspi.ROLE_PANEL, PAGE_NAMES[index])
        wait_for(lambda: showing(node), what=f"page {PAGE_NAMES[index]}")
        return node

    def type_into(self, field, text):
        """Types into an entry field from the keyboard, as a user does."""
        field.queryComponent().grabFocus()
        wait_for(lambda: states(field).contains(pyatspi.STATE_FOCUSED),
                 what=f"the focus in {field.name!r}")
        subprocess.run(["xdotool", "key", "ctrl+a"], check=True)
        subprocess.run(["xdotool", "type", "--delay", "20", text], check=True)
        wait_for(lambda: text_of(field) == text, what=f"{text!r} in {field.name!r}")

    def pick_row(self, combo, row):
        """Picks a drop-down list's row from the keyboard (Down from row 0)."""
        combo.queryComponent().grabFocus()
        wait_for(lambda: states(combo).contains(pyatspi.STATE_FOCUSED),
                 what=f"the focus in {combo.name!r}")
        for _ in range(row):
            subprocess.run(["xdotool", "key", "Down"], check=True)

    def test_roles_and_names(self):
        self.assertEqual(self.window.getRoleName(), "frame")
        panels = {0: ["Bemenő adatok", "Kimenő adatok"],
                  1: ["Bemenő adatok", "Kimenő adatok"],
                  2: ["Bemenő adatok (Hangfal)", "Bemenő adatok (Erősítő)",
                      "Limiter beállítás"],
                  3: ["Soros kapcsolás", "Adott mennyiség"]}
        lists = {0: [], 1: [],
                 2: ["A hangfal típusa", "Az erősítő típusa", "Limiter típusa"],
                 3: ["Kapcsolás típusa"]}
        for index in range(4):
            with self.subTest(page=PAGE_NAMES[index]):
                page = self.page(index)
                found = [n.name for n in descendants(page) if n.getRole() == pyatspi.ROLE_PANEL]
                self.assertEqual(found, panels[index])
                found = [n.name for n in descendants(page)
                         if n.getRole() == pyatspi.ROLE_COMBO_BOX]
                self.assertEqual(found, lists[index])
                # Every frame is a window; nothing inside one is a frame.
                self.assertFalse([n for n in descendants(page)
                                  if n.getRole() == pyatspi.ROLE_FRAME])

        uri = self.page(3)
        items = [n for n in descendants(uri) if n.getRole() == pyatspi.ROLE_RADIO_BUTTON]
        self.assertEqual([n.name for n in items], ["I  =", "U ="])
        picture = self.find(uri, pyatspi.ROLE_IMAGE, "Kapcsolási rajz")
        self.assertEqual(picture.description, "Soros kapcsolás 2 ellenállással")
        network = self.find(uri, pyatspi.ROLE_COMBO_BOX, "Kapcsolás típusa")
        self.pick_row(network, 4)
        wait_for(lambda: picture.description == "Párhuzamos kapcsolás 3 ellenállással",
                 what="the picture's new description")
        self.find(uri, pyatspi.ROLE_PANEL, "Párhuzamos kapcsolás")

        maker = self.find(self.window, pyatspi.ROLE_PUSH_BUTTON, "Bravonix")
        self.assertIn("Press", action_names(maker))

    def test_limiter_results_are_read(self):
        page = self.page(2)
        for name in ["A hangfal típusa", "Az erősítő típusa", "Limiter típusa"]:
            self.pick_row(self.find(page, pyatspi.ROLE_COMBO_BOX, name), 1)
        do_action(self.find(page, pyatspi.ROLE_PUSH_BUTTON, "Számítás"), "Press")
        threshold = self.find(page, pyatspi.ROLE_TEXT, "Küszöbszint")
        wait_for(lambda: text_of(threshold), what="the threshold")
        self.assertEqual(text_of(threshold), "1,26 dB (Threshold)")
        results = {name: text_of(self.find(page, pyatspi.ROLE_TEXT, name))
                   for name in ["CPP", "RMS", "Umax (V)", "Umax (dBu)"]}
        self.assertEqual(results, {"CPP": "400 W", "RMS": "200 W", "Umax (V)": "40 V",
                                   "Umax (dBu)": "34,255 dBu"})
        # The focus is on the first result, where a screen reader reads it.
        self.assertTrue(states(threshold).contains(pyatspi.STATE_FOCUSED))

    def test_bridge_toggle_runs_the_click(self):
        page = self.page(2)
        self.pick_row(self.find(page, pyatspi.ROLE_COMBO_BOX, "Az erősítő típusa"), 1)
        gain = self.find(page, pyatspi.ROLE_TEXT, "Az erősítő erősítése (dB)")
        bridge = self.find(page, pyatspi.ROLE_CHECK_BOX, "Erősítő hidba kötve")
        wait_for(lambda: showing(bridge), what="the bridge box")
        self.assertEqual(number(text_of(gain)), 31.2)
        for ticked, expected in [(True, 38.0), (False, 32.0), (True, 38.0)]:
            do_action(bridge, "Toggle")
            wait_for(lambda: states(bridge).contains(pyatspi.STATE_CHECKED) == ticked,
                     what=f"the tick {ticked}")
            wait_for(lambda: number(text_of(gain)) == expected,
                     what=f"gain {expected}, read {text_of(gain)!r}")
        # The clear unticks the box without its click handling: the gain
        # goes back to 0 and the next toggle starts from the flag's 0 again.
        do_action(self.find(page, pyatspi.ROLE_PUSH_BUTTON, "Törlés"), "Press")
        wait_for(lambda: not showing(bridge), what="the bridge box hidden")
        self.assertFalse(states(bridge).contains(pyatspi.STATE_CHECKED))

    def test_radio_items_run_the_choice(self):
        page = self.page(3)
        self.type_into(self.find(page, pyatspi.ROLE_TEXT, "R1"), "4")
        self.type_into(self.find(page, pyatspi.ROLE_TEXT, "R2"), "4")
        do_action(self.find(page, pyatspi.ROLE_PUSH_BUTTON, "Eredő ellenállás számítása"),
                  "Press")
        result = self.find(page, pyatspi.ROLE_TEXT, "Eredő ellenállás")
        wait_for(lambda: text_of(result) == "8 ohm", what="8 ohm")

        current = self.find(page, pyatspi.ROLE_TEXT, "I")
        voltage = self.find(page, pyatspi.ROLE_TEXT, "U")
        calculate = self.find(page, pyatspi.ROLE_PUSH_BUTTON, "Eloszlás számítása")
        self.assertFalse(showing(calculate))
        item = self.find(page, pyatspi.ROLE_RADIO_BUTTON, "U =")
        do_action(item, "Toggle")
        wait_for(lambda: not showing(current), what="the current field hidden")
        self.assertTrue(states(item).contains(pyatspi.STATE_CHECKED))
        self.assertFalse(enabled(item))  # the choice is locked
        self.assertTrue(showing(calculate))
        self.assertTrue(states(voltage).contains(pyatspi.STATE_FOCUSED))

        subprocess.run(["xdotool", "type", "20"], check=True)
        do_action(calculate, "Press")
        total = self.find(page, pyatspi.ROLE_TEXT, "I", shown=True)
        wait_for(lambda: text_of(total) == "2,5 A", what="the total current")
        parts = [text_of(self.find(page, pyatspi.ROLE_TEXT, f"U{i}")) for i in (1, 2)]
        self.assertEqual(parts, ["10 V", "10 V"])

    def test_maker_panel_opens_the_about_box(self):
        do_action(self.find(self.window, pyatspi.ROLE_PUSH_BUTTON, "Bravonix"), "Press")
        box = wait_for(lambda: self.frame("Kvintora kalkulátor névjegye"),
                       what="the about box")
        links = [n for n in descendants(box) if n.getRole() == pyatspi.ROLE_LINK]
        self.assertEqual([n.name for n in links],
                         ["A fejlesztő honlapja", "E-mail a fejlesztőnek"])
        for link in links:
            self.assertIn("Press", action_names(link))
        wait_for(lambda: states(box).contains(pyatspi.STATE_ACTIVE), what="the box active")
        subprocess.run(["xdotool", "key", "Escape"], check=True)
        wait_for(lambda: not self.frame("Kvintora kalkulátor névjegye")
                 or not showing(self.frame("Kvintora kalkulátor névjegye")),
                 what="the about box hidden")


if __name__ == "__main__":
    PROGRAM = sys.argv.pop(1)
    unittest.main(verbosity=2)
