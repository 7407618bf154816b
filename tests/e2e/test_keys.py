"""The keys a German user reaches for: the keypad's decimal key, Enter to calculate, F1 for the
guide and Escape to close the About window."""

import os
import urllib.parse

import pyatspi
import pytest

from kelmora_driver import (ABOUT_WINDOW, RESULT_FIELDS, has_state, press, run, wait_for,
                            xdotool)
from test_about import open_about
from test_enrichment import started
from test_yeast import installed_copy


@pytest.fixture
def german_keyboard():
    """The X server's keyboard as a German one: the keypad's decimal key gives KP_Separator,
    which GTK would write as ","."""
    run("setxkbmap", "de")
    yield
    run("setxkbmap", "us")


def type_keys(*keys):
    """Presses keys one after the other; plain characters are typed as text."""
    for key in keys:
        if len(key) == 1:
            xdotool("type", "--delay", "30", "--", key)
        else:
            press(key)


# Field, what is typed (keypad keys by name), what the field then reads.
KEYPAD = [
    ("MostgewichtEdit", ["7", "KP_Separator", "5"], "7.5"),
    ("MengeEdit", ["2", "5", "KP_Decimal", "5"], "25.5"),
    ("EditSaeureVorhanden", ["6", "KP_Separator", "5"], "6.5"),
    # A result field is a number field too.
    ("EditMinOe", ["1", "KP_Separator"], "1."),
]


@pytest.mark.parametrize("field, keys, shown", KEYPAD, ids=[row[0] for row in KEYPAD])
def test_the_keypads_decimal_key_types_a_point(kelmora, german_keyboard, field, keys, shown):
    started(kelmora)
    if field.startswith("EditSaeure"):
        kelmora.select_tab("Säuregehalt")
    kelmora.type_into(field, keys[0])
    type_keys(*keys[1:])
    wait_for(lambda: kelmora.text(field) == shown, message=f"{field} to read {shown!r}")


def test_the_keypads_decimal_key_replaces_the_selection(kelmora, german_keyboard):
    started(kelmora)
    kelmora.type_into("MostgewichtEdit", "70")
    press("ctrl+a", "KP_Separator")
    type_keys("5")
    wait_for(lambda: kelmora.text("MostgewichtEdit") == ".5", message="the selection replaced")


def test_a_comma_from_the_main_keyboard_stays_a_comma_and_is_marked(kelmora, german_keyboard):
    started(kelmora)
    kelmora.type_into("MengeEdit", "25,5")
    press("Return")
    wait_for(lambda: has_state(kelmora.find("MengeEdit"), pyatspi.STATE_INVALID_ENTRY),
             message="the volume marked")
    assert kelmora.text("MengeEdit") == "25,5"
    assert kelmora.text("StatusBar").startswith("Ansatzmenge in l:")


# Field, what is typed into it, the key, and a field that then shows the button's work. The
# other inputs keep their start texts (Oechsle 50, 10 l, sweetness 0, tolerances 0).
ENTER = [
    ("BrixEdit", "20", "Return", "MostgewichtEdit", "85.953199999999995"),
    ("MostgewichtEdit", "70", "Return", "BrixEdit", "16.495496682922543"),
    ("AlkTolMinEdit", "12", "Return", "EditMinOe", "94.80"),
    ("AlkTolMaxEdit", "14", "KP_Enter", "EditMaxOe", "110.60"),
    ("MengeEdit", "25", "Return", "EditMinOe", "0.00"),
    ("RestsuesseEdit", "10", "Return", "EditRestsuesseMengeMin", "100.00"),
]


@pytest.mark.parametrize("field, text, key, result, shown", ENTER, ids=[row[0] for row in ENTER])
def test_enter_in_an_input_presses_its_button(kelmora, field, text, key, result, shown):
    started(kelmora)
    kelmora.type_into(field, text)
    press(key)
    wait_for(lambda: kelmora.text(result) == shown, message=f"{result} to read {shown!r}")
    assert kelmora.text(field) == text
    assert kelmora.is_focused(field)
    assert kelmora.no_error_report()


