#!/usr/bin/env python3
"""Fails when an include runs back up the layers or files include in a circle.

Each module may include only itself and the modules listed under it below;
a file and its header count as one unit, and no chain of includes between
units may come back to where it started.
"""
import os
import re
import sys

# Each module and the modules below it that it may include.
ALLOWED = {
    "engine": set(),
    "rootscripts": {"engine"},
    "inspect": {"engine"},
    "ui": {"inspect", "rootscripts", "engine"},
    "cli": {"inspect", "rootscripts", "engine"},
    "app": {"ui", "inspect", "rootscripts", "engine"},
    # Beside the program: the simulated Mac, the window on it, and the bench.
    "macsim": {"engine"},
    "demo": {"macsim", "ui", "inspect", "rootscripts", "engine"},
    "bench": {"ui", "inspect", "rootscripts", "engine"},
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def main(root):
    home = {}  # header name -> module
    units = {}  # (module, unit) -> set of included header names
    for module in ALLOWED:
        folder = os.path.join(root, module)
        for name in sorted(os.listdir(folder)):
            if not name.endswith((".h", ".cpp")):
                continue
            unit = name.rsplit(".", 1)[0]
            if name.endswith(".h"):
                home[name] = module
            with open(os.path.join(folder, name), encoding="utf-8") as f:
                units.setdefault((module, unit), set()).update(INCLUDE.findall(f.read()))

    faults = []
    edges = {}
    for (module, unit), includes in sorted(units.items()):
        for header in sorted(includes):
            target = home.get(header)
            if target is None:
                continue  # generated, or from outside these modules
            if target != module and target not in ALLOWED[module]:
                faults.append(f"{module}/{unit} includes {target}/{header}, a layer it may not use")
            other = (target, header.rsplit(".", 1)[0])
            if other != (module, unit):
                edges.setdefault((module, unit), set()).add(other)

    # A depth-first walk; a unit met again while still on the path closes a circle.
    state = {}

    def walk(node, path):
        state[node] = "open"
        for nxt in sorted(edges.get(node, ())):
            if state.get(nxt) == "open":
                cycle = path[path.index(nxt):] + [nxt]
                faults.append("circle: " + " -> ".join(f"{m}/{u}" for m, u in cycle))
            elif nxt not in state:
                walk(nxt, path + [nxt])
        state[node] = "done"

    for node in sorted(units):
        if node not in state:
            walk(node, [node])

    for fault in faults:
        print(fault)
    print(f"{len(units)} units in {len(ALLOWED)} modules: "
          + ("every include runs downward" if not faults else f"{len(faults)} faults"))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
