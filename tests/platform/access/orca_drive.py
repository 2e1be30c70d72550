#!/usr/bin/python3
"""Moves the focus on the fake host's tree and rolls, as a player's keys
would, pausing so that Orca presents each step."""
import time

import pyatspi
from gi.repository import GLib


def pump(seconds):
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def named(parent, name):
    return next(c for c in parent if c is not None and c.name == name)


app = next(a for a in pyatspi.Registry.getDesktop(0) if a is not None and a.name == "Vorrel")
frame = named(app, "Fake Board")
roll = named(frame, "Roll")
steps = [
    lambda: roll.queryComponent().grabFocus(),
    lambda: named(frame, "Hold").queryComponent().grabFocus(),
    lambda: roll.queryAction().doAction(0),
    lambda: named(named(app, "Doomed"), "OK").queryComponent().grabFocus(),
]
for step in steps:
    step()
    pump(1.5)
