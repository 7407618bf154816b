"""Every window of the program, dialogs included, carries the desktop entry's name as its X11
class and the program's icon, so that a dock groups them under the menu entry."""

import os
import re

from kelmora_driver import OPEN_DIALOG, run
from test_error_report import report_after_setzen

ENTRY = "de.kelmora.Kelmora"


def identity(kelmora, title):
    """(WM_CLASS strings, icon sizes) of the program's mapped window with this title."""
    window = str(kelmora.wait_x_window(title))
    classes = re.findall(r'"([^"]*)"', run("xprop", "-id", window, "WM_CLASS"))
    icon = run("xprop", "-id", window, "_NET_WM_ICON")
    sizes = re.findall(r"Icon \((\d+) x (\d+)\)", icon)
    return classes, sizes


def expect_identity(kelmora, title):
    classes, sizes = identity(kelmora, title)
    assert classes == [ENTRY, ENTRY], title
    assert ("48", "48") in sizes, title


def test_main_window_about_window_and_file_dialog(kelmora):
    expect_identity(kelmora, "Kelmora")
    kelmora.click("MenuItem2")
    expect_identity(kelmora, "Info")
    kelmora.click("btHefeLaden")
    kelmora.wait_window(OPEN_DIALOG)
    expect_identity(kelmora, "Open existing file")


def test_error_report(kelmora):
    report, _ = report_after_setzen(kelmora)
    title = report.title
    assert title == os.path.basename(kelmora.binary)
    expect_identity(kelmora, title)
    report.click("OK")
