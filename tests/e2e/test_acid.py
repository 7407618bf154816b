"""The acid page as a person uses it: switch to "Säuregehalt", type volume, measured and
wanted acid, press "Berechnen" and read the six result fields."""

import pytest

from kelmora_driver import VERSION, wait_for


INPUTS = ["EditSaeureAnsatzMenge", "EditSaeureVorhanden", "EditSaeureGewuenscht"]
# Difference, difference for the batch, lactic acid, citric/malic acid of the mixture,
# citric/malic acid alone, calcium carbonate.
RESULTS = ["EditSauereDifferenz", "EditSauereDiffIns", "EditMilchSaeure80", "EditZitSaeure",
           "EditAndereSaeure", "EditCalziumcarbonat"]

RAISE = ("10", "6", "8")
RAISE_SHOWN = ["2", "20", "25", "0", "20", "0"]


@pytest.fixture
def acid(kelmora):
    wait_for(lambda: kelmora.text("StatusBar") == VERSION, message="the first activation")
    kelmora.select_tab("Säuregehalt")
    return kelmora


def shown(kelmora):
    return [kelmora.text(name) for name in RESULTS]


def calculate(kelmora, inputs, expected):
    """Types volume, measured and wanted acid, presses "Berechnen" and waits until the six
    result fields read as expected (a wrong result fails here, naming what was shown)."""
    for name, text in zip(INPUTS, inputs):
        kelmora.type_into(name, text)
    kelmora.click("btSaeureWenigerBerechnen")
    try:
        wait_for(lambda: shown(kelmora) == expected, message=f"{expected} after {inputs}")
    except AssertionError as error:
        raise AssertionError(f"{error}; shown: {shown(kelmora)}") from None


# Each press after the raise changes what is shown, so the wait sees the press land. A raise
# and a lowering write both differences, with their sign; an equal result leaves them.
SEQUENCES = {
    "raise": [(RAISE, RAISE_SHOWN)],
    "raise_above_threshold": [(("25", "5", "9"), ["4", "100", "87.5", "30", "100", "0"])],
    "lower": [(RAISE, RAISE_SHOWN), (("10", "9", "7"), ["-2", "-20", "0", "0", "0", "13.4"])],
    # Raised from 5 to 7 g/l, then lowered from 7 to 6: no difference of the raise stays.
    "lower_after_raise": [(("10", "5", "7"), ["2", "20", "25", "0", "20", "0"]),
                          (("10", "7", "6"), ["-1", "-10", "0", "0", "0",
                                              "6.7000000000000002"])],
    "equal": [(RAISE, RAISE_SHOWN), (("10", "7", "7"), ["2", "20", "0", "0", "0", "0"])],
    # An unreadable input after a complete press: no message, and no amount from the
    # earlier press shown again; the amounts keep the "0" they were reset to.
    "unreadable_after_raise": [(RAISE, RAISE_SHOWN),
                               (("", "6", "8"), ["2", "20", "0", "0", "0", "0"])],
    "unreadable_after_lower": [(("15", "11.5", "7"), ["-4.5", "-67.5", "0", "0", "0",
                                                      "45.225000000000001"]),
                               (("15", "11.5", "7 g"), ["-4.5", "-67.5", "0", "0", "0", "0"])],
}


@pytest.mark.parametrize("presses", SEQUENCES.values(), ids=SEQUENCES.keys())
def test_berechnen(acid, presses):
    for inputs, expected in presses:
        calculate(acid, inputs, expected)
    assert acid.no_error_report()
    assert [acid.text(name) for name in INPUTS] == list(presses[-1][0])


def test_overflow_is_reported_and_ok_goes_on(acid):
    calculate(acid, RAISE, RAISE_SHOWN)
    # Volume times difference times 0.67 is beyond any double.
    for name, text in zip(INPUTS, ("1e300", "1e10", "0")):
        acid.type_into(name, text)
    acid.click("btSaeureWenigerBerechnen")
    report = acid.error_report()
    assert report.message == "Floating point overflow."
    assert report.buttons() == ["OK", "Cancel"]
    # The press reset the amounts before it failed; no infinity is shown anywhere.
    assert shown(acid) == ["2", "20", "0", "0", "0", "0"]
    report.click("OK")
    report.wait_closed()
    assert acid.running()
    assert shown(acid) == ["2", "20", "0", "0", "0", "0"]
    # The page calculates as before.
    calculate(acid, ("15", "11.5", "7"), ["-4.5", "-67.5", "0", "0", "0", "45.225000000000001"])
    assert acid.no_error_report()
