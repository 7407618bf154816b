"""The enrichment page as a person uses it: the Brix field refreshed whenever the main window
becomes active, "Berechnen", the two "setzen" buttons, and an unreadable Oechsle field."""

import pyatspi

from kelmora_driver import (ABOUT_WINDOW, MAIN_WINDOW, RESULT_FIELDS, VERSION, has_state,
                            screenshot, wait_for, xdotool)

BRIX_OF_50 = "12.102016607354686"

RESULTS = RESULT_FIELDS
COLOURABLE = ["Editzuckermindiff", "Editzuckermaxdiff", "EditAufzuckerMin", "EditAufzuckerMax"]

# "Berechnen" with the start texts: a must weight of 0 still has sugar, so both differences
# are negative.
START_RESULTS = dict(zip(RESULTS, [
    "0.00", "0.00", "11.24", "11.24", "127.24", "127.24", "-116.01", "-116.01",
    "-1,160.08", "-1,160.08", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00",
]))


def results(kelmora):
    return {name: kelmora.text(name) for name in RESULTS}


def started(kelmora):
    """Waits for the first activation to have filled the status bar and the Brix field."""
    wait_for(lambda: kelmora.text("StatusBar") == VERSION, message="the version in the status bar")
    wait_for(lambda: kelmora.text("BrixEdit") == BRIX_OF_50, message="the Brix of Oechsle 50")


def red_pixels(shot, box):
    """Pixels of the box drawn in (nearly) pure red: the glyphs of red text."""
    return sum(count for (r, g, b), count in shot.colours(*box).items()
               if r >= 200 and g <= 60 and b <= 60)


def dark_pixels(shot, box):
    return sum(count for (r, g, b), count in shot.colours(*box).items()
               if r <= 90 and g <= 90 and b <= 90)


def test_first_activation_fills_brix_and_status_bar(kelmora):
    started(kelmora)
    assert kelmora.text("MostgewichtEdit") == "50"
    # The activation does not calculate the page.
    assert set(results(kelmora).values()) == {"0"}


def test_berechnen_in_the_start_state(kelmora):
    started(kelmora)
    kelmora.click("btBerechnen")
    wait_for(lambda: kelmora.text("EditAufzuckerMax") == "-1,160.08", message="the results")
    assert results(kelmora) == START_RESULTS
    assert kelmora.no_error_report()

    # The four fields of the negative differences are drawn in red (the theme fades the
    # colour in), the others in the ordinary dark text colour.
    boxes = {name: kelmora.extents(name) for name in RESULTS}

    def all_red():
        shot = screenshot()
        return shot if all(red_pixels(shot, boxes[name]) > 10 for name in COLOURABLE) else None

    shot = wait_for(all_red, message="the negative results in red")
    for name in RESULTS:
        if name in COLOURABLE:
            assert dark_pixels(shot, boxes[name]) == 0, name
        else:
            assert red_pixels(shot, boxes[name]) == 0, name
            assert dark_pixels(shot, boxes[name]) > 10, name


def test_brix_setzen_sets_oechsle_and_calculates(kelmora):
    started(kelmora)
    kelmora.type_into("BrixEdit", "20")
    kelmora.click("btBrix")
    wait_for(lambda: kelmora.text("MostgewichtEdit") == "85.953199999999995",
             message="the Oechsle value of Brix 20")
    wait_for(lambda: kelmora.text("EditTatZuckerglMin") == "217.00", message="the page calculated")
    assert kelmora.text("BrixEdit") == "20"
    assert kelmora.text("Editzuckermindiff") == "-205.76"
    assert kelmora.no_error_report()


