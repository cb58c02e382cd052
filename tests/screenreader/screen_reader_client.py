#!/usr/bin/python3
"""A screen reader's view of the program, over the AT-SPI bus.

Walks the home, new-mod, message, editor, package form, settings form and preview screens and
fails on what a blind user would meet: a focusable object without a name, more than one object
with the focus, a showing object that is not on screen, a select that does not tell its choice,
a link or heading with another role, an inner window. Then does one whole task (a new mod, a
package added, the mod saved) by accessibility actions alone.

Usage: screen_reader_client.py PROGRAM WORKDIR
"""

import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

PROGRAM = sys.argv[1]
WORK = sys.argv[2]
TIMEOUT = 30

faults = []


def fault(screen, text):
    faults.append(f"{screen}: {text}")
    print(f"FAULT {screen}: {text}", flush=True)


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, probe, timeout=TIMEOUT):
    """Waits until probe() answers something true, and answers it."""
    end = time.monotonic() + timeout
    while True:
        pump()
        try:
            answer = probe()
        except Exception:  # the tree changes under the walk: ask again
            answer = None
        if answer:
            return answer
        if time.monotonic() > end:
            raise TimeoutError(f"waited {timeout} s for {what}")
        time.sleep(0.05)


def states(obj):
    return set(obj.getState().getStates())


def children(obj):
    # An object the program has let go (the screen changed under the walk) has no children.
    try:
        count = obj.childCount
    except GLib.GError:
        return
    for i in range(count):
        try:
            child = obj.getChildAtIndex(i)
        except GLib.GError:
            return
        if child is not None:
            yield child


def walk(obj, depth=0):
    yield obj, depth
    for child in children(obj):
        yield from walk(child, depth + 1)


def extents(obj):
    try:
        box = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return box.x, box.y, box.width, box.height
    except NotImplementedError:
        return None


def intersects(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def text_of(obj):
    try:
        text = obj.queryText()
    except NotImplementedError:
        return None
    return text.getText(0, -1)


def labels_of(obj):
    names = []
    for relation in obj.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return names


def press(obj):
    action = obj.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("Press", "press", "click", "jump", "activate"):
            action.doAction(i)
            return
    action.doAction(0)


class Program:
    """The program, started under the accessibility bus, and its object there."""

    def __init__(self, *args):
        env = dict(os.environ)
        env.update(
            QT_QPA_PLATFORM="xcb",
            QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
            QT_ACCESSIBILITY="1",
            ASAN_OPTIONS="detect_leaks=0:abort_on_error=1",
        )
        self.log = open(os.path.join(WORK, "program.log"), "ab")
        self.process = subprocess.Popen([PROGRAM, *args], env=env, stdin=subprocess.DEVNULL,
                                        stdout=self.log, stderr=subprocess.STDOUT)
        self.app = wait_for("the program on the accessibility bus", self.find)
        self.window = wait_for("its window", lambda: next(
            (c for c in children(self.app) if c.getRole() == pyatspi.ROLE_FRAME
             and pyatspi.STATE_SHOWING in states(c)), None))
        # No window manager gives the window the keyboard: the client does, as a user's click would.
        subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(self.process.pid), "--name", ".",
                        "windowfocus", "--sync"], check=True, timeout=TIMEOUT, stdout=subprocess.DEVNULL)
        wait_for("the window active", lambda: pyatspi.STATE_ACTIVE in states(self.window))

    def find(self):
        if self.process.poll() is not None:
            raise SystemExit(f"the program ended ({self.process.returncode}); see its log")
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == self.process.pid:
                return app
        return None

    def quit(self):
        self.process.terminate()
        try:
            self.process.wait(20)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        self.log.close()

    def objects(self):
        return [obj for obj, _ in walk(self.app)]

    def find_object(self, role, name=None, showing=True, match=None):
        for obj in self.objects():
            try:
                if obj.getRole() != role:
                    continue
                if name is not None and obj.name != name:
                    continue
                if match is not None and not re.search(match, obj.name or ""):
                    continue
                if showing and pyatspi.STATE_SHOWING not in states(obj):
                    continue
            except GLib.GError:  # let go while we looked: the screen is changing
                continue
            return obj
        return None

    def wait_object(self, what, role, name=None, match=None):
        return wait_for(what, lambda: self.find_object(role, name, match=match))