ACID_INPUTS = {"EditSaeureAnsatzMenge": "10", "EditSaeureVorhanden": "6",
               "EditSaeureGewuenscht": "8"}


@pytest.mark.parametrize("field", ACID_INPUTS)
def test_enter_on_the_acid_page_presses_its_berechnen(kelmora, field):
    started(kelmora)
    kelmora.select_tab("Säuregehalt")
    for name, text in ACID_INPUTS.items():
        if name != field:
            kelmora.set_text(name, text)
    kelmora.type_into(field, ACID_INPUTS[field])
    press("Return")
    wait_for(lambda: kelmora.text("EditSauereDiffIns") == "20", message="the acid calculated")
    assert kelmora.text("EditMilchSaeure80") == "25"


def test_enter_in_a_result_field_does_nothing(kelmora):
    started(kelmora)
    kelmora.type_into("MengeEdit", "25")
    kelmora.type_into("EditMinOe", "von Hand")
    press("Return")
    # Keys are handled in order: once the next one shows, Enter has been handled.
    type_keys("x")
    wait_for(lambda: kelmora.text("EditMinOe") == "von Handx", message="the key after Enter")
    assert {name: kelmora.text(name) for name in RESULT_FIELDS if name != "EditMinOe"} == {
        name: "0" for name in RESULT_FIELDS if name != "EditMinOe"}
    assert kelmora.no_error_report()


def test_escape_closes_the_about_window_like_ok(kelmora):
    started(kelmora)
    window = open_about(kelmora)
    wait_for(lambda: has_state(kelmora.window(ABOUT_WINDOW), pyatspi.STATE_ACTIVE),
             message="the About window active")
    press("Escape")
    kelmora.wait_window_gone(ABOUT_WINDOW)
    assert kelmora.running()
    # Hidden, not destroyed: "?" shows the same window again.
    assert open_about(kelmora) == window


# ---- F1 and the guide ----------------------------------------------------------------------

@pytest.fixture
def viewer(tmp_path):
    """A stand-in for the desktop's web browser, registered for web pages in XDG folders of the
    test's own: it writes the address it is given into a file. Returns the environment that
    makes it the desktop's viewer, and that file."""
    data, config = tmp_path / "xdg-data", tmp_path / "xdg-config"
    (data / "applications").mkdir(parents=True)
    config.mkdir()
    record = tmp_path / "viewer-opened"
    script = tmp_path / "viewer.sh"
    script.write_text(f'#!/bin/sh\nprintf "%s\\n" "$@" > "{record}.part"\n'
                      f'mv "{record}.part" "{record}"\n')
    script.chmod(0o755)
    (data / "applications" / "kelmora-test-viewer.desktop").write_text(
        "[Desktop Entry]\nType=Application\nName=Stand-in viewer\n"
        f"Exec={script} %u\nMimeType=text/html;\nNoDisplay=true\n")
    (config / "mimeapps.list").write_text(
        "[Default Applications]\ntext/html=kelmora-test-viewer.desktop\n")
    return {"XDG_DATA_HOME": str(data), "XDG_CONFIG_HOME": str(config)}, record


def opened_page(record):
    """The file the viewer was asked to show (GIO hands a local file's path for its address)."""
    wait_for(record.exists, message="the viewer to be started")
    address = record.read_text().strip()
    if address.startswith("file://"):
        address = urllib.parse.unquote(address[len("file://"):])
    assert os.path.isabs(address), address
    return address


def check_guide(page):
    """The page is the rendered guide, with its tables, and every picture it shows is there."""
    with open(page, encoding="utf-8") as html:
        text = html.read()
    assert "<title>Wie Kelmora rechnet</title>" in text
    assert '<meta charset="utf-8">' in text
    assert text.count("<table>") >= 5 and "<td>94.80</td>" in text
    pictures = [part.split('"', 1)[0] for part in text.split('<img src="')[1:]]
    assert len(pictures) >= 5
    for picture in pictures:
        assert os.path.isfile(os.path.join(os.path.dirname(page), picture)), picture


