#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Veskora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader does with the dictionary's window, over AT-SPI: finds the application
and its table, reads the cell of 啊 in the first view (the qu-wei table, row 1600, column 1) with
its headers, and follows the focus as the arrow key moves it. Run by at_spi_test.sh inside a
private X server and D-Bus session; every wait has a deadline and a failure says what it missed."""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

TIMEOUT = 20  # seconds for the program to come up; a step after that gets a few


def fail(message):
    print("at_spi_probe: " + message, file=sys.stderr)
    sys.exit(1)


def wait_for(what, find, seconds=TIMEOUT):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            found = find()
        except GLib.GError:
            found = None  # the application is still putting itself on the bus
        if found is not None:
            return found
        time.sleep(0.1)
    fail("no " + what + " after %d s" % seconds)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name.lower() == "veskora":
            return app
    return None


def table_of(app):
    return pyatspi.findDescendant(app, lambda node: node.getRole() == pyatspi.ROLE_TABLE,
                                  breadth_first=True)


def focused(grid):
    """Which of the first cells of 1600's row has the keyboard, by row and column, or None."""
    for column in range(1, 5):
        if grid.getAccessibleAt(2, column).getState().contains(pyatspi.STATE_FOCUSED):
            return 2, column
    return None


class FocusEvents:
    """The cells that AT-SPI says gained the keyboard, as a screen reader hears it."""

    def __init__(self):
        self.names = []
        pyatspi.Registry.registerEventListener(self.heard, "object:state-changed:focused")
        # The application learns of a new listener from the registry on its own time.
        self.listen(0.5)

    def heard(self, event):
        if event.detail1 == 1 and event.source.getRole() == pyatspi.ROLE_TABLE_CELL:
            self.names.append(event.source.name)

    def listen(self, seconds, until=lambda: False):
        context = GLib.MainContext.default()
        deadline = time.monotonic() + seconds
        while not until() and time.monotonic() < deadline:
            while context.iteration(False):
                pass
            time.sleep(0.01)

    def wait_for(self, name, seconds=5):
        self.listen(seconds, until=lambda: name in self.names)
        if name not in self.names:
            fail("no focus event on the cell of %s; heard %s" % (name, self.names))


def press(key):
    subprocess.run(["xdotool", "key", key], check=True, timeout=10)


def main():
    app = wait_for("application named Veskora on the accessibility bus", application)
    table = wait_for("table in the application", lambda: table_of(app))
    if table.name != "字表":
        fail("the table is named %r" % table.name)
    grid = table.queryTable()
    if grid.nColumns != 11 or grid.nRows < 700:
        fail("the qu-wei table has %d rows and %d columns" % (grid.nRows, grid.nColumns))

    # 啊 is qu-wei 1601: the row of 1600, the column of 1, after the row labels' column.
    cell = grid.getAccessibleAt(2, 2)
    if cell.name != "啊" or cell.getRole() != pyatspi.ROLE_TABLE_CELL:
        fail("the cell at row 2, column 2 is %r, %s" % (cell.name, cell.getRoleName()))
    if grid.getRowHeader(2).name != "1600" or grid.getColumnHeader(2).name != "1":
        fail("the cell of 啊 is headed by %r and %r"
             % (grid.getRowHeader(2).name, grid.getColumnHeader(2).name))

    # The keyboard: the window takes the X server's input focus, and the grid has it from the start.
    window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "Veskora"],
                            check=True, capture_output=True, text=True, timeout=10).stdout.split()[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True, timeout=10)
    start = wait_for("focused cell in the table", lambda: focused(grid), seconds=5)
    if start != (2, 1):
        fail("the grid starts with the keyboard at %s" % (start,))

    events = FocusEvents()
    press("Right")
    events.wait_for("啊")
    press("Right")
    events.wait_for("阿")
    now = wait_for("focused cell after two arrow keys", lambda: focused(grid), seconds=5)
    if now != (2, 3):
        fail("after two arrow keys the keyboard is at %s" % (now,))
    print("at_spi_probe: found the table, read 啊 under 1600 and 1, followed the focus to 阿")


if __name__ == "__main__":
    main()
