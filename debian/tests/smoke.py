#!/usr/bin/python3
"""The installed program as a person meets it: its main window appears and becomes active,
and the Oechsle value 70, typed into its field and converted with "setzen", shows as the
Brix value 16.495496682922543 while the page is calculated.

Run by debian/tests/smoke on a display with a window manager and the accessibility bus. The
widgets are found through the accessibility bus by their declared names, with the driver of
the end-to-end tests."""

import os
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "tests", "e2e"))
from kelmora_driver import MAIN_WINDOW, Kelmora, wait_for  # noqa: E402


def main():
    program = sys.argv[1]
    # Where autopkgtest keeps what a run leaves behind; the program's output goes there.
    keep = os.environ.get("AUTOPKGTEST_ARTIFACTS") or tempfile.mkdtemp(prefix="kelmora-smoke-")
    work = tempfile.mkdtemp(prefix="kelmora-smoke-cwd-")
    kelmora = Kelmora(program, work, os.path.join(keep, "kelmora.log"))
    try:
        kelmora.wait_started()
        window = kelmora.wait_x_window("Kelmora")
        print(f"main window shown: X window {window}, {MAIN_WINDOW} active")

        kelmora.type_into("MostgewichtEdit", "70")
        kelmora.click("btOechsle")
        wait_for(lambda: kelmora.text("BrixEdit") == "16.495496682922543",
                 message="the Brix value of Oechsle 70")
        wait_for(lambda: kelmora.text("EditTatZuckerglMin") == "176.52",
                 message="the page calculated")
        print("Oechsle 70 -> Brix 16.495496682922543, sugar 176.52 g/l: ok")
    except Exception:
        print(f"the program's output:\n{kelmora.output()}", file=sys.stderr)
        raise
    finally:
        kelmora.stop()


if __name__ == "__main__":
    main()
