"""Lists what a screen reader sees of Pagora's windows through AT-SPI: one
line per node, indented by depth, with role, name and description. With
--check, fails when a control the user can act on has neither a name nor a
description (a screen reader would only say its role)."""

import argparse
import sys
import time

import pyatspi

# The roles of nodes the user acts on; labels, panels, fillers and scroll bars
# are announced through their neighbours or not at all.
INTERACTIVE = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_TEXT,
    pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_SPIN_BUTTON,
    pyatspi.ROLE_SLIDER, pyatspi.ROLE_LIST, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE,
    pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_MENU_ITEM,
    pyatspi.ROLE_CHECK_MENU_ITEM, pyatspi.ROLE_RADIO_MENU_ITEM, pyatspi.ROLE_LINK,
}


def find_application(name, limit):
    deadline = time.monotonic() + limit
    while time.monotonic() < deadline:
        for application in pyatspi.Registry.getDesktop(0):
            # The application shows up before its windows do.
            if application is not None and application.name == name and application.childCount > 0:
                return application
        time.sleep(0.1)
    return None


def walk(node, depth, parent_role, unnamed):
    role = node.getRole()
    showing = node.getState().contains(pyatspi.STATE_SHOWING)
    print(f"{'  ' * depth}{node.getRoleName()} | {node.name!r} | {node.description!r}"
          f"{'' if showing else ' (hidden)'}")
    # A combo box's drop-down list is announced with the combo box's name.
    if role in INTERACTIVE and not node.name.strip() and not node.description.strip() \
            and parent_role != pyatspi.ROLE_COMBO_BOX:
        unnamed.append(f"{node.getRoleName()} under {node.parent.getRoleName()} {node.parent.name!r}")
    for child in node:
        if child is not None:
            walk(child, depth + 1, role, unnamed)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--application", default="Pagora")
    parser.add_argument("--wait", type=float, default=30)
    parser.add_argument("--check", action="store_true")
    arguments = parser.parse_args()

    application = find_application(arguments.application, arguments.wait)
    if application is None:
        print(f"atspi_tree: no application {arguments.application!r} on the accessibility bus "
              f"within {arguments.wait:g} s", file=sys.stderr)
        return 2
    unnamed = []
    walk(application, 0, None, unnamed)
    if arguments.check and unnamed:
        for node in unnamed:
            print(f"atspi_tree: without a name: {node}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
