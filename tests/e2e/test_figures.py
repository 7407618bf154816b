"""Figures as a person reads them. After a calculation, and again once the user has been in a
field and left it, every field shows the start of its figure. A figure too long for its field
is shown smaller or shortened with "…", never as a fragment that reads as another number;
the field's text stays the whole figure, which is also its tooltip and what is copied. A
message in the status bar never stands as if it were about another page than its own."""

import os
import shutil

import pytest

from kelmora_driver import RESULT_FIELDS, press, screenshot, wait_for
from test_acid import INPUTS as ACID_INPUTS
from test_acid import RESULTS as ACID_RESULTS
from test_enrichment import started
from test_habits import description, invalid, settled
from test_yeast import load, write

# KELMORA_SHOTS names a folder that keeps a screenshot of each state the tests check.
SHOTS = os.environ.get("KELMORA_SHOTS")


def keep(shot, name):
    if SHOTS:
        os.makedirs(SHOTS, exist_ok=True)
        shutil.copy(shot.path, os.path.join(SHOTS, f"{name}.png"))


def looks(kelmora, *names):
    """What the fields look like on the screen: their pixels, one screenshot for all."""
    shot = screenshot()
    return {name: shot.region(*kelmora.extents(name)) for name in names}, shot


def wait_looks_as(kelmora, expected, what):
    """Waits until the fields look exactly as before (a redraw may still be on its way)."""
    names = list(expected)
    wait_for(lambda: looks(kelmora, *names)[0] == expected, message=what)


def calculate_page(kelmora, inputs, field, expected):
    for name, text in inputs.items():
        kelmora.set_text(name, text)
    kelmora.click("btBerechnen")
    wait_for(lambda: kelmora.text(field) == expected, message=f"{field} = {expected}")


# A batch of 1000 l: the 64-px result fields get figures of ten characters and more.
BATCH = {"AlkTolMinEdit": "14", "AlkTolMaxEdit": "18", "MostgewichtEdit": "50",
         "MengeEdit": "1000", "RestsuesseEdit": "20"}
BATCH_SUGAR_MIN = "154,348.05"


def test_a_field_left_after_end_shows_the_start_of_its_figure_again(kelmora):
    started(kelmora)
    calculate_page(kelmora, BATCH, "EditAufzuckerMin", BATCH_SUGAR_MIN)
    settled(kelmora)
    before, shot = looks(kelmora, "EditAufzuckerMin")
    keep(shot, "batch_1000l")

    kelmora.click("EditAufzuckerMin")
    wait_for(lambda: kelmora.is_focused("EditAufzuckerMin"), message="the field focused")
    press("End")
    kelmora.click("RestsuesseEdit")
    wait_for(lambda: not kelmora.is_focused("EditAufzuckerMin"), message="the field left")
    wait_looks_as(kelmora, before, "the field to show its start again")

    # The same calculation again writes the same text: still the start.
    kelmora.click("EditAufzuckerMin")
    press("End")
    kelmora.click("btBerechnen")
    wait_looks_as(kelmora, before, "the recalculated field to show its start")
    assert kelmora.text("EditAufzuckerMin") == BATCH_SUGAR_MIN


def test_a_1000_litre_batch_shows_every_figure_fitted_and_whole_in_its_tooltip(kelmora):
    started(kelmora)
    calculate_page(kelmora, BATCH, "EditAufzuckerMin", BATCH_SUGAR_MIN)
    settled(kelmora)
    texts = {name: kelmora.text(name) for name in RESULT_FIELDS}
    assert texts["EditAufzuckerMin"] == BATCH_SUGAR_MIN
    # Figures of ten characters and more do not fit 64 px at the window's type size.
    long_ones = [name for name, text in texts.items() if len(text) >= 10]
    assert "EditAufzuckerMin" in long_ones
    for name in long_ones:
        assert description(kelmora, name) == texts[name], name
    for name in RESULT_FIELDS:
        if len(texts[name]) <= 6:
            assert description(kelmora, name) in ("", None), name

    # Tab through every field of the page: each shows as it did before.
    before, _ = looks(kelmora, *RESULT_FIELDS)
    kelmora.focus("btHefeLaden")
    for _ in range(30):
        press("Tab")
    kelmora.click("LabelHefe")
    kelmora.focus("btBerechnen")
    wait_looks_as(kelmora, before, "every field to show its start again")
    assert {name: kelmora.text(name) for name in RESULT_FIELDS} == texts


def test_a_tolerance_of_four_digits_is_shown_whole(kelmora, tmp_path):
    started(kelmora)
    load(kelmora, write(tmp_path, "fein.yea", "Feinhefe\n13.75\n15.25\n"))
    settled(kelmora)
    wait_for(lambda: kelmora.text("AlkTolMinEdit") == "13.75", message="the tolerance loaded")
    # At the window's type size "13.75" is wider than the 32-px field: it is shown smaller,
    # whole, and its tooltip says it too.
    assert description(kelmora, "AlkTolMinEdit") == "13.75"
    assert description(kelmora, "AlkTolMaxEdit") == "15.25"
    keep(screenshot(), "tolerances_13_75")


