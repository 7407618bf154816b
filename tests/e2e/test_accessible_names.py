"""What a screen reader says for each result field: its row and, on the first page, its
column; on the acid page its caption. The fields keep their declared names as ids."""

from kelmora_driver import RESULT_FIELDS
from test_enrichment import started

MIN, MAX = ", minimale Toleranz", ", maximale Toleranz"
# Row by row: the minimum column's field, the maximum column's field, the row.
ROWS = [
    ("EditMinOe", "EditMaxOe", "erf. Oechsle"),
    ("EditZuckermingl", "EditZuckermaxgl", "Zucker g/l erforderlich"),
    ("EditTatZuckerglMin", "EditTatZuckerglMax", "Zucker g/l im Most"),
    ("Editzuckermindiff", "Editzuckermaxdiff", "Differenz"),
    ("EditAufzuckerMin", "EditAufzuckerMax", "Zucker zugeben g"),
    ("EditRestsuesseMengeMin", "EditRestsuesseMengeMax", "Zucker gr"),
    ("EditRestsuesseCyclamatMengeMin", "EditRestsuesseCyclamatMengeMax", "Cyclamat gr"),
    ("EditRestsuesseAspartamMengeMin", "EditRestsuesseAspartamMengeMax", "Aspartam gr"),
    ("EditRestsuesseSaccharinMengeMin", "EditRestsuesseSaccharinMengeMax", "Saccharin gr"),
]
FIRST_PAGE = {field: row + column for low, high, row in ROWS
              for field, column in ((low, MIN), (high, MAX))}

ACID_PAGE = {
    "EditSauereDifferenz": "Differenz g/l",
    "EditSauereDiffIns": "Differenz bez. auf Menge g",
    "EditMilchSaeure80": "Milchsaeure 80%",
    "EditZitSaeure": "Zitronen-/Apfelsäure, Verwendung Milch-/Zitronensäure",
    "EditAndereSaeure": "Zitronen-/Apfelsäure, Verwendung ohne Milchsaeure",
    "EditCalziumcarbonat": "Calziumcarbonat g",
}


def test_every_result_field_is_named_by_row_and_column(kelmora):
    assert set(FIRST_PAGE) == set(RESULT_FIELDS)
    started(kelmora)
    named = {field: kelmora.find(field).name for field in FIRST_PAGE}
    assert named == FIRST_PAGE
    assert {field: kelmora.find(field).get_accessible_id() for field in FIRST_PAGE} == {
        field: field for field in FIRST_PAGE}


def test_the_acid_pages_result_fields_are_named_by_their_captions(kelmora):
    started(kelmora)
    kelmora.select_tab("Säuregehalt")
    assert {field: kelmora.find(field).name for field in ACID_PAGE} == ACID_PAGE
    assert {field: kelmora.find(field).get_accessible_id() for field in ACID_PAGE} == {
        field: field for field in ACID_PAGE}

