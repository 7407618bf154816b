"""The Tab key walks each page's widgets in their declared order."""

import pytest

from kelmora_driver import press, wait_for

PAGE1_ORDER = [
    "btHefeLaden", "btBerechnen", "AlkTolMinEdit", "AlkTolMaxEdit", "EditZuckermingl",
    "EditZuckermaxgl", "BrixEdit", "MostgewichtEdit", "EditTatZuckerglMin", "EditTatZuckerglMax",
    "btBrix", "btOechsle", "MengeEdit", "Editzuckermindiff", "Editzuckermaxdiff",
    "EditAufzuckerMin", "EditAufzuckerMax", "RestsuesseEdit", "EditRestsuesseMengeMin",
    "EditRestsuesseMengeMax", "EditRestsuesseCyclamatMengeMin", "EditRestsuesseCyclamatMengeMax",
    "EditRestsuesseAspartamMengeMin", "EditRestsuesseAspartamMengeMax",
    "EditRestsuesseSaccharinMengeMin", "EditRestsuesseSaccharinMengeMax", "HefenDescr",
    "EditMinOe", "EditMaxOe",
]

PAGE2_ORDER = [
    "EditSaeureAnsatzMenge", "EditSaeureVorhanden", "EditSaeureGewuenscht", "EditSauereDifferenz",
    "EditSauereDiffIns", "EditMilchSaeure80", "EditZitSaeure", "EditAndereSaeure",
    "EditCalziumcarbonat", "btSaeureWenigerBerechnen",
]


def walk_with_tab(kelmora, count):
    """Presses Tab count times and returns the widget focused after each press."""
    visited = []
    for _ in range(count):
        before = kelmora.focused()
        press("Tab")
        visited.append(wait_for(lambda: (lambda now: now if now != before else None)(
            kelmora.focused()), message=f"the focus to leave {before}"))
    return visited


@pytest.mark.parametrize("tab,order", [("Hefestamm & Anreicherung", PAGE1_ORDER),
                                       ("Säuregehalt", PAGE2_ORDER)], ids=["page1", "page2"])
def test_tab_visits_the_declared_order(kelmora, tab, order):
    if tab == "Säuregehalt":
        kelmora.select_tab(tab)
        # A person starts by clicking into the first field.
        kelmora.click(order[0])
        wait_for(lambda: kelmora.focused() == [order[0]], message=f"{order[0]} focused")
    else:
        # Clicking the picture button would open the file dialog: give it the focus directly.
        kelmora.focus(order[0])
        assert kelmora.focused() == [order[0]]
    visited = walk_with_tab(kelmora, len(order) - 1)
    assert [focused for focused in visited] == [[name] for name in order[1:]]