def raise_acid(kelmora, inputs):
    """Raises the acid on the acid page and waits for the lactic acid to be written."""
    kelmora.select_tab("Säuregehalt")
    for name, text in zip(ACID_INPUTS, inputs):
        kelmora.set_text(name, text)
    kelmora.click("btSaeureWenigerBerechnen")
    wait_for(lambda: kelmora.text("EditMilchSaeure80") != "0", message="the acid raised")


# Wanted = measured + 2.8 g/l: the citric acid beside the lactic acid is practically zero.
@pytest.mark.parametrize("measured,wanted", [("5.1", "7.9"), ("6.0", "8.8")])
def test_a_practically_zero_citric_acid_is_never_read_as_1_8_grams(kelmora, measured, wanted):
    started(kelmora)
    raise_acid(kelmora, ("25", measured, wanted))
    settled(kelmora)
    citric = kelmora.text("EditZitSaeure")
    assert "E-" in citric, citric
    assert description(kelmora, "EditZitSaeure") == citric
    before, shot = looks(kelmora, *ACID_RESULTS)
    keep(shot, f"acid_{measured}_{wanted}")

    # Tab through the page and out again: every field shows as before.
    kelmora.focus("EditSaeureAnsatzMenge")
    for _ in range(len(ACID_INPUTS) + len(ACID_RESULTS)):
        press("Tab")
    wait_for(lambda: kelmora.is_focused("btSaeureWenigerBerechnen"), message="Tab to the button")
    wait_looks_as(kelmora, before, "every acid field to show its start again")

    # Copying the field copies the whole figure, selected by Tab or not selected at all.
    kelmora.focus("EditMilchSaeure80")
    press("Tab", "ctrl+c")
    kelmora.click("EditSaeureGewuenscht")
    press("ctrl+a", "ctrl+v")
    wait_for(lambda: kelmora.text("EditSaeureGewuenscht") == citric, message="the copy pasted")
    kelmora.click("EditZitSaeure")
    press("Home", "ctrl+c")
    kelmora.click("EditSaeureVorhanden")
    press("ctrl+a", "ctrl+v")
    wait_for(lambda: kelmora.text("EditSaeureVorhanden") == citric, message="the copy pasted")
    assert kelmora.text("EditZitSaeure") == citric


# --- messages -----------------------------------------------------------------------------

FIRST_PAGE = "Hefestamm & Anreicherung"


def test_a_message_names_its_page_while_another_page_is_in_view(kelmora, tmp_path):
    started(kelmora)
    kelmora.type_into("MengeEdit", "12,5")
    kelmora.click("btBerechnen")
    wait_for(lambda: invalid(kelmora, "MengeEdit"), message="the volume marked")
    assert kelmora.text("StatusBar").startswith("Ansatzmenge in l:")

    # A profile that fails later is the newest news, though the calculation after the load
    # finds the volume unreadable again.
    load(kelmora, write(tmp_path, "kaputt.yea", "Kaputthefe\n12,5\n14\n"))
    settled(kelmora)
    failure = "Hefestamm \u201ekaputt.yea\u201c nicht geladen: Zeile 2 ist keine Zahl."
    wait_for(lambda: kelmora.text("StatusBar") == failure, message="the failed load told")
    assert invalid(kelmora, "MengeEdit")

    # On the acid page the message names the page it is about, also after a calculation
    # there that went well.
    on_other_page = f"Seite \u201e{FIRST_PAGE}\u201c \u2013 {failure}"
    kelmora.select_tab("Säuregehalt")
    wait_for(lambda: kelmora.text("StatusBar") == on_other_page, message="the page named")
    raise_acid(kelmora, ("10", "6", "8"))
    assert kelmora.text("StatusBar") == on_other_page
    keep(screenshot(), "message_on_acid_page")

    kelmora.select_tab(FIRST_PAGE)
    wait_for(lambda: kelmora.text("StatusBar") == failure, message="the page in view again")


def test_a_profile_number_beyond_every_exponent_is_told_as_too_large(kelmora, tmp_path):
    started(kelmora)
    load(kelmora, write(tmp_path, "riesig.yea", "Riesenhefe\n1e5000\n14\n"))
    settled(kelmora)
    wait_for(lambda: "riesig.yea" in kelmora.text("StatusBar"), message="the failure told")
    assert kelmora.text("StatusBar") == (
        "Hefestamm \u201eriesig.yea\u201c nicht geladen: die Zahl in Zeile 2 ist zu gro\u00df.")
