"""Pages that scroll, on a screen too small for the window (CTest runs this file on a
1024x600 screen): each page shows its scroll bar, so that a user sees that it goes on, and
every widget on it tells assistive technology where it really is and whether it shows, in
view or scrolled out of it."""

import os
import xml.etree.ElementTree as ElementTree

import pyatspi
import pytest

from kelmora_driver import extents, has_state, screenshot, wait_for
from test_screen_fit import keep, settled_frame

LAYOUT = os.path.join(os.path.dirname(__file__), "..", "..", "forms", "THauptForm.ui")


def declared_boxes(container_id):
    """(x, y, width, height) of every widget the layout places in a container, by id."""
    root = ElementTree.parse(LAYOUT).getroot()
    container = root.find(f".//object[@id='{container_id}']")
    boxes = {}
    for child in container.findall("child"):
        widget = child.find("object")
        packing = {p.get("name"): int(p.text) for p in child.findall("packing/property")}
        sizes = {p.get("name"): int(p.text) for p in widget.findall("property")
                 if p.get("name") in ("width-request", "height-request")}
        boxes[widget.get("id")] = (packing["x"], packing["y"], sizes["width-request"],
                                   sizes["height-request"])
    return boxes


def in_view(box, view):
    x, y, w, h = box
    vx, vy, vw, vh = view
    return x < vx + vw and y < vy + vh and x + w > vx and y + h > vy


def scrolls(kelmora, page):
    kelmora.forget_widgets()
    try:
        kelmora.find(f"{page}Scroll")
        return True
    except LookupError:
        return False


PAGES = [("Page1", "Page1", None), ("Page2", "Page2Widgets", "Säuregehalt")]


@pytest.mark.parametrize("page,container,tab", PAGES)
def test_every_widget_of_a_scrolled_page_tells_where_it_is(kelmora, page, container, tab):
    settled_frame(kelmora, "Kelmora")
    if not scrolls(kelmora, page):
        pytest.skip("the window fits the screen: its pages do not scroll")
    if tab:
        kelmora.select_tab(tab)
    boxes = declared_boxes(container)
    # At the top of the page and at its end ("Berechnen" focused).
    for focus in (None, "btBerechnen" if page == "Page1" else "btSaeureWenigerBerechnen"):
        if focus:
            kelmora.focus(focus)
        kelmora.forget_widgets()
        view = extents(kelmora.find(f"{page}Scroll"))
        origin = kelmora.extents(page)
        for name, (x, y, width, height) in boxes.items():
            if name in ("Bevel1",):
                continue
            try:
                accessible = kelmora.find(name)
            except LookupError:
                continue
            box = extents(accessible)
            assert box == (origin[0] + x, origin[1] + y, width, height), (name, focus)
            showing = has_state(accessible, pyatspi.STATE_SHOWING)
            assert showing == in_view(box, view), (name, focus, box, view)
    if page == "Page1":
        # The description's text, inside its box, while in view and focused.
        kelmora.focus("HefenDescr")
        text = kelmora.find("HefenDescr")
        wait_for(lambda: has_state(text, pyatspi.STATE_SHOWING), message="the description shown")
        x, y, w, h = extents(text)
        bx, by, bw, bh = kelmora.extents("HefenDescrScroll")
        assert bx <= x and by <= y and x + w <= bx + bw and y + h <= by + bh
        assert in_view((x, y, w, h), extents(kelmora.find("Page1Scroll")))


# The text scale of the run, and 1.5, where a window 1014 px high at 1280x1024 scrolls too.
@pytest.mark.parametrize("scale", sorted({os.environ.get("GDK_DPI_SCALE", "1"), "1.5"}))
def test_a_scrolled_page_shows_its_scroll_bar_beside_the_whole_width_of_the_page(start_kelmora,
                                                                                  scale):
    kelmora = start_kelmora(env={"GDK_DPI_SCALE": scale})
    settled_frame(kelmora, "Kelmora")
    if not scrolls(kelmora, "Page1"):
        pytest.skip("the window fits the screen: its pages do not scroll")
    scroll = kelmora.find("Page1Scroll")
    bars = [scroll.getChildAtIndex(i) for i in range(scroll.childCount)]
    bars = [bar for bar in bars if bar.getRole() == pyatspi.ROLE_SCROLL_BAR]
    vertical = [bar for bar in bars if has_state(bar, pyatspi.STATE_VERTICAL)]
    assert len(vertical) == 1
    bar = vertical[0]
    assert has_state(bar, pyatspi.STATE_SHOWING)
    # The page's whole width is in view: no horizontal bar.
    assert not any(has_state(b, pyatspi.STATE_SHOWING) for b in bars if b != bar)
    bx, by, bw, bh = extents(bar)
    # Drawn without the pointer over the page: the bar's trough and slider differ in colour.
    shot = screenshot()
    keep(shot, f"scroll-bar-text{scale}")
    assert len(shot.colours(bx, by, bw, bh)) > 2
    # The page's right column stands whole left of the bar.
    for name in ("EditMaxOe", "EditZuckermaxgl", "EditTatZuckerglMax"):
        x, _, w, _ = kelmora.extents(name)
        assert x + w <= bx, name