def check_screen(program, screen, headings=(), links=()):
    """What every screen must satisfy, and the headings and links it must have."""
    print(f"-- {screen}", flush=True)
    nodes = []
    parents = {}
    for obj, depth in walk(program.app):
        nodes.append((obj, depth))
        for child in children(obj):
            parents[child] = obj
    window = extents(program.window)
    focused = []
    for obj, depth in nodes:
        role = obj.getRole()
        have = states(obj)
        name = (obj.name or "").strip()
        showing = pyatspi.STATE_SHOWING in have
        described = f"{obj.getRoleName()} {name!r}"
        if pyatspi.STATE_FOCUSED in have:
            focused.append((obj, described, pyatspi.STATE_MANAGES_DESCENDANTS in have))
        if showing and pyatspi.STATE_FOCUSABLE in have and not name:
            fault(screen, f"focusable without a name: {described}")
        if role == pyatspi.ROLE_FRAME and depth > 1:
            fault(screen, f"an inner part takes a window's role: {described}")
        if showing and obj != program.window and depth > 1:
            parent = parents.get(obj)
            place = extents(obj)
            if parent is not None and pyatspi.STATE_SHOWING not in states(parent):
                fault(screen, f"showing inside a part that is not: {described}")
            elif place and place[2] > 0 and place[3] > 0 and not intersects(place, window):
                fault(screen, f"showing off the window: {described} at {place}")
        if showing and role == pyatspi.ROLE_COMBO_BOX:
            check_select(screen, obj)
    # A table that manages its cells keeps the focus with its focused cell, as toolkits do.
    holders = [d for o, d, manages in focused if not (manages and any(parents.get(c) == o for c, _, _ in focused))]
    if len(holders) > 1:
        fault(screen, f"{len(holders)} objects have the focus: {holders}")
    for expected, role in [(h, pyatspi.ROLE_HEADING) for h in headings] + [(l, pyatspi.ROLE_LINK) for l in links]:
        found = [obj for obj, depth in nodes if depth > 1 and (obj.name or "") == expected
                 and pyatspi.STATE_SHOWING in states(obj)]
        kind = "heading" if role == pyatspi.ROLE_HEADING else "link"
        if not any(obj.getRole() == role for obj in found):
            fault(screen, f"no {kind} {expected!r}")
        # A title read as plain text, a link as a button.
        wrong = pyatspi.ROLE_LABEL if role == pyatspi.ROLE_HEADING else pyatspi.ROLE_PUSH_BUTTON
        for obj in found:
            if obj.getRole() == wrong:
                fault(screen, f"{expected!r} is a {obj.getRoleName()}, not a {kind}")


def check_select(screen, select):
    choice = text_of(select)
    lists = [c for c in children(select) if c.getRole() == pyatspi.ROLE_LIST]
    items = [i for l in lists for i in children(l)]
    selected = [i.name for i in items if pyatspi.STATE_SELECTED in states(i)]
    if not choice:
        fault(screen, f"the select {select.name!r} does not tell its choice")
    if selected != [choice]:
        fault(screen, f"the select {select.name!r} tells {choice!r} but its selected items are {selected}")
    if not labels_of(select) and not select.name:
        fault(screen, "a select without caption")


def check_counted_fields(program, screen, captions):
    for caption in captions:
        field = program.find_object(pyatspi.ROLE_TEXT, caption) or program.find_object(pyatspi.ROLE_ENTRY, caption)
        if field is None:
            fault(screen, f"no field {caption!r}")
            continue
        if not any(re.fullmatch(r"\d+ of \d+ characters", label or "") for label in labels_of(field)):
            fault(screen, f"the counter of {caption!r} is not one of its labels: {labels_of(field)}")


def mod_file():
    """Ten packages, two of them researched: one over a box of the base game, one alone."""
    rows = []
    research = []
    for i in range(10):
        name = f"{14 + 2 * i} pin TEST{i}"
        needs = 0 if i < 2 else 1
        rows.append(f"{name}|{1000 * (i + 1)}|{i + 1}|{1.5 + i}|{2 + i}|{3 + i}|{4 + i}|{needs}|{200 + i}|0|DIP14")
        if needs == 0:
            x, y = (2.2, 0) if i == 0 else (40, 5)
            research.append(f"{name}|CPU|DIP|100|10|0|1970|1|{x}|1|{y}")
    text = ("[Author: Ann][Name: Ten Packages][Mod Version: 1.0][Supported Version: 0.0.1][Tool Version: 1.0.0]\n"
            "--Generated by Voltaria Mod Tool by Zedrin--\n"
            "Packages{\n" + ";\n".join(rows) + ";}\n"
            "Research{\n" + ";\n".join(research) + ";}\n")
    path = os.path.join(WORK, "ten.vltmod")
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)
    return path


def walk_editor(program):
    table = program.wait_object("the package table", pyatspi.ROLE_TABLE)
    wait_for("ten rows", lambda: table.queryTable().nRows >= 10)
    check_screen(program, "editor")
    grid = table.queryTable()
    for row in range(10):
        cell = grid.getAccessibleAt(row, TIME_COLUMN)
        if not re.fullmatch(r"[0-9.e+-]+ days?", cell.name):
            fault("editor", f"the time cell of row {row + 1} reads {cell.name!r}")
        mark = grid.getAccessibleAt(row, RESEARCH_COLUMN)
        if not mark.name or mark.name == mark.description:
            fault("editor", f"the research cell of row {row + 1} reads {mark.name!r} / {mark.description!r}")
    return grid


