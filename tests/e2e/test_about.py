"""The About window: shown by "?", hidden by "Ok" or its close box, never destroyed."""

import pytest

from kelmora_driver import ABOUT_WINDOW, MAIN_WINDOW, VERSION, extents, wait_for

ABOUT_TEXTS = {
    "ProductName": "Kelmora",
    "Version": VERSION,
    "LabelFeat": "mit neuen Formeln",
    "Comments": "Programm zum Berechnen des Zucker- und Alkoholgehaltes beim Ansetzen von "
                "Fruchtweinen",
    "LabelDisclaimer": "Die Verwendung des Programmes und der Berechnungen geschieht auf eigene "
                       "Gefahr. Für eventuell dadurch entstehende Gesundheitsschäden übernimmt "
                       "der Autor keine Verantwortung",
}


def open_about(kelmora):
    """Chooses "?" and returns the About window's X window once it is shown."""
    kelmora.click("MenuItem2")
    kelmora.wait_window(ABOUT_WINDOW)
    return kelmora.wait_x_window("Info")


def about_state(kelmora):
    """What the About window shows: its title, texts and place on the screen."""
    window = kelmora.window(ABOUT_WINDOW)
    x, y, _, _ = extents(window)
    texts = {name: kelmora.text(name, window=ABOUT_WINDOW) for name in ABOUT_TEXTS}
    return window.name, texts, (x, y)


def settle(kelmora):
    """Clicks into the main window's volume field and waits until it has the focus: every
    earlier click has then been handled."""
    kelmora.click("MengeEdit")
    wait_for(lambda: kelmora.is_focused("MengeEdit"), message="MengeEdit focused")


def test_about_is_hidden_at_start_and_shown_by_the_menu(kelmora):
    assert kelmora.window(ABOUT_WINDOW) is None and kelmora.x_windows("Info") == []
    open_about(kelmora)
    title, texts, place = about_state(kelmora)
    assert title == "Info"
    assert texts == ABOUT_TEXTS
    assert place == (465, 362)
    assert kelmora.showing("OkButton", window=ABOUT_WINDOW)
    # Not modal: the main window stays usable.
    kelmora.type_into("MengeEdit", "25")


def test_question_mark_twice_gives_one_about_window(kelmora):
    first = open_about(kelmora)
    before = about_state(kelmora)
    kelmora.click("MenuItem2")
    settle(kelmora)
    assert kelmora.x_windows("Info") == [first]
    assert about_state(kelmora) == before
    assert kelmora.text("MengeEdit") == "10"


def test_ok_hides_and_question_mark_shows_the_same_window(kelmora):
    first = open_about(kelmora)
    before = about_state(kelmora)
    kelmora.click("OkButton", window=ABOUT_WINDOW)
    kelmora.wait_window_gone(ABOUT_WINDOW)
    wait_for(lambda: kelmora.x_windows("Info") == [], message="the About window to be unmapped")
    assert kelmora.running()
    assert open_about(kelmora) == first
    assert about_state(kelmora) == before


@pytest.mark.parametrize("how", ["close-box", "alt+F4"])
def test_about_close_box_hides_it(kelmora, how):
    first = open_about(kelmora)
    before = about_state(kelmora)
    kelmora.close_window("Info", how)
    kelmora.wait_window_gone(ABOUT_WINDOW)
    wait_for(lambda: kelmora.x_windows("Info") == [], message="the About window to be unmapped")
    assert kelmora.running()
    assert MAIN_WINDOW in kelmora.windows()
    # Hidden, not destroyed: "?" maps the same X window again with the same content.
    assert open_about(kelmora) == first
    assert about_state(kelmora) == before
