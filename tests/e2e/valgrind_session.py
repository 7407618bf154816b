"""One whole session as a person would have it, meant to run with the program under valgrind
(scripts/valgrind_session.sh): every button of both pages, a yeast profile, the About window
and "Beenden". Not collected with the other tests: its name does not start with test_."""

import os

from kelmora_driver import wait_for
from test_yeast import EXAMPLES, load, started


def test_whole_session(kelmora):
    started(kelmora)

    # First page: the two "setzen" buttons, "Berechnen", then a yeast profile.
    kelmora.type_into("BrixEdit", "20")
    kelmora.click("btBrix")
    wait_for(lambda: kelmora.text("MostgewichtEdit") == "85.953199999999995",
             message="Oechsle from Brix")
    kelmora.type_into("MostgewichtEdit", "70")
    kelmora.click("btOechsle")
    wait_for(lambda: kelmora.text("BrixEdit") == "16.495496682922543", message="Brix from Oechsle")
    kelmora.type_into("MengeEdit", "25")
    kelmora.type_into("RestsuesseEdit", "10")
    kelmora.click("btBerechnen")
    wait_for(lambda: kelmora.text("EditTatZuckerglMin") == "176.52", message="the calculation")
    load(kelmora, os.path.realpath(os.path.join(EXAMPLES, "reinzuchthefe_allgemein.yea")))
    wait_for(lambda: kelmora.text("EditMinOe") == "94.80", message="the profile's calculation")

    # An unreadable field: the error report, "OK".
    kelmora.type_into("MostgewichtEdit", "abc")
    kelmora.click("btOechsle")
    kelmora.error_report().click("OK")
    kelmora.type_into("MostgewichtEdit", "70")

    # Second page: a raise and a lowering.
    kelmora.select_tab("Säuregehalt")
    for measured, wanted, field, expected in [("6", "8", "EditMilchSaeure80", "25"),
                                              ("9", "7", "EditCalziumcarbonat", "13.4")]:
        kelmora.type_into("EditSaeureVorhanden", measured)
        kelmora.type_into("EditSaeureGewuenscht", wanted)
        kelmora.click("btSaeureWenigerBerechnen")
        wait_for(lambda: kelmora.text(field) == expected, message=f"{field} = {expected}")

    # The About window, then "Beenden".
    kelmora.click("MenuItem2")
    kelmora.wait_window("AboutBox")
    kelmora.click("OkButton", window="AboutBox")
    kelmora.wait_window_gone("AboutBox")
    kelmora.click("MenuItem1")
    assert kelmora.wait_exit() == 0
