#!/usr/bin/python3
"""Reads and drives the fake host's tree over the accessibility bus as a
screen reader would: roles, names, states, relations, table cells,
actions, text, focus and announcement events, a destroyed window, and
questions a careless client asks (child 10000)."""
import sys
import time

import pyatspi
from gi.repository import GLib

failures = []
events = []


def check(what, ok):
    if not ok:
        failures.append(what)


def pump(seconds, until):
    """Serves the bus until the condition holds or the time is up."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        if until():
            return True
        if time.monotonic() > deadline:
            return False
        time.sleep(0.02)


def on_event(event):
    try:
        name = event.source.name
        role = event.source.getRole()
    except Exception:
        name, role = None, None
    events.append((event.type, name, role, event.detail1, event.any_data))


def seen(kind, name=None, detail1=None, role=None, any_data=None):
    return lambda: any(
        t.startswith(kind) and (name is None or n == name) and (detail1 is None or d == detail1)
        and (role is None or r == role) and (any_data is None or a == any_data)
        for t, n, r, d, a in events)


def find_app():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Vorrel":
            return app
    return None


def child(parent, role, name=None):
    for c in parent:
        if c is not None and c.getRole() == role and (name is None or c.name == name):
            return c
    raise LookupError("%s has no %s %r" % (parent.name, role, name))


def check_tree(app):
    check("application role and toolkit",
          app.getRole() == pyatspi.ROLE_APPLICATION and app.get_toolkit_name() == "Vorrel")
    check("application has the frame and the dialog", app.childCount == 2)
    frame = child(app, pyatspi.ROLE_FRAME, "Fake Board")
    expected = [
        # role, name, states that must be there
        (pyatspi.ROLE_PUSH_BUTTON, "Roll", {pyatspi.STATE_FOCUSABLE, pyatspi.STATE_ENABLED, pyatspi.STATE_SHOWING}),
        (pyatspi.ROLE_TOGGLE_BUTTON, "Hold", {pyatspi.STATE_FOCUSABLE, pyatspi.STATE_SENSITIVE}),
        (pyatspi.ROLE_LABEL, "Name:", {pyatspi.STATE_VISIBLE}),
        (pyatspi.ROLE_ENTRY, "", {pyatspi.STATE_EDITABLE, pyatspi.STATE_SINGLE_LINE}),
        (pyatspi.ROLE_TABLE, "Score card", {pyatspi.STATE_SHOWING}),
        (pyatspi.ROLE_STATUS_BAR, "Ready", {pyatspi.STATE_SHOWING}),
        (pyatspi.ROLE_PUSH_BUTTON, "Settings", {pyatspi.STATE_FOCUSABLE}),
        (pyatspi.ROLE_PUSH_BUTTON, "Close", {pyatspi.STATE_FOCUSABLE}),
    ]
    check("frame is active", frame.getState().contains(pyatspi.STATE_ACTIVE))
    for role, name, states in expected:
        node = child(frame, role, name)
        check("%s states" % name, all(node.getState().contains(s) for s in states))
        check("%s parent" % name, node.parent == frame)
    check("frame's children", frame.childCount == len(expected))
    roll = child(frame, pyatspi.ROLE_PUSH_BUTTON, "Roll")
    component = roll.queryComponent()
    check("extents on the screen", tuple(component.getExtents(pyatspi.DESKTOP_COORDS)) == (110, 110, 80, 30))
    check("extents in the window", tuple(component.getExtents(pyatspi.WINDOW_COORDS)) == (10, 10, 80, 30))
    check("index in parent", roll.getIndexInParent() == 0)
    return frame


def check_relations(frame):
    label = child(frame, pyatspi.ROLE_LABEL, "Name:")
    entry = child(frame, pyatspi.ROLE_ENTRY)
    labelled = [r for r in entry.getRelationSet() if r.getRelationType() == pyatspi.RELATION_LABELLED_BY]
    check("entry labelled by the label", len(labelled) == 1 and labelled[0].getTarget(0) == label)
    labels = [r for r in label.getRelationSet() if r.getRelationType() == pyatspi.RELATION_LABEL_FOR]
    check("label for the entry", len(labels) == 1 and labels[0].getTarget(0) == entry)


def check_table(frame):
    card = child(frame, pyatspi.ROLE_TABLE, "Score card")
    table = card.queryTable()
    check("table size", (table.nRows, table.nColumns) == (2, 2))
    cell = table.getAccessibleAt(1, 1)
    check("cell by place", cell is not None and cell.name == "6" and cell.getRole() == pyatspi.ROLE_TABLE_CELL)
    check("headers by place", table.getColumnDescription(1) == "Score" and table.getRowDescription(0) == "Ones")
    check("cell index", table.getIndexAt(1, 0) == 2 and table.getRowAtIndex(3) == 1
          and table.getColumnAtIndex(3) == 1)
    cell_iface = cell.queryTableCell()
    check("cell position", tuple(cell_iface.position)[-2:] == (1, 1))
    check("cell's column header", [h.name for h in cell_iface.columnHeaderCells] == ["Score"])
    check("cell's row header", [h.name for h in cell_iface.rowHeaderCells] == ["Twos"])
    check("no cell outside", table.getAccessibleAt(5, 0) is None)


def check_careless_questions(app, frame):
    for index in (10000, -1):
        try:
            extra = frame.getChildAtIndex(index)
        except Exception:
            extra = None
        check("child %d is none" % index, extra is None)
    roll = child(frame, pyatspi.ROLE_PUSH_BUTTON, "Roll")
    action = roll.queryAction()
    status = child(frame, pyatspi.ROLE_STATUS_BAR)
    action.doAction(7)
    check("no action out of range", not pump(0.5, lambda: status.name != "Ready"))
    check("still answering", app.childCount == 2)


def check_actions(app, frame):
    roll = child(frame, pyatspi.ROLE_PUSH_BUTTON, "Roll")
    hold = child(frame, pyatspi.ROLE_TOGGLE_BUTTON, "Hold")
    status = child(frame, pyatspi.ROLE_STATUS_BAR)
    action = roll.queryAction()
    check("roll's action", action.nActions == 1 and action.getName(0) == "click"
          and action.getKeyBinding(0) == "<Alt>r")
    check("roll clicked", action.doAction(0))
    check("host did the click", pump(5, lambda: status.name == "did click on Roll"))
    check("announced", pump(5, seen("object:state-changed:showing", "Rolled 3 5 5 2 6", 1,
                                     pyatspi.ROLE_NOTIFICATION)))
    check("status name event", seen("object:property-change:accessible-name", any_data="did click on Roll")())
    check("dice shown", seen("object:children-changed:add", "Fake Board")()
          and child(frame, pyatspi.ROLE_LABEL, "Dice: 3 5 5 2 6").getIndexInParent() == 8)
    check("changed part of the card", seen("object:property-change:accessible-name", any_data="12")())
    check("hold pressed", hold.queryAction().doAction(0))
    check("checked event", pump(5, seen("object:state-changed:checked", "Hold", 1)))
    check("hold checked", hold.getState().contains(pyatspi.STATE_CHECKED))
    # Settings runs a modal loop inside its click: the bus is served there,
    # and Close, clicked right after (queued behind it), ends it.
    child(frame, pyatspi.ROLE_PUSH_BUTTON, "Settings").queryAction().doAction(0)
    child(frame, pyatspi.ROLE_PUSH_BUTTON, "Close").queryAction().doAction(0)
    check("modal loop served and ended", pump(5, lambda: status.name == "settings closed"))
    check("modal loop ran", seen("object:property-change:accessible-name", any_data="did click on Settings")())


def check_text(frame):
    entry = child(frame, pyatspi.ROLE_ENTRY)
    text = entry.queryText()
    check("entry text", text.getText(0, -1) == "Ann" and text.caretOffset == 3 and text.characterCount == 3)
    entry.queryEditableText().setTextContents("Bea Lee")
    check("text inserted event", pump(5, seen("object:text-changed:insert", any_data="Bea Lee")))
    check("text removed event", seen("object:text-changed:delete", any_data="Ann")())
    check("entry text set", text.getText(0, -1) == "Bea Lee")
    word = text.getTextAtOffset(5, pyatspi.TEXT_BOUNDARY_WORD_START)
    check("word at offset", tuple(word) == ("Lee", 4, 7))
    check("one run without attributes", tuple(text.getAttributeRun(5, False))[-2:] == (0, 7))
    # A selection made in a field without the keyboard is not told (a
    # reader would take it for the focus); with the keyboard it is.
    check("selection set", text.setSelection(0, 0, 3))
    check("entry takes the focus", entry.queryComponent().grabFocus())
    check("selection set with the focus", text.setSelection(0, 0, 2))
    check("selection event", pump(5, seen("object:text-selection-changed")))
    check("caret event", seen("object:text-caret-moved", detail1=2)())
    told = [t for t, n, r, d, a in events if r == pyatspi.ROLE_ENTRY and
            (t == "object:text-selection-changed" or t.startswith("object:state-changed:focused") and d == 1)]
    check("the selection told after the focus only", told[:2] == ["object:state-changed:focused",
                                                                  "object:text-selection-changed"])
    check("selection read", tuple(text.getSelection(0)) == (0, 2) and text.getNSelections() == 1)


def check_focus(frame):
    roll = child(frame, pyatspi.ROLE_PUSH_BUTTON, "Roll")
    hold = child(frame, pyatspi.ROLE_TOGGLE_BUTTON, "Hold")
    check("roll takes the focus", roll.queryComponent().grabFocus())
    check("focus event on roll", pump(5, seen("object:state-changed:focused", "Roll", 1)))
    check("hold takes the focus", hold.queryComponent().grabFocus())
    check("focus event on hold", pump(5, seen("object:state-changed:focused", "Hold", 1)))
    check("roll lost the focus", seen("object:state-changed:focused", "Roll", 0)())
    check("hold focused", hold.getState().contains(pyatspi.STATE_FOCUSED))
    dialog = child(frame.parent, pyatspi.ROLE_DIALOG, "Doomed")
    check("ok takes the focus", child(dialog, pyatspi.ROLE_PUSH_BUTTON, "OK").queryComponent().grabFocus())
    check("dialog activated", pump(5, seen("window:activate", "Doomed")))
    check("frame deactivated", seen("window:deactivate", "Fake Board")()
          and seen("object:state-changed:active", "Fake Board", 0)())
    check("focus event on ok", pump(5, seen("object:state-changed:focused", "OK", 1)))


def answer(question, gone):
    """The answer, or what a client makes of an object it was told is gone."""
    try:
        return question()
    except (GLib.Error, NotImplementedError):
        return gone


def check_hostile_calls(frame):
    """Out-of-range and contradictory arguments, as a buggy client sends
    them: each may fail, none may take the host down."""
    entry = child(frame, pyatspi.ROLE_ENTRY)
    text, editable = entry.queryText(), entry.queryEditableText()
    table = child(frame, pyatspi.ROLE_TABLE).queryTable()
    action = child(frame, pyatspi.ROLE_PUSH_BUTTON, "Roll").queryAction()
    calls = [
        lambda: text.getText(-5, 1000), lambda: text.getText(6, 2),
        lambda: text.getTextAtOffset(1000, pyatspi.TEXT_BOUNDARY_WORD_START),
        lambda: text.getTextAtOffset(-3, pyatspi.TEXT_BOUNDARY_LINE_START),
        lambda: text.getCharacterAtOffset(-1), lambda: text.getSelection(5),
        lambda: text.setSelection(3, -1, 99), lambda: text.removeSelection(9),
        lambda: text.addSelection(-4, 2), lambda: text.setCaretOffset(-7),
        lambda: editable.deleteText(5, 2), lambda: editable.deleteText(-1, -1),
        lambda: editable.insertText(-3, "x", -1), lambda: editable.insertText(400, "yz", 1),
        lambda: table.getAccessibleAt(-1, -1), lambda: table.getRowAtIndex(99),
        lambda: table.getColumnAtIndex(-2), lambda: table.getColumnDescription(-2),
        lambda: table.getRowHeader(50), lambda: action.getName(-1), lambda: action.getKeyBinding(5),
    ]
    for call in calls:
        try:
            call()
        except Exception:
            pass
    # What the edits came to, clamped to the text: all deleted, then "x" at
    # the start and one character of "yz" at the end.
    check("answers after hostile calls", pump(5, lambda: text.getText(0, -1) == "xy"))


def check_destroyed(app):
    dialog = child(app, pyatspi.ROLE_DIALOG, "Doomed")
    ok = child(dialog, pyatspi.ROLE_PUSH_BUTTON, "OK")
    check("ok clicked", ok.queryAction().doAction(0))
    check("dialog defunct", pump(5, lambda: dialog.getState().contains(pyatspi.STATE_DEFUNCT)))
    check("button defunct", ok.getState().contains(pyatspi.STATE_DEFUNCT))
    check("defunct has no children",
          answer(lambda: dialog.childCount, 0) == 0 and answer(lambda: dialog.getChildAtIndex(0), None) is None)
    check("defunct has no parent", answer(lambda: dialog.parent, None) is None)
    check("defunct answers empty", answer(lambda: ok.queryAction().nActions, 0) == 0
          and answer(lambda: ok.name, "") == "")
    # The frame, and the status bar of announcements since the roll.
    check("application lost the dialog", pump(5, lambda: [c.getRole() for c in app]
                                                == [pyatspi.ROLE_FRAME, pyatspi.ROLE_STATUS_BAR]))


def main():
    app = None
    pump(10, lambda: find_app() is not None)
    app = find_app()
    if app is None:
        print("the fake host's application is not on the bus", file=sys.stderr)
        return 1
    pyatspi.Registry.registerEventListener(on_event, "object:state-changed", "object:property-change",
                                           "object:text-changed", "object:text-selection-changed",
                                           "object:text-caret-moved", "object:children-changed", "window")
    pump(1, lambda: False)  # the bridge hears of the new listeners
    frame = check_tree(app)
    check_relations(frame)
    check_table(frame)
    check_careless_questions(app, frame)
    check_actions(app, frame)
    check_text(frame)
    check_focus(frame)
    check_hostile_calls(frame)
    check_destroyed(app)
    if failures:
        for event in events:
            print(event, file=sys.stderr)
    for failure in failures:
        print("FAILED:", failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