def walk_package_form(program, grid):
    press(grid.getAccessibleAt(0, NAME_COLUMN))
    program.wait_object("the package form", pyatspi.ROLE_PUSH_BUTTON, "Save package")
    check_screen(program, "package form", headings=["14 pin TEST0"])
    selects = [o for o in program.objects() if o.getRole() == pyatspi.ROLE_COMBO_BOX
               and pyatspi.STATE_SHOWING in states(o)]
    if len(selects) < 2:
        fault("package form", f"{len(selects)} selects show")
    # A choice made through the list's option is the select's new choice.
    image = next((s for s in selects if s.name == "Image"), None)
    if image is None:
        fault("package form", "no select named Image")
    else:
        options = list(children(next(children(image))))
        target = options[1]
        press(target)
        wait_for("the image chosen", lambda: text_of(image) == target.name)
        check_select("package form", image)
    press(program.wait_object("the cancel button", pyatspi.ROLE_PUSH_BUTTON, "Cancel"))
    wait_for("the table again", lambda: program.find_object(pyatspi.ROLE_PUSH_BUTTON, "Save package") is None)


def walk_message(program):
    """The warning a mod of another game version brings: an alert, answered with OK."""
    program.wait_object("the version warning", pyatspi.ROLE_ALERT, match=r"version of Voltaria other than")
    check_screen(program, "message")
    press(program.wait_object("its OK button", pyatspi.ROLE_PUSH_BUTTON, "OK"))


def side_menu(program, name):
    return program.wait_object(f"the side menu's {name!r}", pyatspi.ROLE_PUSH_BUTTON, name)


def walk_settings(program):
    press(side_menu(program, "Mod settings"))
    program.wait_object("the settings form", pyatspi.ROLE_PUSH_BUTTON, "Save settings")
    check_screen(program, "settings form")
    check_counted_fields(program, "settings form", ["Mod name", "Mod authors' names", "Mod version"])
    button = program.find_object(pyatspi.ROLE_PUSH_BUTTON, match=r"^Set to ")
    if button is None:
        fault("settings form", "no 'Set to' button for a mod of an older game")
    elif not any((label or "").startswith("Supported game version") for label in labels_of(button)):
        fault("settings form", f"the version line is not tied to its button: {labels_of(button)}")
    press(program.wait_object("the cancel button", pyatspi.ROLE_PUSH_BUTTON, "Cancel"))
    wait_for("the table again", lambda: program.find_object(pyatspi.ROLE_PUSH_BUTTON, "Save settings") is None)


def walk_preview(program):
    press(side_menu(program, "Preview R&D"))
    canvas = program.wait_object("the research tree", pyatspi.ROLE_LIST, "Research & Development")
    check_screen(program, "preview", headings=["Research & Development"])
    boxes = list(children(canvas))
    mine = [b for b in boxes if "this mod's entry" in b.name]
    if len(mine) != 2:
        fault("preview", f"{len(mine)} of {len(boxes)} boxes say they are the mod's: {[b.name for b in mine]}")
    if not any("overlapping" in b.name for b in mine):
        fault("preview", "the mod's box over a base game's box does not say it overlaps")

    # The arrow keys go from box to box, each told as it takes the focus.
    told = []

    def heard(event):
        if event.type.startswith("object:state-changed:focused") and event.detail1 == 1:
            told.append(event.source)

    pyatspi.Registry.registerEventListener(heard, "object:state-changed:focused")
    try:
        if not any(pyatspi.STATE_FOCUSED in states(o) for o in [canvas, *children(canvas)]):
            canvas.queryComponent().grabFocus()
        wait_for("the drawing area's focus", lambda: pyatspi.STATE_FOCUSED in states(canvas)
                 or any(pyatspi.STATE_FOCUSED in states(b) for b in children(canvas)))
        visited = []
        for key in ["Right", "Right", "Down", "Left"]:
            before = len(told)
            pyatspi.Registry.generateKeyboardEvent(KEYSYMS[key], None, pyatspi.KEY_SYM)
            box = wait_for(f"a box to take the focus on {key}",
                           lambda: next((b for b in told[before:] if b.getRole() == pyatspi.ROLE_LIST_ITEM), None))
            visited.append(box.name)
            if pyatspi.STATE_FOCUSED not in states(box) or pyatspi.STATE_SHOWING not in states(box):
                fault("preview", f"the box told as focused, {box.name!r}, is not focused and showing")
        if len(set(visited)) < 2:
            fault("preview", f"the arrow keys did not move between boxes: {visited}")
        check_screen(program, "preview, a box focused")
    finally:
        pyatspi.Registry.deregisterEventListener(heard, "object:state-changed:focused")
    press(program.wait_object("the close button", pyatspi.ROLE_PUSH_BUTTON, "Close"))
    wait_for("the table again", lambda: program.find_object(pyatspi.ROLE_LIST, "Research & Development") is None)


