"""What people do without thinking: right-click a field and change their mind, paste through
the context menu, open the menu bar and close it again, write a decimal comma, load a file
that is no profile, give a strain a long name, copy the description. The program must keep
what they typed and say plainly when it cannot calculate."""

import os

import pyatspi

from kelmora_driver import (RESULT_FIELDS, VERSION, _walk, click_at, extents, has_state, press,
                            wait_for)
from test_enrichment import BRIX_OF_50, leave_via_about, main_active, started
from test_yeast import load, write

COMMA_HINT = "bitte mit Dezimalpunkt schreiben"


# --- the window's own menus ---------------------------------------------------------------

def open_menus(kelmora):
    """The program's shown pop-up windows (context menus, the menu bar's grab windows)."""
    app = kelmora.application()
    return [window for window in (app.getChildAtIndex(i) for i in range(app.childCount))
            if window is not None and window.getRole() == pyatspi.ROLE_WINDOW
            and has_state(window, pyatspi.STATE_SHOWING)
            and any(a.getRole() == pyatspi.ROLE_MENU_ITEM for a in _walk(window))]


def right_click(kelmora, widget_id):
    x, y, w, h = kelmora.extents(widget_id)
    click_at(x + w // 2, y + h // 2, button=3)
    return wait_for(lambda: open_menus(kelmora), message=f"the context menu of {widget_id}")


def close_menus(kelmora):
    press("Escape")
    wait_for(lambda: not open_menus(kelmora), message="the menu to close")


def settled(kelmora):
    """Waits until the main window has the focus back, where an activation would run."""
    wait_for(lambda: main_active(kelmora), message="the main window active")


def test_right_click_and_escape_keep_the_typed_brix(kelmora):
    started(kelmora)
    kelmora.type_into("BrixEdit", "20")
    right_click(kelmora, "BrixEdit")
    close_menus(kelmora)
    settled(kelmora)
    kelmora.click("LabelBrix")  # a round trip through the event loop after the menu
    assert kelmora.text("BrixEdit") == "20"


def cut_all(kelmora, widget_id, text):
    """Types the text into the field, then cuts it: the field is empty, the clipboard holds it."""
    kelmora.type_into(widget_id, text)
    press("ctrl+a", "ctrl+x")
    wait_for(lambda: kelmora.text(widget_id) == "", message=f"{widget_id} emptied")


def paste_through_menu(kelmora, widget_id):
    right_click(kelmora, widget_id)
    press("p")  # the menu's "Paste"
    wait_for(lambda: not open_menus(kelmora), message="the menu to close")
    settled(kelmora)


def test_paste_into_an_emptied_brix_field_gives_just_the_pasted_text(kelmora):
    started(kelmora)
    cut_all(kelmora, "BrixEdit", "20")
    paste_through_menu(kelmora, "BrixEdit")
    wait_for(lambda: kelmora.text("BrixEdit") == "20", message="the pasted Brix")
    kelmora.click("btBrix")
    wait_for(lambda: kelmora.text("MostgewichtEdit").startswith("85.95"),
             message="the Oechsle value of Brix 20")


def test_paste_into_an_emptied_oechsle_field_reports_nothing(kelmora):
    started(kelmora)
    cut_all(kelmora, "MostgewichtEdit", "85")
    paste_through_menu(kelmora, "MostgewichtEdit")
    wait_for(lambda: kelmora.text("MostgewichtEdit") == "85", message="the pasted Oechsle")
    assert kelmora.no_error_report()
    kelmora.click("btOechsle")
    wait_for(lambda: kelmora.text("EditTatZuckerglMin") != "0", message="the page calculated")
    assert kelmora.no_error_report()
    assert kelmora.running()


def test_opening_and_closing_the_menu_bar_keeps_the_typed_brix(kelmora):
    started(kelmora)
    kelmora.type_into("BrixEdit", "20")
    press("F10")
    wait_for(lambda: has_state(kelmora.find("MenuItem1"), pyatspi.STATE_SELECTED),
             message="the menu bar to take the keyboard")
    press("Escape")
    wait_for(lambda: not has_state(kelmora.find("MenuItem1"), pyatspi.STATE_SELECTED),
             message="the menu bar to let go")
    settled(kelmora)
    kelmora.click("LabelBrix")
    assert kelmora.text("BrixEdit") == "20"


def test_coming_back_from_another_window_still_refreshes(kelmora, start_kelmora):
    """The window's own menu is no leaving of the window; the About window is."""
    started(kelmora)
    kelmora.type_into("MostgewichtEdit", "70")
    right_click(kelmora, "MostgewichtEdit")
    close_menus(kelmora)
    settled(kelmora)
    kelmora.click("LabelBrix")
    assert kelmora.text("BrixEdit") == BRIX_OF_50
    leave_via_about(kelmora, start_kelmora)
    wait_for(lambda: kelmora.text("BrixEdit") == "16.495496682922543",
             message="the activation refresh")


# --- a calculation that stops -----------------------------------------------------------

def description(kelmora, widget_id):
    """The tooltip of a widget, as assistive technology reads it."""
    return kelmora.find(widget_id).description


def invalid(kelmora, widget_id):
    return has_state(kelmora.find(widget_id), pyatspi.STATE_INVALID_ENTRY)


def test_a_decimal_comma_in_the_volume_is_marked_and_told_until_corrected(kelmora):
    started(kelmora)
    kelmora.set_text("AlkTolMinEdit", "12")
    kelmora.set_text("AlkTolMaxEdit", "14")
    kelmora.click("btBerechnen")
    wait_for(lambda: kelmora.text("EditAufzuckerMin") != "0", message="the first answer")
    before = {name: kelmora.text(name) for name in RESULT_FIELDS}

    kelmora.type_into("MengeEdit", "25,5")
    kelmora.click("btBerechnen")
    wait_for(lambda: invalid(kelmora, "MengeEdit"), message="the volume marked invalid")
    assert COMMA_HINT in description(kelmora, "MengeEdit")
    assert '"25.5"' in description(kelmora, "MengeEdit").replace("\u201e", '"').replace(
        "\u201c", '"')
    status = kelmora.text("StatusBar")
    assert status.startswith("Ansatzmenge in l:") and COMMA_HINT in status
    assert {name: kelmora.text(name) for name in RESULT_FIELDS} == before

    # Coming back to the window does not wipe the message.
    kelmora.click("MenuItem2")
    kelmora.click("OkButton", window="AboutBox")
    settled(kelmora)
    wait_for(lambda: kelmora.text("BrixEdit") == BRIX_OF_50, message="the activation refresh")
    assert kelmora.text("StatusBar") == status

    kelmora.type_into("MengeEdit", "25.5")
    kelmora.click("btBerechnen")
    wait_for(lambda: not invalid(kelmora, "MengeEdit"), message="the mark to go")
    assert description(kelmora, "MengeEdit") in ("", None)
    wait_for(lambda: kelmora.text("StatusBar") == VERSION, message="the version text back")
    assert kelmora.text("EditAufzuckerMin") != before["EditAufzuckerMin"]


ACID_INPUTS = ("EditSaeureAnsatzMenge", "EditSaeureVorhanden", "EditSaeureGewuenscht")


def calculate_acid(kelmora, volume, measured, wanted):
    """Types the acid page's three inputs as a person does and presses its "Berechnen"."""
    kelmora.select_tab("Säuregehalt")
    for name, text in zip(ACID_INPUTS, (volume, measured, wanted)):
        kelmora.type_into(name, text)
    kelmora.click("btSaeureWenigerBerechnen")


def test_a_decimal_comma_on_the_acid_page_is_marked_and_told_until_corrected(kelmora):
    started(kelmora)
    calculate_acid(kelmora, "10", "6,5", "8")
    wait_for(lambda: invalid(kelmora, "EditSaeureVorhanden"), message="the acid marked invalid")
    assert COMMA_HINT in description(kelmora, "EditSaeureVorhanden")
    assert kelmora.text("StatusBar").startswith("Gemessene Saeure g/l:")
    assert kelmora.text("EditSauereDifferenz") == "0"

    kelmora.type_into("EditSaeureVorhanden", "6.5")
    kelmora.click("btSaeureWenigerBerechnen")
    wait_for(lambda: kelmora.text("EditSauereDifferenz") == "1.5", message="the difference")
    assert not invalid(kelmora, "EditSaeureVorhanden")
    assert kelmora.text("StatusBar") == VERSION


def test_a_result_too_large_is_told(kelmora):
    started(kelmora)
    calculate_acid(kelmora, "1e300", "0", "1e10")
    wait_for(lambda: "zu groß" in kelmora.text("StatusBar"), message="the overflow told")
    assert not any(invalid(kelmora, name) for name in ACID_INPUTS)


# --- yeast profiles -------------------------------------------------------------------------

def test_a_profile_with_a_bad_line_2_is_told_and_changes_nothing(kelmora, tmp_path):
    started(kelmora)
    path = write(tmp_path, "kaputt.yea", "Kaputthefe\n12,5\n14\nText\n")
    load(kelmora, path)
    settled(kelmora)
    wait_for(lambda: "kaputt.yea" in kelmora.text("StatusBar"), message="the failure told")
    assert "Zeile 2 ist keine Zahl" in kelmora.text("StatusBar")
    # Longer than the bar: its tooltip shows it whole.
    assert description(kelmora, "StatusBar") == kelmora.text("StatusBar")
    assert kelmora.text("LabelHefe") == "Hefestamm"
    assert kelmora.text("AlkTolMinEdit") == "0"


def test_a_fifo_is_refused_without_hanging(kelmora, tmp_path):
    started(kelmora)
    fifo = os.path.join(tmp_path, "rohr.yea")
    os.mkfifo(fifo)
    load(kelmora, fifo)
    settled(kelmora)
    wait_for(lambda: "rohr.yea" in kelmora.text("StatusBar"), message="the refusal told")
    assert "keine Datei" in kelmora.text("StatusBar")
    assert kelmora.text("LabelHefe") == "Hefestamm"


def test_a_long_strain_name_uses_the_whole_row(kelmora, tmp_path):
    started(kelmora)
    load(kelmora, write(tmp_path, "steinberg.yea", "Reinzuchthefe Steinberg\n10\n12\n"))
    wait_for(lambda: kelmora.text("LabelHefe") == "Reinzuchthefe Steinberg",
             message="the name shown")
    x, _, width, _ = kelmora.extents("LabelHefe")
    _, _, descr_width, _ = extents(kelmora.find("HefenDescr").parent)
    assert width == descr_width
    assert description(kelmora, "LabelHefe") == "Reinzuchthefe Steinberg"


def test_copying_a_description_with_a_long_word_gives_the_files_text(kelmora, tmp_path):
    started(kelmora)
    word = "Gaerung" * 60
    load(kelmora, write(tmp_path, "lang.yea", f"Lang\n10\n12\nSehr {word} lang.\n"))
    shown = f"Sehr {word} lang."
    wait_for(lambda: kelmora.text("HefenDescr") == shown, message="the description")
    kelmora.click("HefenDescr")
    press("ctrl+a", "ctrl+c")
    kelmora.click("RestsuesseEdit")
    press("ctrl+a", "ctrl+v")
    wait_for(lambda: kelmora.text("RestsuesseEdit") == shown, message="the copy pasted whole")


# --- the error report -----------------------------------------------------------------------

def test_a_report_for_a_very_long_text_fits_the_screen(kelmora, start_kelmora):
    started(kelmora)
    long_text = "x" * 300 + " " + "Wort " * 4000
    kelmora.set_text("MostgewichtEdit", long_text)
    kelmora.click("btOechsle")
    report = kelmora.error_report()
    assert report.message == f'"{long_text}" is an invalid float.'
    x, y, w, h = report.extents()
    assert x >= 0 and y >= 0 and x + w <= 1280 and y + h <= 1024
    for caption in ("OK", "Cancel"):
        bx, by, bw, bh = extents(report.button(caption))
        assert bx >= 0 and by >= 0 and bx + bw <= 1280 and by + bh <= 1024
    report.press("Return")
    report.wait_closed()
    settled(kelmora)
    assert kelmora.text("MostgewichtEdit") == long_text
    assert kelmora.running()
