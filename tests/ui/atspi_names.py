#!/usr/bin/python3
"""Reads the accessibility tree of a running honegumi window over AT-SPI.

Usage: atspi_names.py NAME...  -- exits 0 when the program's window is a
frame titled "骨組早見ＱＸ" and every NAME is found in it as the name of a
text field ("label:NAME" for a label, as the result panels are; "tab:NAME"
for a page tab of the tab bar), 1 when
something is missing, 77 when AT-SPI cannot be read.
"""
import sys
import time

try:
    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi
except Exception as e:  # noqa: BLE001 - any import failure means no AT-SPI here
    print(f"SKIP: the AT-SPI Python bindings are missing ({e})")
    sys.exit(77)


def walk(node, depth=0):
    yield node, depth
    try:
        count = node.get_child_count()
    except Exception:  # noqa: BLE001 - a node that vanished
        return
    for i in range(count):
        child = node.get_child_at_index(i)
        if child is not None:
            yield from walk(child, depth + 1)


def find_app(timeout):
    end = time.time() + timeout
    while time.time() < end:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_name() == "honegumi":
                return app
        time.sleep(0.25)
    return None


def main():
    wanted = sys.argv[1:]
    app = find_app(30)
    if app is None:
        print("FAIL: no application 'honegumi' on the accessibility bus")
        return 1
    frames = [app.get_child_at_index(i) for i in range(app.get_child_count())]
    frame = next((f for f in frames if f is not None and f.get_role() == Atspi.Role.FRAME), None)
    if frame is None:
        roles = [f.get_role_name() for f in frames if f is not None]
        print(f"FAIL: the window is no frame (roles: {roles})")
        return 1
    print(f"frame: {frame.get_name()!r}")
    ok = frame.get_name() == "骨組早見ＱＸ"
    if not ok:
        print("FAIL: the frame's name is not the program's title")
    # The tree fills in as Qt creates the accessible objects: look again for
    # a while before calling a name missing.
    end = time.time() + 20
    found = {}
    while time.time() < end:
        found = {}
        for node, _ in walk(frame):
            try:
                role = node.get_role()
            except Exception:  # noqa: BLE001
                continue
            if role in (Atspi.Role.TEXT, Atspi.Role.ENTRY):
                found.setdefault(node.get_name(), role)
            elif role == Atspi.Role.LABEL:
                found.setdefault("label:" + node.get_name(), role)
            elif role == Atspi.Role.PAGE_TAB:
                found.setdefault("tab:" + node.get_name(), role)
        if all(n in found for n in wanted):
            break
        time.sleep(0.5)
    for n in wanted:
        if n in found:
            print(f"found: {n}")
        else:
            print(f"FAIL: no text field named {n!r}")
            ok = False
    if not ok:
        print("named fields and labels seen:", sorted(found))
    return 0 if ok else 1


sys.exit(main())
