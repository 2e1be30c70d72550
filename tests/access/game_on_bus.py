#!/usr/bin/python3
"""The built game on the accessibility bus, read and driven as a screen
reader does: it stays off the bus until the desktop's switch goes on, then
shows its board, dialogs and help as a tree of roles, names and states;
actions through the bus do what clicks do; destroyed windows answer as
defunct.

Run inside with_a11y_bus.sh:  game_on_bus.py GAME MODULE HELPFILE
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import gi
gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402
import pyatspi  # noqa: E402

GAME, MODULE, HELP = sys.argv[1:4]
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what, flush=True)
    return condition


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(probe, what, timeout=20.0):
    """Polls probe() until it gives something true; the bus's replies and
    events are taken in meanwhile."""
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        pump()
        try:
            found = probe()
        except Exception:  # an object that went away between two calls
            found = None
        if found:
            return found
        time.sleep(0.05)
    raise AssertionError("timed out waiting for " + what)


def set_switch(on):
    for name in ("IsEnabled", "ScreenReaderEnabled"):
        subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                        "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status", "string:" + name,
                        "variant:boolean:" + ("true" if on else "false")],
                       check=True, stdout=subprocess.DEVNULL)


def children(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


def walk(node, depth=0):
    yield node
    if depth < 12:
        for child in children(node):
            if child is not None:
                yield from walk(child, depth + 1)


def find(root, role, name=None):
    for node in walk(root):
        if node.getRole() == role and (name is None or node.name == name):
            return node
    return None


def find_all(root, role):
    return [node for node in walk(root) if node.getRole() == role]


def states(node):
    return node.getState()


def has(node, state):
    return states(node).contains(state)


def act(node, name=None):
    action = node.queryAction()
    for i in range(action.nActions):
        if name is None or action.getName(i) == name:
            return action.doAction(i)
    raise AssertionError("no action %r on %s" % (name, node.name))


def key(display, *keys):
    subprocess.run(["xdotool", "key", "--delay", "60"] + list(keys), check=True,
                   env=dict(os.environ, DISPLAY=display))


def app_of(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in children(desktop):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def top_levels(app, role):
    return [w for w in children(app) if w.getRole() == role and has(w, pyatspi.STATE_SHOWING)]


def dice(frame):
    return sorted((b for b in find_all(frame, pyatspi.ROLE_TOGGLE_BUTTON) if b.name.startswith("Die ")),
                  key=lambda b: b.name)


def faces(frame):
    return [d.name.split(",")[-1].strip() for d in dice(frame)]


def check_board(frame):
    check(frame.name == "Vorrel", "the main window is a frame named Vorrel, not %r" % frame.name)
    check(has(frame, pyatspi.STATE_ACTIVE), "the main window is active")
    check(len(dice(frame)) == 5, "five dice, not %d" % len(dice(frame)))
    roll = find(frame, pyatspi.ROLE_PUSH_BUTTON, "Roll")
    check(roll is not None, "a Roll button")
    check(find(frame, pyatspi.ROLE_LABEL, "Roll #1") is not None, "the message area says Roll #1")
    check(any(label.name.startswith("Ada") for label in find_all(frame, pyatspi.ROLE_LABEL)),
          "the status line names the player")
    card = find(frame, pyatspi.ROLE_TABLE)
    if not check(card is not None, "the score card is a table"):
        return None
    table = card.queryTable()
    rows = [table.getRowDescription(r) for r in range(table.nRows)]
    for row in ("SUBTOTAL", "BONUS", "TOTAL SCORE"):
        check(any(row in name.upper() for name in rows), "the card has the row %s: %r" % (row, rows))
    check(table.nRows >= 16, "the card's rows: %d" % table.nRows)
    check(table.nColumns == 2, "the rows' names and one player's column: %d" % table.nColumns)
    check(table.getAccessibleAt(0, 0).name == "Ones", "the first row's name")
    header = table.getColumnHeader(1)
    check(header is not None and header.name == "Ada", "the column is headed by the player's name")
    check(find(frame, pyatspi.ROLE_LABEL) is not None, "the status line is a label")
    return card


def roll_and_score(frame, card):
    """A turn through the bus: a die marked, Roll pressed, a row chosen."""
    roll = find(frame, pyatspi.ROLE_PUSH_BUTTON, "Roll")
    check(not has(roll, pyatspi.STATE_ENABLED), "Roll waits for a marked die")
    act(dice(frame)[0])
    wait_for(lambda: has(dice(frame)[0], pyatspi.STATE_PRESSED), "the first die pressed after its action")
    wait_for(lambda: has(roll, pyatspi.STATE_ENABLED), "Roll enabled once a die is marked")
    act(roll)
    wait_for(lambda: find(frame, pyatspi.ROLE_LABEL, "Roll #2"), "the second roll after Roll's action")
    check(all(f in "123456" and len(f) == 1 for f in faces(frame)), "faces 1 to 6: %r" % faces(frame))
    check(not any(has(d, pyatspi.STATE_PRESSED) for d in dice(frame)), "no die marked after the roll")
    # Choosing the first row that may be chosen scores it: its cell gets a value.
    table = card.queryTable()
    for r in range(table.nRows):
        cell = table.getAccessibleAt(r, 1)
        names = [cell.queryAction().getName(i) for i in range(cell.queryAction().nActions)] if cell else []
        if names:
            act(cell)
            wait_for(lambda: table.getAccessibleAt(r, 1).name.strip() != "", "a value in the chosen row")
            return
    check(False, "some row can be chosen after a roll")


def menu_item(frame, name):
    return find(find(frame, pyatspi.ROLE_MENU_BAR), pyatspi.ROLE_MENU_ITEM, name)


def open_dialog(app, frame, item_name):
    item = menu_item(frame, item_name)
    if not check(item is not None, "a menu item " + item_name):
        return None
    act(item)
    return wait_for(lambda: next(iter(top_levels(app, pyatspi.ROLE_DIALOG)), None), "the dialog of " + item_name)


def labels_of(node):
    return [rel.getTarget(0).name for rel in node.getRelationSet()
            if rel.getRelationType() == pyatspi.RELATION_LABELLED_BY]


def close_dialog(app, dialog, button):
    act(find(dialog, pyatspi.ROLE_PUSH_BUTTON, button))
    wait_for(lambda: not top_levels(app, pyatspi.ROLE_DIALOG), "the dialog closed by " + button)


def check_new_players(dialog, name):
    """The New Players dialog a fresh game opens: its parts, then a name
    typed through the bus and OK."""
    check(has(dialog, pyatspi.STATE_MODAL), "the dialog is modal")
    check(dialog.name == "New Players", "the dialog is named New Players, not %r" % dialog.name)
    radios = find_all(dialog, pyatspi.ROLE_RADIO_BUTTON)
    check([r.name for r in radios] == ["1", "2"], "two radio buttons 1 and 2: %r" % [r.name for r in radios])
    check(sum(has(r, pyatspi.STATE_CHECKED) for r in radios) == 1, "one radio button checked")
    for box in ("Players", "Names"):
        check(any(box == g.name for g in walk(dialog) if g.getRole() in (pyatspi.ROLE_PANEL, pyatspi.ROLE_GROUPING)),
              "a group named %s" % box)
    fields = find_all(dialog, pyatspi.ROLE_ENTRY)
    if not check(len(fields) == 2, "two name fields"):
        return
    check(labels_of(fields[0]) == ["Player 1:"], "the first name field is labelled Player 1: (%r)" % labels_of(fields[0]))
    check(labels_of(fields[1]) == ["Player 2:"], "the second name field is labelled Player 2: (%r)" % labels_of(fields[1]))
    check(has(fields[0], pyatspi.STATE_FOCUSED) and has(fields[0], pyatspi.STATE_EDITABLE),
          "the first name field is focused and editable")
    check(not has(fields[1], pyatspi.STATE_ENABLED), "the second name field is off for one player")
    fields[0].queryEditableText().setTextContents(name)
    wait_for(lambda: fields[0].queryText().getText(0, -1) == name, "the typed name in the field")
    close_dialog(dialog.parent, dialog, "OK")
    wait_for(lambda: has(dialog, pyatspi.STATE_DEFUNCT), "the closed dialog defunct")
    check(dialog.childCount == 0 and dialog.getChildAtIndex(0) is None, "a defunct dialog has no children")


def check_new_players_cancelled(app, frame):
    dialog = open_dialog(app, frame, "New players...")
    if dialog is None:
        return
    radios = find_all(dialog, pyatspi.ROLE_RADIO_BUTTON)
    act(radios[1])
    wait_for(lambda: has(radios[1], pyatspi.STATE_CHECKED) and not has(radios[0], pyatspi.STATE_CHECKED),
             "the second radio button checked through the bus")
    fields = find_all(dialog, pyatspi.ROLE_ENTRY)
    wait_for(lambda: has(fields[1], pyatspi.STATE_ENABLED), "the second name field on for two players")
    close_dialog(app, dialog, "Cancel")
    check(len(find_all(find(frame, pyatspi.ROLE_TABLE), pyatspi.ROLE_TABLE_CELL)) == 32,
          "Cancel keeps one player's card")


def check_colors(app, frame):
    dialog = open_dialog(app, frame, "Colors...")
    if dialog is None:
        return
    check(dialog.name == "Colors", "the Colors dialog's name: %r" % dialog.name)
    combos = find_all(dialog, pyatspi.ROLE_COMBO_BOX)
    check(len(combos) == 5, "five colour lists")
    if combos:
        check(labels_of(combos[0]) == ["Background:"], "the first list is labelled Background: (%r)" % labels_of(combos[0]))
        items = find_all(combos[0], pyatspi.ROLE_LIST_ITEM)
        check(len(items) >= 8, "the colour list has its items (%d)" % len(items))
        check(sum(has(i, pyatspi.STATE_SELECTED) for i in items) == 1, "one colour selected")
        check(items and items[0].name == "Black" and items[12].name == "Red",
              "the colours are named: %r" % [i.name for i in items])
    close_dialog(app, dialog, "Cancel")


def check_high_scores(app, frame):
    dialog = open_dialog(app, frame, "High scores...")
    if dialog is None:
        return
    check(dialog.name == "High Scores", "the High Scores dialog's name: %r" % dialog.name)
    ok = find(dialog, pyatspi.ROLE_PUSH_BUTTON, "OK")
    check(ok is not None and has(ok, pyatspi.STATE_FOCUSED), "its OK button has the focus")
    close_dialog(app, dialog, "OK")


def check_reader_hears_keys(display):
    """A screen reader hears the game's keys by the desktop's names for
    them, one the game has no use for (the keypad's plus) among them."""
    heard = []

    def listen(event):
        heard.append((event.type, event.id, event.hw_code, event.event_string))
        return False
    masks = [0, 16]  # with and without Num Lock
    pyatspi.Registry.registerKeystrokeListener(listen, mask=masks, synchronous=False, preemptive=False)
    try:
        key(display, "KP_Add", "s")
        wait_for(lambda: len(heard) >= 4, "four key events heard")
    finally:
        pyatspi.Registry.deregisterKeystrokeListener(listen, mask=masks)
    presses = [(keysym, text) for kind, keysym, _, text in heard if kind == pyatspi.KEY_PRESSED_EVENT]
    check(presses == [(0xFFAB, "+"), (ord("s"), "s")], "the keys pressed, by keysym and text: %r" % presses)
    check(all(code > 8 for _, _, code, _ in heard), "each key has its hardware keycode: %r" % heard)


def check_help(app, display):
    key(display, "F1")
    viewer = wait_for(lambda: next((w for w in top_levels(app, pyatspi.ROLE_FRAME) if w.name != "Vorrel"), None),
                      "the help viewer")
    page = wait_for(lambda: find(viewer, pyatspi.ROLE_DOCUMENT_TEXT) or find(viewer, pyatspi.ROLE_DOCUMENT_FRAME),
                    "the help page")
    text = page.queryText().getText(0, -1)
    check(len(text) > 100, "the help page has its text (%d characters)" % len(text))
    check(len(find_all(viewer, pyatspi.ROLE_LINK)) > 0, "the help page has links")
    key(display, "alt+F4")
    wait_for(lambda: has(viewer, pyatspi.STATE_DEFUNCT) or viewer not in children(app), "the help viewer closed")


def check_hostile(app, frame, game):
    check(frame.getChildAtIndex(10000) is None, "child 10,000 is none")
    check(frame.getChildAtIndex(-1) is None, "child -1 is none")
    # A client that walks the tree and is killed in the middle of it.
    walker = subprocess.Popen(["/usr/bin/python3", "-c", """
import pyatspi
while True:
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None:
            for node in pyatspi.findAllDescendants(app, lambda n: True):
                node.getState(); node.name
"""], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(1.5)
    walker.kill()
    walker.wait()
    check(game.poll() is None and frame.name == "Vorrel", "the game answers after a client died mid-walk")


def accessibility_bus_daemons():
    found = []
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            command = open("/proc/%s/cmdline" % pid, "rb").read()
        except OSError:
            continue
        if b"dbus-daemon" in command and b"accessibility.conf" in command:
            found.append(int(pid))
    return found


def check_bus_dies(game, display):
    """The accessibility bus ends under the game: it goes on as before."""
    for pid in accessibility_bus_daemons():
        os.kill(pid, signal.SIGKILL)
    time.sleep(1)
    # Without a window manager nobody gives the main window the keyboard
    # back after the help viewer closed.
    subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Vorrel$", "windowfocus", "--sync"],
                   env=dict(os.environ, DISPLAY=display), check=True)
    key(display, "F1")
    viewer = wait_for(lambda: subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Vorrel Help$"],
                                             env=dict(os.environ, DISPLAY=display),
                                             stdout=subprocess.DEVNULL).returncode == 0,
                      "the help viewer opened after the bus died")
    check(game.poll() is None and viewer, "the game runs on without its accessibility bus")