# The package table's columns that are read here.
NAME_COLUMN = 2
TIME_COLUMN = 4
RESEARCH_COLUMN = 9

KEYSYMS = {"Left": 0xFF51, "Up": 0xFF52, "Right": 0xFF53, "Down": 0xFF54}


def walk_ten_packages():
    program = Program(mod_file())
    try:
        walk_message(program)
        grid = walk_editor(program)
        walk_package_form(program, grid)
        walk_settings(program)
        walk_preview(program)
    finally:
        program.quit()


def whole_task():
    """Home, a new mod, a package added, the mod saved: by accessibility actions alone."""
    program = Program()
    try:
        program.wait_object("the home screen", pyatspi.ROLE_PUSH_BUTTON, "New Modification")
        check_screen(program, "home", headings=["Voltaria Mod Tool"], links=["Guide"])
        footer = [o for o in program.objects() if o.getRole() == pyatspi.ROLE_LINK]
        if len(footer) != 2:
            fault("home", f"{len(footer)} links in the footer: {[o.name for o in footer]}")

        press(program.wait_object("New Modification", pyatspi.ROLE_PUSH_BUTTON, "New Modification"))
        program.wait_object("the new-mod screen", pyatspi.ROLE_PUSH_BUTTON, "Create mod")
        check_screen(program, "new mod", headings=["Create a New Mod"])
        check_counted_fields(program, "new mod", ["Mod name", "Mod authors' names", "Mod version"])
        for caption, value in [("Mod name", "Spoken Chips"), ("Mod authors' names", "Ann"), ("Mod version", "1.0")]:
            field = program.find_object(pyatspi.ROLE_TEXT, caption)
            field.queryEditableText().setTextContents(value)
            wait_for(f"{caption} filled", lambda: text_of(field) == value)
        press(program.wait_object("the create button", pyatspi.ROLE_PUSH_BUTTON, "Create mod"))

        add = program.wait_object("the add button", pyatspi.ROLE_PUSH_BUTTON, "Add package")
        press(add)
        form = program.wait_object("the new package's form", pyatspi.ROLE_PUSH_BUTTON, "Save package")
        # The default package is the base game's: a pin count of its own makes it the mod's.
        pins = program.find_object(pyatspi.ROLE_SPIN_BUTTON, "Pin count")
        pins.queryValue().currentValue = 77
        wait_for("the pin count set", lambda: text_of(pins) == "77")
        press(form)
        alert = program.find_object(pyatspi.ROLE_ALERT)
        if alert is not None:
            fault("task", f"saving the new package brought a message: {alert.name!r}")
        wait_for("the package in the table", lambda: program.find_object(pyatspi.ROLE_PUSH_BUTTON, "Save package") is None
                 and program.find_object(pyatspi.ROLE_TABLE).queryTable().nRows >= 1)
        table = program.find_object(pyatspi.ROLE_TABLE).queryTable()
        package = table.getAccessibleAt(0, NAME_COLUMN).name

        target = os.path.join(WORK, "spoken.vltmod")
        press(side_menu(program, "Save mod file"))
        dialog = program.wait_object("the save dialog", pyatspi.ROLE_DIALOG)
        entry = wait_for("its file name field", lambda: next(
            (o for o, _ in walk(dialog) if o.getRole() == pyatspi.ROLE_TEXT and pyatspi.STATE_EDITABLE in states(o)
             and pyatspi.STATE_SHOWING in states(o) and pyatspi.STATE_FOCUSED in states(o)), None))
        entry.queryEditableText().setTextContents(target)
        save = next(o for o, _ in walk(dialog) if o.getRole() == pyatspi.ROLE_PUSH_BUTTON and o.name == "Save")
        press(save)
        wait_for("the saved file", lambda: os.path.exists(target) and package in open(target, encoding="utf-8").read())
        with open(target, encoding="utf-8") as saved:
            content = saved.read()
        if package != "77 pin DIP":
            fault("task", f"the package added reads {package!r}")
        if "Spoken Chips" not in content:
            fault("task", "the saved file lacks the mod's name")
    finally:
        program.quit()


def main():
    whole_task()
    walk_ten_packages()
    if faults:
        print(f"screen reader walk: {len(faults)} faults", flush=True)
        return 1
    print("screen reader walk: no fault", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