@pytest.mark.parametrize("where", ["build tree", "installed"])
def test_f1_opens_the_guide_in_the_desktops_viewer(start_kelmora, tmp_path, viewer, where):
    env, record = viewer
    if where == "installed":
        kelmora = start_kelmora(binary=installed_copy(tmp_path), env=env)
        expected = tmp_path / "prefix" / "share" / "doc" / "kelmora" / "anleitung.html"
    else:
        kelmora = start_kelmora(env=env)
        expected = os.path.join(os.environ["KELMORA_BUILD_DIR"], "docs", "anleitung.html")
    started(kelmora)
    kelmora.click("MengeEdit")
    press("F1")
    page = opened_page(record)
    assert os.path.realpath(page) == os.path.realpath(expected)
    check_guide(page)
    assert kelmora.text("StatusBar").startswith("Version")


def test_f1_in_the_about_window_opens_the_guide(start_kelmora, viewer):
    env, record = viewer
    kelmora = start_kelmora(env=env)
    started(kelmora)
    open_about(kelmora)
    wait_for(lambda: has_state(kelmora.window(ABOUT_WINDOW), pyatspi.STATE_ACTIVE),
             message="the About window active")
    press("F1")
    page = opened_page(record)
    assert os.path.realpath(page) == os.path.realpath(
        os.path.join(os.environ["KELMORA_BUILD_DIR"], "docs", "anleitung.html"))
    # The About window stays open: F1 is no Escape.
    assert kelmora.window(ABOUT_WINDOW) is not None


@pytest.fixture
def no_viewer(tmp_path):
    """The environment of a desktop on which no program shows web pages."""
    config = tmp_path / "xdg-config"
    config.mkdir()
    (config / "mimeapps.list").write_text("[Default Applications]\ntext/html=missing.desktop\n")
    return {"XDG_CONFIG_HOME": str(config), "XDG_DATA_HOME": str(tmp_path / "nothing"),
            "XDG_DATA_DIRS": str(tmp_path / "nothing")}


def test_f1_without_a_viewer_says_so(start_kelmora, no_viewer):
    """No program on the desktop shows web pages: the status bar says the guide did not open."""
    kelmora = start_kelmora(env=no_viewer)
    started(kelmora)
    press("F1")
    wait_for(lambda: kelmora.text("StatusBar").startswith("Anleitung nicht geöffnet"),
             message="the failure told")
    assert kelmora.running()


def test_f1_in_the_about_window_without_a_viewer_says_so_there(start_kelmora, no_viewer):
    """The failure is told where F1 was pressed: in the About window, above "Ok", until the
    window is closed; the main window's status bar keeps the version."""
    kelmora = start_kelmora(env=no_viewer)
    started(kelmora)
    status = kelmora.text("StatusBar")
    open_about(kelmora)
    wait_for(lambda: has_state(kelmora.window(ABOUT_WINDOW), pyatspi.STATE_ACTIVE),
             message="the About window active")
    assert not kelmora.showing("LabelMeldung", window=ABOUT_WINDOW)
    press("F1")
    wait_for(lambda: kelmora.showing("LabelMeldung", window=ABOUT_WINDOW),
             message="the failure told in the About window")
    message = kelmora.find("LabelMeldung", window=ABOUT_WINDOW)
    assert message.name.startswith("Anleitung nicht geöffnet: ")
    assert message.getRole() == pyatspi.ROLE_NOTIFICATION
    # Above "Ok", inside the window.
    x, y, w, h = kelmora.extents("LabelMeldung", window=ABOUT_WINDOW)
    ox, oy, _, _ = kelmora.extents("OkButton", window=ABOUT_WINDOW)
    wx, wy, ww, wh = kelmora.extents(ABOUT_WINDOW, window=ABOUT_WINDOW)
    assert y + h <= oy and wx <= x and x + w <= wx + ww and wy <= y
    assert kelmora.text("StatusBar") == status

    # Closed and opened again, the window tells nothing old.
    press("Escape")
    kelmora.wait_window_gone(ABOUT_WINDOW)
    open_about(kelmora)
    assert not kelmora.showing("LabelMeldung", window=ABOUT_WINDOW)
