"""The default error report, reached through "setzen" under the Oechsle field: with an
unreadable Oechsle field the conversion the user asked for reports its error. (Coming back to
the window never reports: see test_returns.py.)"""

import os
import shutil

import pytest

from kelmora_driver import MAIN_WINDOW, VERSION, extents, wait_for

FIELDS = [
    "AlkTolMinEdit", "AlkTolMaxEdit", "EditZuckermingl", "EditZuckermaxgl", "BrixEdit",
    "MostgewichtEdit", "EditTatZuckerglMin", "EditTatZuckerglMax", "MengeEdit",
    "Editzuckermindiff", "Editzuckermaxdiff", "EditAufzuckerMin", "EditAufzuckerMax",
    "RestsuesseEdit", "EditRestsuesseMengeMin", "EditRestsuesseMengeMax",
    "EditRestsuesseCyclamatMengeMin", "EditRestsuesseCyclamatMengeMax",
    "EditRestsuesseAspartamMengeMin", "EditRestsuesseAspartamMengeMax",
    "EditRestsuesseSaccharinMengeMin", "EditRestsuesseSaccharinMengeMax", "HefenDescr",
    "EditMinOe", "EditMaxOe", "LabelHefe",
    "EditSaeureAnsatzMenge", "EditSaeureVorhanden", "EditSaeureGewuenscht",
    "EditSauereDifferenz", "EditSauereDiffIns", "EditMilchSaeure80", "EditZitSaeure",
    "EditAndereSaeure", "EditCalziumcarbonat",
]


def everything(kelmora):
    return {name: kelmora.text(name, window=MAIN_WINDOW) for name in FIELDS}


def report_after_setzen(kelmora):
    """Types an unreadable must weight and presses "setzen" below it; returns the report and
    the fields as they were before the report."""
    wait_for(lambda: kelmora.text("StatusBar") == VERSION,
             message="the first activation")
    kelmora.type_into("MostgewichtEdit", "abc")
    before = everything(kelmora)
    kelmora.click("btOechsle")
    return kelmora.error_report(), before


def test_report_shows_title_message_and_buttons(kelmora):
    report, _ = report_after_setzen(kelmora)
    assert report.title == os.path.splitext(os.path.basename(kelmora.binary))[0]
    assert report.message == '"abc" is an invalid float.'
    assert report.buttons() == ["OK", "Cancel"]
    assert report.is_focused_window()
    # Centred on the main window, not on the screen (whose centre lies 270 px away); the
    # window manager's title bars shift the two centres a little against each other.
    x, y, w, h = report.extents()
    mx, my, mw, mh = extents(kelmora.window(MAIN_WINDOW))
    assert abs(x + w / 2 - (mx + mw / 2)) <= 32 and abs(y + h / 2 - (my + mh / 2)) <= 32


def test_report_title_is_the_program_file_name_without_extension(start_kelmora, tmp_path):
    copy = tmp_path / "bin" / "Weinrechner.x86"
    copy.parent.mkdir()
    shutil.copy(os.environ["KELMORA_BIN"], copy)
    report, _ = report_after_setzen(start_kelmora(binary=str(copy)))
    assert report.title == "Weinrechner"


@pytest.mark.parametrize("choose", [("click", "OK"), ("key", "Return"), ("key", "alt+o")],
                         ids=["click-OK", "Enter", "access-key-O"])
def test_ok_goes_on_with_every_field_as_it_was(kelmora, choose):
    report, before = report_after_setzen(kelmora)
    kind, what = choose
    if kind == "click":
        report.click(what)
    else:
        report.press(what)
    report.wait_closed()
    # The main window takes input again (no report is open); this also handles the
    # activation that closing the report brings, which must not report once more.
    kelmora.click("MengeEdit")
    wait_for(lambda: kelmora.is_focused("MengeEdit"), message="MengeEdit focused")
    assert kelmora.running()
    assert kelmora.no_error_report()
    assert everything(kelmora) == before
    assert before["MostgewichtEdit"] == "abc" and before["BrixEdit"] == "12.102016607354686"
    # Back in the window, the field that could not be read is named in the status bar.
    assert kelmora.text("StatusBar").startswith("Oechsle: „abc“ ist keine Zahl")


@pytest.mark.parametrize("choose", [("click", "Cancel"), ("key", "Escape")],
                         ids=["click-Cancel", "Escape"])
def test_cancel_ends_the_program_with_status_0(kelmora, choose):
    report, _ = report_after_setzen(kelmora)
    kind, what = choose
    if kind == "click":
        report.click(what)
    else:
        report.press(what)
    assert kelmora.wait_exit() == 0
    assert kelmora.x_windows("Kelmora") == [] and kelmora.x_windows("Info") == []
