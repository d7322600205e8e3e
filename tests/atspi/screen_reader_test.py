#!/usr/bin/env python3
"""The window as a screen reader reaches it: through AT-SPI alone.

Starts the built window on a virtual X display of its own, with an
accessibility bus of its own, and walks its tree as a screen reader does,
acting only through AT-SPI actions, text, values and key presses (and the X
focus given to the window, as a window manager would give it):

- the start-up question is answered through its field and its OK button;
- the window is a frame;
- a press on a control that asks a number returns while its dialog is open
  and unanswered, and the dialog is then cancelled through AT-SPI;
- every action is one object: a caption that names a picture is its label;
- every picture is named, and so is the top level (no bare number);
- the pendant list, opened by a press and closed by keys, leaves the focus on
  a control that is shown, not on one of its hidden items;
- Increase and Decrease step the level selector one level.

Usage: screen_reader_test.py PROGRAM TEXTS_H
PROGRAM is the built `mertsalin`; TEXTS_H the description's texts, from which
the names looked for are read. Exits 77 (a skip) when Xvfb, xdpyinfo, dbus-run-session,
xdotool or python3-pyatspi are missing; tools/setup installs them. With
ATSPI_DEBUG set it prints every focus change it hears.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77
# How long a step may take to show before the test gives up on it: generous,
# since the machine may be busy; no step is timed.
PATIENCE = 30.0
# X key symbols.
KEY_DOWN = 0xFF54
KEY_RETURN = 0xFF0D


def texts(path):
    """The description's texts by their names in texts.h."""
    found = {}
    with open(path, encoding="utf-8") as f:
        for name, value in re.findall(r'inline constexpr Text (k\w+) = "((?:[^"\\]|\\.)*)";', f.read()):
            found[name] = value
    return found


def missing_tools():
    missing = [tool for tool in ("Xvfb", "xdpyinfo", "dbus-run-session", "xdotool") if not shutil.which(tool)]
    try:
        import pyatspi  # noqa: F401
    except ImportError:
        missing.append("python3-pyatspi")
    return missing


def outer(program, texts_h):
    missing = missing_tools()
    if missing:
        print("SKIP: the screen-reader test needs " + ", ".join(missing) +
              " (Debian: xvfb, x11-utils, dbus, xdotool, python3-pyatspi; tools/setup installs them)")
        return SKIP
    xvfb, number, told = start_display()
    if xvfb is None:
        print("FAIL: no virtual X display could be started; Xvfb said:\n" + told)
        return 1
    try:
        env = dict(os.environ, DISPLAY=":" + number)
        env.pop("WAYLAND_DISPLAY", None)
        env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        env.pop("AT_SPI_BUS_ADDRESS", None)
        return subprocess.call(["dbus-run-session", "--", sys.executable, os.path.abspath(__file__), "--inner",
                                program, texts_h], env=env)
    finally:
        xvfb.terminate()
        xvfb.wait()


def start_display(attempts=3):
    """An Xvfb that takes connections: (process, display number, what it said).

    Xvfb names its display once it listens, and a client then waits for it to
    finish starting; a server that went away meanwhile (another one's display
    taken in a race, a busy machine's failure) is started again rather than
    failing the test for the machine's sake, and what it said is kept for the
    report when none comes up."""
    said = []
    for _ in range(attempts):
        log = tempfile.TemporaryFile()
        read_end, write_end = os.pipe()
        # -noreset: an X server otherwise starts over when its last client
        # leaves (the display check below, the accessibility bus's launcher
        # setting its address on the root window), and a program connecting
        # in that moment is refused.
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
                                 "-nolisten", "tcp", "-noreset"], pass_fds=(write_end,), stdout=log, stderr=log)
        os.close(write_end)
        with os.fdopen(read_end) as f:
            number = f.readline().strip()
        reachable = bool(number) and subprocess.call(
            ["xdpyinfo", "-display", ":" + number], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            timeout=PATIENCE) == 0
        if reachable and xvfb.poll() is None:
            return xvfb, number, ""
        xvfb.terminate()
        xvfb.wait()
        log.seek(0)
        said.append("display :%s: %s" % (number or "?", log.read().decode(errors="replace").strip()))
    return None, None, "\n".join(said)


class Failed(Exception):
    pass


class Ended(Failed):
    """The program is gone: nothing more will come."""