def test_oechsle_setzen_sets_brix_and_calculates(kelmora):
    started(kelmora)
    kelmora.type_into("AlkTolMinEdit", "12")
    kelmora.type_into("AlkTolMaxEdit", "14")
    kelmora.type_into("MengeEdit", "25")
    kelmora.type_into("RestsuesseEdit", "10")
    kelmora.type_into("MostgewichtEdit", "70")
    kelmora.click("btOechsle")
    wait_for(lambda: kelmora.text("BrixEdit") == "16.495496682922543",
             message="the Brix value of Oechsle 70")
    wait_for(lambda: kelmora.text("EditAufzuckerMax") == "2,626.84", message="the page calculated")
    assert results(kelmora) == dict(zip(RESULTS, [
        "94.80", "110.60", "239.90", "281.59", "176.52", "176.52", "63.38", "105.07",
        "1,584.48", "2,626.84", "250.00", "250.00", "6.25", "6.25", "1.39", "1.39", "0.59", "0.59",
    ]))
    assert kelmora.text("MostgewichtEdit") == "70"


def main_active(kelmora):
    return has_state(kelmora.window(MAIN_WINDOW), pyatspi.STATE_ACTIVE)


def test_unreadable_oechsle_is_reported_once(kelmora):
    started(kelmora)
    kelmora.type_into("MostgewichtEdit", "abc")
    kelmora.click("btOechsle")

    report = kelmora.error_report()
    assert report.message == '"abc" is an invalid float.'
    assert report.buttons() == ["OK", "Cancel"]
    report.click("OK")
    report.wait_closed()

    # Closing the report activates the main window again, with the field still unreadable:
    # that activation must not bring the report back; it marks the field instead.
    wait_for(lambda: main_active(kelmora), message="the main window active again")
    wait_for(lambda: kelmora.text("StatusBar").startswith("Oechsle: „abc“ ist keine Zahl"),
             message="the field named in the status bar")
    assert kelmora.no_error_report()
    assert kelmora.text("BrixEdit") == BRIX_OF_50
    assert kelmora.text("MostgewichtEdit") == "abc"
    assert set(results(kelmora).values()) == {"0"}, "the page was calculated"

    # Typing needs the main window to have the keyboard, which a modal report would take.
    kelmora.type_into("MostgewichtEdit", "70")
    assert kelmora.no_error_report()
    kelmora.click("btOechsle")
    wait_for(lambda: kelmora.text("BrixEdit") == "16.495496682922543",
             message="the Brix value of Oechsle 70")
    wait_for(lambda: kelmora.text("EditTatZuckerglMin") == "176.52", message="the page calculated")
    assert kelmora.no_error_report()
    assert kelmora.running()
    assert kelmora.text("StatusBar") == VERSION


def leave_via_about(kelmora, start_kelmora):
    kelmora.click("MenuItem2")
    kelmora.wait_window(ABOUT_WINDOW)
    wait_for(lambda: not main_active(kelmora), message="the About window to take the focus")
    kelmora.click("OkButton", window=ABOUT_WINDOW)
    kelmora.wait_window_gone(ABOUT_WINDOW)


def leave_via_other_program(kelmora, start_kelmora):
    other = start_kelmora()
    wait_for(lambda: not main_active(kelmora), message="another program to take the focus")
    xdotool("windowactivate", "--sync", str(kelmora.wait_x_window("Kelmora")))
    other.stop()


def test_typed_brix_and_unreadable_oechsle_when_coming_back(kelmora, start_kelmora):
    """A typed Brix is not refreshed, so the empty Oechsle field is not read: nothing is
    reported or marked. (The returns themselves: test_returns.py.)"""
    started(kelmora)
    kelmora.type_into("MostgewichtEdit", "")
    kelmora.type_into("BrixEdit", "7")
    leave_via_about(kelmora, start_kelmora)

    wait_for(lambda: main_active(kelmora), message="the main window active again")
    kelmora.click("LabelBrix")
    assert kelmora.no_error_report()
    assert kelmora.text("BrixEdit") == "7"
    assert kelmora.text("StatusBar") == VERSION
    kelmora.type_into("MostgewichtEdit", "0")
    assert kelmora.no_error_report()
