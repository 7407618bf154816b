"""The main window on the screen it is given: at its declared place where the whole window
fits there on the work area, else moved into it; larger than the work area, it takes the
work area's size and its pages scroll, following the keyboard focus. At the desktop's text
scale (GDK_DPI_SCALE) everything grows with the text.

These tests hold on any screen and with either window manager (see run.sh); CTest runs them
also on a 1024x600 screen, on 1366x768 under fluxbox (which opens windows where the program
asks) and with the text scaled by 1.5. With KELMORA_E2E_SHOTS set, the screenshots are kept
in that folder.
"""

import os
import re
import shutil

import pyatspi
import pytest

from kelmora_driver import (ABOUT_WINDOW, MAIN_WINDOW, extents, press, run, screenshot,
                            wait_for)

SCALE = float(os.environ.get("GDK_DPI_SCALE", "1"))
WINDOW_MANAGER = os.environ.get("KELMORA_E2E_WM", "openbox")
SETUP = (f"{os.environ.get('KELMORA_E2E_SCREEN', '1280x1024x24').rsplit('x', 1)[0]}"
         f"-{WINDOW_MANAGER}-text{SCALE:g}")
NAVY = (0, 0, 128)


def scaled(pixels):
    return int(pixels * SCALE + 0.5)


def keep(shot, name):
    """Keeps a screenshot for the record where KELMORA_E2E_SHOTS names a folder."""
    folder = os.environ.get("KELMORA_E2E_SHOTS")
    if folder:
        os.makedirs(folder, exist_ok=True)
        shutil.copy(shot.path, os.path.join(folder, f"{SETUP}-{name}.png"))


def walk(accessible):
    yield accessible
    for index in range(accessible.childCount):
        yield from walk(accessible.getChildAtIndex(index))


def work_area():
    """(x, y, width, height) of the first desktop's work area."""
    values = re.findall(r"\d+", run("xprop", "-root", "_NET_WORKAREA").split("=", 1)[1])
    return tuple(int(v) for v in values[:4])