def main():
    # Whatever hangs, the test ends and cleans up behind itself.
    def give_up(signum, frame):
        raise TimeoutError("the test ran out of time")
    signal.signal(signal.SIGALRM, give_up)
    signal.alarm(240)
    folder = tempfile.mkdtemp(prefix="vorrel-bus-")
    for source in (GAME, MODULE, HELP):
        shutil.copy(source, folder)
    display = ":%d" % (70 + os.getpid() % 20)
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    game = None
    try:
        time.sleep(0.5)
        set_switch(False)
        env = dict(os.environ, DISPLAY=display, LSAN_OPTIONS="suppressions=" +
                   os.path.join(os.path.dirname(os.path.abspath(__file__)), "bus_libraries.supp"))
        game = subprocess.Popen([os.path.join(folder, os.path.basename(GAME))], cwd=folder, env=env)
        wait_for(lambda: subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Vorrel$"],
                                        env=dict(os.environ, DISPLAY=display),
                                        stdout=subprocess.DEVNULL).returncode == 0, "the game's window")
        time.sleep(1)
        maps = open("/proc/%d/maps" % game.pid).read()
        check("libatk" not in maps and "vorrel-access" not in maps, "with the switch off no ATK is loaded")
        check(app_of(game.pid) is None, "with the switch off the game is not on the bus")

        set_switch(True)
        switched = time.monotonic()
        app = wait_for(lambda: app_of(game.pid), "the game on the bus after the switch", timeout=10)
        frame = wait_for(lambda: next(iter(top_levels(app, pyatspi.ROLE_FRAME)), None), "the main window")
        print("on the bus %.2f s after the switch" % (time.monotonic() - switched), flush=True)
        # A fresh game asks for the players first.
        dialog = wait_for(lambda: next(iter(top_levels(app, pyatspi.ROLE_DIALOG)), None), "the New Players dialog")
        check_new_players(dialog, "Ada")
        card = check_board(frame)
        if card is not None:
            roll_and_score(frame, card)
        check_new_players_cancelled(app, frame)
        check_colors(app, frame)
        check_high_scores(app, frame)
        check_reader_hears_keys(display)
        check_help(app, display)
        check_hostile(app, frame, game)
        check_bus_dies(game, display)
        game.send_signal(signal.SIGTERM)
        check(game.wait(timeout=20) == 0, "the game ends with 0 on SIGTERM")
        game = None
    finally:
        if game is not None:
            game.kill()
            game.wait()
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(folder, ignore_errors=True)
    if failures:
        print("%d checks failed" % len(failures))
        return 1
    print("all checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
