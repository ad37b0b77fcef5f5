#!/usr/bin/python3
"""Prints what a screen reader reads of the running Kestrin window over AT-SPI: each object's
role, name, checked and disabled states, a value with its range, and the label a text box is
labelled by. Run by tools/read-accessible.sh."""
import sys
import time

import pyatspi


def describe(node):
    states = node.getState()
    flags = [word for state, word in ((pyatspi.STATE_CHECKED, "checked"),) if states.contains(state)]
    if not states.contains(pyatspi.STATE_ENABLED):
        flags.append("disabled")
    text = f"{node.getRoleName()} {node.name!r}"
    if flags:
        text += " " + " ".join(flags)
    try:
        value = node.queryValue()
        text += f" value {value.currentValue:g} of {value.minimumValue:g}..{value.maximumValue:g}"
    except NotImplementedError:
        pass
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            text += f" labelled by {relation.getTarget(0).name!r}"
    return text


def walk(node, depth=0):
    print("  " * depth + describe(node))
    for child in node:
        if child is not None:
            walk(child, depth + 1)


def main():
    desktop = pyatspi.Registry.getDesktop(0)
    for _ in range(50):
        apps = [app for app in desktop if app is not None and (app.name or "").lower() == "kestrin"]
        if apps:
            walk(apps[0])
            return 0
        time.sleep(0.2)
    print("kestrin is not among the accessible applications", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