def frame(kelmora, title):
    """(x, y, width, height) of a window with its title bar and borders, on the screen."""
    window = kelmora.wait_x_window(title)
    info = run("xwininfo", "-id", str(window))
    number = {key: int(re.search(rf"{key}:\s+(-?\d+)", info).group(1))
              for key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")}
    extents = wait_for(lambda: re.findall(r"\d+", run("xprop", "-id", str(window),
                                                      "_NET_FRAME_EXTENTS").split("=")[-1]),
                       message="the window manager's frame")
    left, right, top, bottom = (int(v) for v in extents)
    return (number["Absolute upper-left X"] - left, number["Absolute upper-left Y"] - top,
            number["Width"] + left + right, number["Height"] + top + bottom)


def inside(box, area):
    x, y, w, h = box
    ax, ay, aw, ah = area
    return ax <= x and ay <= y and x + w <= ax + aw and y + h <= ay + ah


def settled_frame(kelmora, title):
    """The frame once it lies inside the work area (a window is fitted to its frame once
    the window manager has framed it)."""
    seen = []

    def settled():
        box = frame(kelmora, title)
        seen[:] = [box]
        return box if inside(box, work_area()) else None

    try:
        return wait_for(settled, message=f"{title} inside the work area {work_area()}")
    except AssertionError as error:
        raise AssertionError(f"{error}; the frame stands at {seen}") from None


def expected_start(declared, length, area_start, area_length):
    """The declared place where the whole window fits there, else the nearest that fits."""
    return max(area_start, min(declared, area_start + area_length - length))


def page_view(kelmora):
    """Where page 1 is seen: the area it scrolls in on a small screen, else the page itself."""
    kelmora.forget_widgets()
    try:
        return kelmora.extents("Page1Scroll")
    except LookupError:
        return kelmora.extents("Page1")


def test_main_window_lies_inside_the_work_area(kelmora):
    box = settled_frame(kelmora, "Kelmora")
    area = work_area()
    if WINDOW_MANAGER == "fluxbox":
        # It honours where the program asks.
        assert box[0] == expected_start(scaled(682), box[2], area[0], area[2])
        assert box[1] == expected_start(scaled(214), box[3], area[1], area[3])
    assert inside(kelmora.extents("StatusBar"), area)
    # The page scrolls only where the work area cannot hold the window that shows it whole.
    page = kelmora.extents("Page1")
    # (The fonts do not grow by exactly the scale: the page may have a pixel or two more.)
    assert page[2] >= scaled(462) and page[3] >= scaled(602)
    view = page_view(kelmora)
    whole_width = box[2] - view[2] + page[2]
    whole_height = box[3] - view[3] + page[3]
    fits = whole_width <= area[2] and whole_height <= area[3]
    assert (page[2] <= view[2] and page[3] <= view[3]) == fits
    # A window that fits has no scrolled areas around its pages.
    assert (view != page) == (not fits)
    if not fits:
        assert box[3] == area[3] or box[2] == area[2]
    shot = screenshot()
    keep(shot, "start")
    # The status bar is drawn: the version in it.
    x, y, w, h = kelmora.extents("StatusBar")
    assert len(shot.colours(x, y, w, h)) > 2


def test_tab_reaches_berechnen_in_view_and_space_presses_it(kelmora):
    settled_frame(kelmora, "Kelmora")
    kelmora.set_text("AlkTolMinEdit", "14")
    kelmora.set_text("AlkTolMaxEdit", "18")
    kelmora.set_text("MengeEdit", "1000")
    kelmora.set_text("RestsuesseEdit", "20")
    kelmora.focus("btHefeLaden")
    press("Tab")
    wait_for(lambda: kelmora.focused() == ["btBerechnen"], message="Berechnen focused")
    button = wait_for(lambda: (lambda b: b if inside(b, page_view(kelmora)) else None)(
        kelmora.extents("btBerechnen")), message="Berechnen scrolled into view")
    assert inside(button, work_area())
    shot = screenshot()
    keep(shot, "berechnen-focused")
    press("space")
    wait_for(lambda: kelmora.text("EditAufzuckerMin") not in ("0", ""),
             message="the calculation to run")
    assert kelmora.text("EditAufzuckerMin") == "154,348.05"


def test_every_widget_tab_reaches_is_brought_into_view(kelmora):
    settled_frame(kelmora, "Kelmora")
    kelmora.focus("btHefeLaden")
    view = page_view(kelmora)
    seen = []
    for _ in range(28):
        before = kelmora.focused()
        press("Tab")
        now = wait_for(lambda: (lambda f: f if f and f != before else None)(kelmora.focused()),
                       message=f"the focus to leave {before}")
        seen.append(now[0])
        # (The description is seen by the box it scrolls in.)
        box = "HefenDescrScroll" if now[0] == "HefenDescr" else now[0]
        wait_for(lambda: inside(kelmora.extents(box), view),
                 message=f"{box} in view: {kelmora.extents(box)} in {view}")
    assert "EditRestsuesseSaccharinMengeMax" in seen and "HefenDescr" in seen


def test_about_window_lies_inside_the_work_area_with_its_ok_button(kelmora):
    kelmora.click("MenuItem2")
    kelmora.wait_window(ABOUT_WINDOW)
    box = settled_frame(kelmora, "Info")
    area = work_area()
    if WINDOW_MANAGER == "fluxbox":
        assert box[0] == expected_start(scaled(465), box[2], area[0], area[2])
        assert box[1] == expected_start(scaled(362), box[3], area[1], area[3])
    ok = kelmora.extents("OkButton", window=ABOUT_WINDOW)
    assert inside(ok, work_area())
    assert ok[2:] == (scaled(75), scaled(25))
    keep(screenshot(), "about")
    kelmora.click("OkButton", window=ABOUT_WINDOW)
    kelmora.wait_window_gone(ABOUT_WINDOW)


@pytest.mark.skipif(SCALE == 1, reason="the text is not scaled")
def test_the_scaled_window_is_drawn_at_its_scale(kelmora):
    settled_frame(kelmora, "Kelmora")
    kelmora.select_tab("Säuregehalt")

    def drawn():
        shot = screenshot()
        for bar in ("Panel4", "Panel5"):
            x, y, w, h = kelmora.extents(bar)
            if shot.pixel(x + w // 2, y + h // 2) != NAVY:
                return None
        return shot

    shot = wait_for(drawn, message="the acid page to be drawn")
    keep(shot, "acid-page")
    for bar in ("Panel4", "Panel5"):
        x, y, w, h = kelmora.extents(bar)
        assert (w, h) == (scaled(448), scaled(9))
        assert set(shot.colours(x, y, w, h)) == {NAVY}, bar
    # The wine glass fills its grown box.
    x, y, w, h = kelmora.extents("Image1", window=MAIN_WINDOW)
    page_x, page_y, _, _ = kelmora.extents("Page2")
    assert (x - page_x, y - page_y, w, h) == (scaled(270), scaled(12), scaled(184), scaled(131))
    assert len(shot.colours(x, y, w, h)) > 500
    # The longest caption of the page is drawn to its end: ink in its last tenth.
    x, y, w, h = kelmora.extents("LabelMilchZitGemisch")
    background = shot.pixel(x + w - 1, y + h - 1)
    tail = shot.colours(x + w * 3 // 4, y, w // 4, h)
    assert any(colour != background for colour in tail)


@pytest.mark.skipif(SCALE == 1, reason="the text is not scaled")
def test_the_error_report_grows_with_the_text(kelmora):
    settled_frame(kelmora, "Kelmora")
    # An unreadable must weight is reported by "setzen" below it.
    kelmora.type_into("MostgewichtEdit", "abc")
    kelmora.click("btOechsle")
    report = kelmora.error_report()
    symbols = [extents(a) for a in walk(report.accessible)
               if a.getRole() in (pyatspi.ROLE_ICON, pyatspi.ROLE_IMAGE)]
    assert [box[2:] for box in symbols] == [(scaled(48), scaled(48))]
    assert inside(report.extents(), work_area())
    keep(screenshot(), "error-report")
    report.click("OK")
    report.wait_closed()