def inner(program, texts_h):
    import pyatspi
    from gi.repository import GLib

    t = texts(texts_h)
    failures = []

    def pump(seconds=0.05):
        end = time.monotonic() + seconds
        context = GLib.MainContext.default()
        while time.monotonic() < end:
            while context.pending():
                context.iteration(False)
            time.sleep(0.01)

    def wait_for(what, condition):
        end = time.monotonic() + PATIENCE
        while time.monotonic() < end:
            pump()
            try:
                value = condition()
            except Ended:
                raise
            except Exception:  # an object gone while it was read: look again
                value = None
            if value:
                return value
        raise Failed("never came: " + what)

    def check(what, holds, detail=""):
        print(("ok   " if holds else "FAIL ") + what + (": " + detail if detail and not holds else ""))
        if not holds:
            failures.append(what)

    def children(acc):
        out = []
        for i in range(acc.childCount):
            try:
                child = acc.getChildAtIndex(i)
            except Exception:
                child = None
            if child is not None:
                out.append(child)
        return out

    def walk(acc):
        yield acc
        for child in children(acc):
            yield from walk(child)

    def showing(acc):
        try:
            return acc.getState().contains(pyatspi.STATE_SHOWING)
        except Exception:
            return False

    def actions(acc):
        try:
            action = acc.queryAction()
        except NotImplementedError:
            return {}
        return {action.getName(i).lower(): i for i in range(action.nActions)}

    def act(acc, name):
        return acc.queryAction().doAction(actions(acc)[name])

    def role(acc):
        return acc.getRole()

    env = dict(os.environ, QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    home = tempfile.mkdtemp(prefix="mertsalin-atspi-")
    # A home of its own: the test keeps no seller of the developer's and
    # finds none.
    env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"), XDG_DATA_HOME=os.path.join(home, "data"))
    app_process = subprocess.Popen([program], env=env)
    try:
        desktop = pyatspi.Registry.getDesktop(0)
        def on_the_bus():
            if app_process.poll() is not None:
                raise Ended("the program ended with status %d before it reached the accessibility bus"
                            % app_process.returncode)
            return next((a for a in children(desktop) if a.get_process_id() == app_process.pid), None)

        app = wait_for("the program on the accessibility bus", on_the_bus)

        def dialog():
            return next((d for d in walk(app) if role(d) == pyatspi.ROLE_DIALOG and showing(d)), None)

        def buttons(of):
            return [b for b in walk(of) if role(b) == pyatspi.ROLE_PUSH_BUTTON and showing(b)]

        def answer(box, text):
            field = wait_for("the dialog's field",
                             lambda: next((f for f in walk(box) if role(f) == pyatspi.ROLE_TEXT and showing(f)), None))
            field.queryEditableText().setTextContents(text)
            ok = next(b for b in buttons(box) if b.getState().contains(pyatspi.STATE_IS_DEFAULT))
            act(ok, "press")

        def cancel(box):
            other = next(b for b in buttons(box) if not b.getState().contains(pyatspi.STATE_IS_DEFAULT))
            act(other, "press")

        # The start-up question: the character level, through the field and OK.
        answer(wait_for("the start-up question", dialog), "50")
        wait_for("the start-up question to go", lambda: dialog() is None)
        frame = wait_for("the window", lambda: next(
            (w for w in children(app)
             if showing(w) and any(o.name.startswith(t["kPendantName"]) for o in walk(w))), None))
        check("the window is a frame, not a filler", role(frame) == pyatspi.ROLE_FRAME, frame.getRoleName())
        # The display has no window manager to give the window the keyboard,
        # as a desktop does when it opens: the test gives it.
        windows = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(app_process.pid)],
                                 capture_output=True, text=True, timeout=PATIENCE).stdout.split()
        for window in windows:
            subprocess.run(["xdotool", "windowfocus", "--sync", window], timeout=PATIENCE)
        wait_for("the window to be active", lambda: frame.getState().contains(pyatspi.STATE_ACTIVE))

        def named(prefix, where=None):
            return wait_for("an object named " + prefix + "…", lambda: next(
                (o for o in walk(where or frame) if o.name.startswith(prefix) and showing(o)), None))

        # A press that asks a number returns at once; the dialog comes after it.
        for what, prefix in (("resales", t["kResalesName"]), ("farmer group", t["kCharLevelName"]),
                             ("crystal rate", t["kRateName"])):
            control = named(prefix)
            try:
                returned = act(control, "press")
                error = ""
            except Exception as e:  # the bus's time-out: the press waited for the dialog
                returned, error = False, str(e)
            # Nothing answers the dialog before the press has returned: a press
            # that waited for it ends in the bus's time-out instead.
            check(what + ": the press returns while its dialog is unanswered", returned, error or "no success")
            box = wait_for(what + "'s dialog", dialog)
            check(what + ": its dialog opens after the press", box is not None)
            cancel(box)
            wait_for(what + "'s dialog to close", lambda: dialog() is None)

        # The pendant list: opened by the picture's press, an item taken by keys.
        focused = []

        def on_focus(event):
            if event.detail1:
                focused.append(event.source)
            if os.environ.get("ATSPI_DEBUG"):
                print("focus", event.detail1, event.source.getRoleName(), event.source.name)

        pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
        picture = named(t["kPendantName"])
        before = picture.name
        act(picture, "press")
        in_list = (pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_ITEM)
        wait_for("the pendant list to take the focus", lambda: focused and role(focused[-1]) in in_list)
        for keysym in (KEY_DOWN, KEY_RETURN):
            pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)
            pump(0.2)
        chosen = wait_for("a pendant chosen by keys", lambda: picture.name != before and picture.name)
        check("the list's keys chose another pendant", chosen != before)

        def settled():
            last = focused[-1] if focused else None
            return last is not None and showing(last) and role(last) not in in_list

        try:
            wait_for("the focus back on a shown control", settled)
            check("no hidden list item keeps the focus", True)
        except Failed:
            last = focused[-1] if focused else None
            check("no hidden list item keeps the focus", False,
                  "the last focused is %s «%s»" % (last.getRoleName(), last.name) if last else "nothing")
        pyatspi.Registry.deregisterEventListener(on_focus, "object:state-changed:focused")

        # One object per action: the title and the guild's name are labels of
        # their pictures, with no action of their own.
        for what, prefix in (("pendant", t["kPendantName"]), ("guild", t["kGuildName"])):
            picture = named(prefix)
            caption_text = picture.name[len(prefix):]
            captions = [o for o in walk(frame) if showing(o) and o.name == caption_text]
            check(what + ": its caption is one object", len(captions) == 1, str(len(captions)))
            if not captions:
                continue
            caption = captions[0]
            check(what + ": the caption is a label", role(caption) == pyatspi.ROLE_LABEL, caption.getRoleName())
            check(what + ": the caption has no action of its own", not actions(caption), str(list(actions(caption))))
            targets = [r.getTarget(0).name for r in caption.getRelationSet()
                       if r.getRelationType() == pyatspi.RELATION_LABEL_FOR]
            check(what + ": the caption labels the picture", picture.name in targets, str(targets))
            check(what + ": the picture is the button", "press" in actions(picture), str(list(actions(picture))))
        pressable = [o.name for o in walk(frame) if showing(o) and "press" in actions(o)]
        twice = sorted({n for n in pressable if pressable.count(n) > 1})
        check("no two objects offer the same press under one name", not twice, ", ".join(twice))

        # Every picture and the top level named.
        shown = [o for o in walk(frame) if showing(o)]
        unnamed = [o.getRoleName() for o in shown if role(o) == pyatspi.ROLE_IMAGE and not o.name.strip()]
        check("every picture is named", not unnamed, "%d unnamed" % len(unnamed))
        images = {o.name for o in shown if role(o) == pyatspi.ROLE_IMAGE}
        for sign in ("kCrystalSignName", "kGoldSignName"):
            check("the rate's sign " + t[sign] + " is named", t[sign] in images, ", ".join(sorted(images)))
        bare = [o.name for o in shown if re.fullmatch(r"\s*\d[\d\s]*", o.name or "")]
        check("nothing is read as a bare number", not bare, ", ".join(bare))
        top = named(t["kTopLevelName"])
        check("the top level is named", re.fullmatch(re.escape(t["kTopLevelName"]) + r"\d+", top.name) is not None,
              top.name)

        # Increase and Decrease: one level each.
        selector = wait_for("the level selector", lambda: next(
            (o for o in walk(frame) if role(o) == pyatspi.ROLE_SPIN_BUTTON and showing(o)), None))
        value = selector.queryValue()
        start = value.currentValue
        for action, step in (("increase", 1), ("increase", 1), ("decrease", -1)):
            was = value.currentValue
            act(selector, action)
            now = wait_for("the level to move", lambda: value.currentValue != was and value.currentValue)
            check("%s steps one level (from %g)" % (action.capitalize(), was), now == was + step,
                  "went to %g" % now)
        check("the level selector started from a level it can go up from", start < value.maximumValue)
    except Failed as e:
        check(str(e), False)
    finally:
        app_process.terminate()
        try:
            app_process.wait(10)
        except subprocess.TimeoutExpired:
            app_process.kill()
            app_process.wait()
        shutil.rmtree(home, ignore_errors=True)
    print("%d failed" % len(failures) if failures else "all passed")
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) == 4 and sys.argv[1] == "--inner":
        sys.exit(inner(sys.argv[2], sys.argv[3]))
    if len(sys.argv) != 3:
        print("usage: screen_reader_test.py PROGRAM TEXTS_H", file=sys.stderr)
        sys.exit(2)
    sys.exit(outer(sys.argv[1], sys.argv[2]))
