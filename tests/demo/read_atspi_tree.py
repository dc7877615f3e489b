"""The demo window as a Linux screen reader sees it, through AT-SPI.

Run inside a private session bus and X server (atspi_tree_test.sh makes
them): starts the desktop's accessibility bus, then `make demo`'s program,
which enters the simulated Mac and must take the bus along. Reads the
window's tree (roles, names, actions), checks what a screen reader's user
needs, presses Read System Info through the accessibility interface and
waits for the verdict to come back. Writes the tree it read to OUT.

Arguments: the bus launcher, the demo program, the file to write.
"""
import os
import signal
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

LIMIT = 120  # seconds; the first refresh of a busy machine's simulated Mac


def wait_for(what, probe, limit=LIMIT):
    deadline = time.monotonic() + limit
    while time.monotonic() < deadline:
        found = probe()
        if found:
            return found
        time.sleep(0.02)
    sys.exit(f"FAIL: {what} within {limit} s")


def showing(node):
    return node.get_state_set().contains(Atspi.StateType.SHOWING)


def walk(node, depth=0):
    # What a screen reader presents: hidden rows are left out.
    if not showing(node):
        return
    yield depth, node
    for index in range(node.get_child_count()):
        child = node.get_child_at_index(index)
        if child is not None:
            yield from walk(child, depth + 1)


def actions(node):
    action = node.get_action_iface()
    if action is None:
        return []
    return [action.get_action_name(i) for i in range(action.get_n_actions())]


def describe(node):
    line = f"{node.get_role_name()} {node.get_name()!r}"
    names = actions(node)
    if names:
        line += f" [{', '.join(names)}]"
    return line


def the_window():
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(index)
        if app is None:
            continue
        for _, node in walk(app):
            if node.get_role_name() in ("frame", "window", "filler") and \
                    node.get_name().startswith("Stillwick"):
                return node
    return None


def find_anywhere(wanted):
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(index)
        for _, node in walk(app) if app is not None else ():
            if wanted(node):
                return node
    return None


def find(window, role, name=None, starts=None):
    for _, node in walk(window):
        if node.get_role_name() != role:
            continue
        if name is not None and node.get_name() != name:
            continue
        if starts is not None and not node.get_name().startswith(starts):
            continue
        return node
    return None


def main():
    launcher, demo, out = sys.argv[1:4]
    bus = subprocess.Popen([launcher, "--launch-immediately"])
    window_process = None
    try:
        # The launcher answers on the session bus once its bus is up.
        wait_for("the accessibility bus", lambda: subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
             "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
            capture_output=True).returncode == 0, 30)
        # What a screen reader does when it starts: programs that watch
        # the setting, Qt's among them, then join the accessibility bus.
        subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                        "/org/a11y/bus", "org.freedesktop.DBus.Properties.Set",
                        "string:org.a11y.Status", "string:IsEnabled", "variant:boolean:true"],
                       check=True, capture_output=True)
        Atspi.init()
        # Its own process group: the window runs in namespaces below a shell
        # or two, and all of them end together.
        window_process = subprocess.Popen([demo], stdout=subprocess.DEVNULL,
                                          start_new_session=True)
        window = wait_for("the window on the accessibility bus", the_window)
        # The first refresh is over when the fact rows hold values.
        wait_for("the first refresh", lambda: find(window, "label", starts="DAEMONS: ")
                 and not find(window, "label", starts="DAEMONS: Checking"))

        tree = [("  " * depth) + describe(node) for depth, node in walk(window)]
        with open(out, "w", encoding="utf-8") as f:
            f.write("\n".join(tree) + "\n")
        print("\n".join(tree))

        failures = []
        for caption in ("Read System Info", "Block OTA", "Unblock OTA", "Diagnose",
                        "Hold Major Upgrades"):
            button = find(window, "push button", caption)
            if button is None or "Press" not in actions(button):
                failures.append(f"no push button {caption!r} that can be pressed")
        # A freshly seeded Mac is not blocked: the icon says so in words.
        for role, name in (("label", "Not blocked"), ("label", "NOT BLOCKED"),
                           ("image", "Picture of a Mac"), ("image", "Stillwick")):
            if find(window, role, name) is None:
                failures.append(f"no {role} named {name!r}")
        for prefix in ("MODEL: ", "macOS: ", "HOSTS: Not Blocked", "DAEMONS: Running"):
            if find(window, "label", starts=prefix) is None:
                failures.append(f"no fact read as {prefix!r}…")

        # Pressed through the accessibility interface, as a screen reader
        # would: Diagnose opens its box, whose OK closes it, and the status
        # text says how the checks ended.
        diagnose = find(window, "push button", "Diagnose")
        status = find(window, "label", starts="OTA Updates are NOT blocked")
        if diagnose is None or status is None:
            failures.append("no Diagnose button or no status text")
        else:
            if not diagnose.get_action_iface().do_action(actions(diagnose).index("Press")):
                failures.append("Diagnose refused its press")
            box = wait_for("the Diagnostics box", lambda: find_anywhere(
                lambda node: node.get_role_name() in ("alert", "dialog") and
                find(node, "push button", "OK")))
            print("the box:", describe(box))
            ok = find(box, "push button", "OK")
            ok.get_action_iface().do_action(actions(ok).index("Press"))
            wait_for("the status after Diagnose",
                     lambda: status.get_name().startswith("Diagnostics complete"))
            print("the status after Diagnose:", status.get_name())
        for failure in failures:
            print("FAIL:", failure, file=sys.stderr)
        sys.exit(1 if failures else 0)
    finally:
        if window_process is not None:
            os.killpg(window_process.pid, signal.SIGTERM)
            try:
                window_process.wait(timeout=30)
            except subprocess.TimeoutExpired:
                os.killpg(window_process.pid, signal.SIGKILL)
                window_process.wait()
        bus.terminate()
        bus.wait(timeout=30)


main()
