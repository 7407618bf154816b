// "Der Alkohol nach der Tabelle" in the user guide, docs/anleitung.md: the alcohol a must gives
// by the Troost table against Kelmora's 7.9 °Oechsle per vol%, and the sugar each asks for a
// planned alcohol content. The table's figures must be quoted as the tests know them
// (guide_quoted.h); Kelmora's are computed with the program's calculations. The guide's way of
// deriving sugar from the alcohol column is done here step by step: the must brings the
// alcohol its row gives, the rest up to the yeast's tolerance is missing, and each missing
// vol% takes that row's sugar divided by its alcohol. A failure names the guide's line.
#include "guide_quoted.h"
#include "guide_support.h"

#include "core/anreicherung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <tuple>

using namespace kelmora;
using namespace kelmora::guide;

namespace {

const std::vector<std::string> kAlcohol = {"Oechsle", "Troost-Tabelle vol%",
                                           "Troost-Tabelle Zucker je vol% g/l", "Kelmora vol%"};
const std::vector<std::string> kByTable = {
    "Most °Oechsle",      "Hefe bis vol%", "fehlende vol% nach der Tabelle",
    "Troost-Tabelle g/l", "Kelmora g/l",   "Kelmora mehr"};

double number(const char* text) {
    return toDouble(numberIn(text).value());
}

const quoted::TroostRow* troostRow(const std::string& oechsle, int line) {
    for (const quoted::TroostRow& row : quoted::kTroost)
        if (oechsle == row.oechsle)
            return &row;
    ADD_FAILURE() << theGuide().where(line) << ": " << oechsle
                  << " °Oechsle is no row of the Troost table the tests know";
    return nullptr;
}

double sugarPerVol(const quoted::TroostRow& row) {
    return number(row.sugar) / number(row.alcohol);
}

// The must weight the table gives a vol%: straight between its neighbouring rows, and past
// its ends along the nearest two.
double troostOechsleFor(double vol) {
    const auto& rows = quoted::kTroost;
    std::size_t upper = 1;
    while (upper + 1 < std::size(rows) && number(rows[upper].alcohol) < vol)
        ++upper;
    const quoted::TroostRow &a = rows[upper - 1], &b = rows[upper];
    const double slope =
        (number(b.oechsle) - number(a.oechsle)) / (number(b.alcohol) - number(a.alcohol));
    return number(a.oechsle) + (vol - number(a.alcohol)) * slope;
}

// Kelmora's °Oechsle per vol%, as the first page forms "erf. Oechsle" for 1 vol%.
double kelmoraOechslePerVol() {
    Rechenstand stand;
    EXPECT_FALSE(Berechnen({"1", "1", "70", "1", "0"}, stand).halt);
    return stand.MinOechsle_0;
}

// Kelmora's °Oechsle per vol% as the guide's formula for "erf. Oechsle" writes it, which the
// prose must repeat digit for digit; a failure when the program asks another.
std::string kelmoraOechslePerVolText() {
    const auto formula = findOne(theGuide(), "erf. Oechsle = Alkoholtoleranz × #");
    if (!formula)
        return "(no formula)";
    EXPECT_EQ(numberAt(formula->numbers[0], formula->line), kelmoraOechslePerVol())
        << theGuide().where(formula->line) << ": the program asks another °Oechsle per vol%";
    return formula->numbers[0];
}

// One must and yeast: the sugar to add by the table and by Kelmora, for one litre.
struct Batch {
    double missing = 0, byTable = 0, kelmora = 0, perVol = 0;
    std::string shown; // the field "Differenz"
    double kelmoraOechsle = 0;
};

std::optional<Batch> batch(const std::string& oechsle, const std::string& vol, int line) {
    const quoted::TroostRow* row = troostRow(oechsle, line);
    const auto page = oneLitre(oechsle, vol, line);
    if (!row || !page)
        return std::nullopt;
    Batch b;
    b.missing = numberAt(vol, line) - number(row->alcohol);
    b.perVol = sugarPerVol(*row);
    b.byTable = b.missing * b.perVol;
    b.kelmora = page->stand.ZuckerMinDiff;
    b.shown = page->shown("Editzuckermindiff");
    b.kelmoraOechsle = page->stand.MinOechsle_0;
    return b;
}

TEST(GuideAlcohol, AlcoholColumnAgainstKelmora) {
    const Guide& guide = theGuide();
    const Table* table = tableWith(kAlcohol);
    ASSERT_TRUE(table);
    const double perVol = kelmoraOechslePerVol();
    const auto rule =
        findOne(guide, "Für 1 vol% Alkohol braucht die Hefe etwa # g Zucker je Liter");
    const auto each = findOne(guide, "In jeder Zeile sind das rund # g, so wie die Faustregel");
    const auto from = findOne(guide, "Ab # °Oechsle gibt ein Most nach der Tabelle mehr Alkohol, "
                                     "als Kelmora annimmt");
    ASSERT_TRUE(rule && each && from);
    expectSame(guide, each->line, "grams of the rule", each->numbers[0], rule->numbers[0]);
    ASSERT_FALSE(table->rows.empty());
    for (const Row& row : table->rows) {
        ASSERT_EQ(row.cells.size(), kAlcohol.size()) << guide.where(row.line);
        const quoted::TroostRow* troost = troostRow(row.cells[0], row.line);
        if (!troost)
            continue;
        expectSame(guide, row.line, "quoted from Troost", row.cells[1], troost->alcohol);
        const double grams = sugarPerVol(*troost);
        expectSame(guide, row.line, "sugar per vol%", row.cells[2],
                   roundedLike(grams, row.cells[2]));
        expectSame(guide, each->line, "sugar per vol% at " + row.cells[0] + " °Oechsle",
                   each->numbers[0], roundedLike(grams, each->numbers[0]));
        const double kelmora = numberAt(row.cells[0], row.line) / perVol;
        expectSame(guide, row.line, "Kelmora vol%", row.cells[3],
                   roundedLike(kelmora, row.cells[3]));
        const bool tableGivesMore = number(troost->alcohol) > kelmora;
        const bool saidMore =
            numberAt(row.cells[0], row.line) >= numberAt(from->numbers[0], from->line);
        if (tableGivesMore != saidMore)
            ADD_FAILURE() << guide.where(from->line) << ": at " << row.cells[0]
                          << " °Oechsle the table gives " << (tableGivesMore ? "more" : "less")
                          << " alcohol than Kelmora";
    }
}

// Typical musts: the table's sugar against the field "Differenz".
TEST(GuideAlcohol, SugarToAddAgainstTheTable) {
    const Guide& guide = theGuide();
    const Table* table = tableWith(kByTable);
    ASSERT_TRUE(table);
    ASSERT_FALSE(table->rows.empty());
    std::vector<double> more;
    std::map<double, std::map<double, double>> moreByYeast; // vol% -> °Oechsle -> percent
    for (const Row& row : table->rows) {
        ASSERT_EQ(row.cells.size(), kByTable.size()) << guide.where(row.line);
        const auto b = batch(row.cells[0], row.cells[1], row.line);
        if (!b)
            continue;
        expectSame(guide, row.line, "fehlende vol% nach der Tabelle", row.cells[2],
                   roundedLike(b->missing, row.cells[2]));
        expectSame(guide, row.line, "Troost-Tabelle g/l", row.cells[3],
                   roundedLike(b->byTable, row.cells[3]));
        expectSame(guide, row.line, "Kelmora g/l", row.cells[4], b->shown);
        more.push_back(percentAbove(b->kelmora, b->byTable));
        const std::string percent = row.cells[5].substr(0, row.cells[5].find(' '));
        expectSame(guide, row.line, "Kelmora mehr", row.cells[5],
                   roundedLike(more.back(), percent) + " %");
        moreByYeast[numberAt(row.cells[1], row.line)][numberAt(row.cells[0], row.line)] =
            more.back();
    }
    const auto said = findAll(guide, "verlangt Kelmora bei typischen Obstmosten # bis # % mehr "
                                     "Zucker als die Tabelle");
    EXPECT_FALSE(said.empty()) << "the guide no longer sums up the table";
    for (const Found& f : said)
        expectRange(f, more);
    if (const auto heavier = findOne(guide, "Je schwerer der Most, desto größer ist der Abstand")) {
        for (const auto& [vol, byMust] : moreByYeast) {
            double last = -HUGE_VAL;
            for (const auto& [oechsle, percent] : byMust) {
                if (percent <= last)
                    ADD_FAILURE() << guide.where(heavier->line) << ": for a yeast to " << vol
                                  << " vol% the distance shrinks at " << oechsle << " °Oechsle";
                last = percent;
            }
        }
    }
}

// The walk-through of the first page, done again by the table.
TEST(GuideAlcohol, WorkedExampleAgainstTheTable) {
    const Guide& guide = theGuide();
    const auto inputs = std::find_if(guide.tables.begin(), guide.tables.end(), [](const Table& t) {
        return t.header == std::vector<std::string>{"Eingabefeld", "Wert"};
    });
    ASSERT_NE(inputs, guide.tables.end()) << "the guide walks through no example";
    std::string profile;
    std::map<std::string, std::string> typed;
    for (const Row& row : inputs->rows) {
        ASSERT_EQ(row.cells.size(), 2u) << guide.where(row.line);
        if (row.cells[0] == kProfileInput)
            profile = row.cells[1];
        else if (kFirstPageInputs.contains(row.cells[0]))
            typed[kFirstPageInputs.at(row.cells[0])] = row.cells[1];
    }
    ASSERT_TRUE(typed.contains("MostgewichtEdit")) << guide.where(inputs->line);
    const std::string oechsle = typed["MostgewichtEdit"];
    const auto page = firstPage(profile, typed, inputs->line);
    ASSERT_TRUE(page);
    const quoted::TroostRow* troost = troostRow(oechsle, inputs->line);
    ASSERT_TRUE(troost);

    // Both columns of the page: the yeast's tolerance, and the sugar by the table.
    struct Column {
        std::string tolerance, shown;
        double kelmora, missing, byTable;
    };
    std::vector<Column> columns;
    const double perVol = sugarPerVol(*troost);
    for (const auto& [tolerance, field, kelmora] :
         {std::tuple{"AlkTolMinEdit", "Editzuckermindiff", page->stand.ZuckerMinDiff},
          std::tuple{"AlkTolMaxEdit", "Editzuckermaxdiff", page->stand.ZuckerMaxDiff}}) {
        const std::string vol = page->shown(tolerance);
        const double missing = numberAt(vol, inputs->line) - number(troost->alcohol);
        columns.push_back({vol, page->shown(field), kelmora, missing, missing * perVol});
    }
    std::vector<double> more;
    for (const Column& c : columns)
        more.push_back(percentAbove(c.kelmora, c.byTable));

    if (const auto said = findOne(guide, "In diesem Beispiel sind es # bis # % mehr"))
        expectRange(*said, more);

    const auto start = findOne(guide, "Unser Beispiel: # °Oechsle bringen # vol%. Je vol% sind "
                                      "das # / # = # g/l Zucker");
    ASSERT_TRUE(start);
    const auto& n = start->numbers;
    expectSame(guide, start->line, "the example's must", n[0], oechsle);
    expectSame(guide, start->line, "quoted from Troost", n[1], troost->alcohol);
    expectSame(guide, start->line, "quoted from Troost", n[2], troost->sugar);
    expectSame(guide, start->line, "quoted from Troost", n[3], troost->alcohol);
    expectSame(guide, start->line, "sugar per vol%", n[4], roundedLike(perVol, n[4]));

    const auto steps = findAll(guide, "Bis # vol% fehlen # vol%: # × # = # g/l");
    ASSERT_EQ(steps.size(), columns.size()) << "the guide should work out both columns";
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const auto& s = steps[i].numbers;
        const Column& c = columns[i];
        const int line = steps[i].line;
        expectSame(guide, line, "the yeast's tolerance", s[0], c.tolerance);
        expectSame(guide, line, "missing vol%", s[1], roundedLike(c.missing, s[1]));
        expectSame(guide, line, "missing vol%", s[2], s[1]);
        expectSame(guide, line, "sugar per vol%", s[3], n[4]);
        expectSame(guide, line, "sugar by the table", s[4], roundedLike(c.byTable, s[4]));
        expectSame(guide, line, "the printed product", s[4],
                   roundedLike(numberAt(s[2], line) * numberAt(s[3], line), s[4]));
    }

    if (const auto said =
            findOne(guide, "Kelmora verlangt dagegen # und # g/l, also # und # % mehr")) {
        const auto& k = said->numbers;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            expectSame(guide, said->line, "Differenz", k[i], columns[i].shown);
            expectSame(guide, said->line, "more than the table", k[2 + i],
                       roundedLike(more[i], k[2 + i]));
        }
    }
}

// "erf. Oechsle" against the must weight the table needs for the same alcohol, and where the
// 7.9 comes from.
TEST(GuideAlcohol, MustWeightForTheAlcohol) {
    const Guide& guide = theGuide();
    const std::string perVol = kelmoraOechslePerVolText();
    for (const std::string pattern :
         {"Das liegt an den # °Oechsle je vol%", "Mostgewicht geteilt durch # gleich vol%",
          "Woher kommen die # °Oechsle je vol%"}) {
        if (const auto said = findOne(guide, pattern))
            expectSame(guide, said->line, "Kelmora's °Oechsle per vol%", said->numbers[0], perVol);
    }

    const auto target = findOne(guide, "Für # vol% verlangt Kelmora einen Most mit # °Oechsle "
                                       "(# × #). Nach der Tabelle reichen etwa # °Oechsle, denn "
                                       "# °Oechsle geben dort schon # vol%");
    if (target) {
        const auto& n = target->numbers;
        // "erf. Oechsle" does not depend on the must.
        const auto b = batch(quoted::kTroost[0].oechsle, n[0], target->line);
        ASSERT_TRUE(b);
        expectSame(guide, target->line, "erf. Oechsle", n[1], roundedLike(b->kelmoraOechsle, n[1]));
        expectSame(guide, target->line, "the tolerance", n[2], n[0]);
        expectSame(guide, target->line, "°Oechsle per vol%", n[3], perVol);
        expectSame(guide, target->line, "°Oechsle by the table", n[4],
                   roundedLike(troostOechsleFor(numberAt(n[0], target->line)), n[4]));
        if (const quoted::TroostRow* row = troostRow(n[5], target->line))
            expectSame(guide, target->line, "quoted from Troost", n[6], row->alcohol);
    }

    const auto step = findOne(guide, "Von # auf # °Oechsle steigt der Alkohol um # vol%. Das sind "
                                     "# °Oechsle je vol% (# / #), nicht #");
    if (step) {
        const auto& n = step->numbers;
        const quoted::TroostRow* from = troostRow(n[0], step->line);
        const quoted::TroostRow* to = troostRow(n[1], step->line);
        ASSERT_TRUE(from && to);
        const double oechsle = number(to->oechsle) - number(from->oechsle);
        const double vol = number(to->alcohol) - number(from->alcohol);
        expectSame(guide, step->line, "rise in vol%", n[2], roundedLike(vol, n[2]));
        expectSame(guide, step->line, "°Oechsle per vol% by the table", n[3],
                   roundedLike(oechsle / vol, n[3]));
        expectSame(guide, step->line, "rise in °Oechsle", n[4], roundedLike(oechsle, n[4]));
        expectSame(guide, step->line, "rise in vol%", n[5], n[2]);
        expectSame(guide, step->line, "Kelmora's °Oechsle per vol%", n[6], perVol);
    }

    // 7.9 g of alcohol in a litre are 1 vol%: a litre of alcohol weighs 789 g.
    const double gramsPerVol = number(quoted::kAlcoholGramsPerLitre) / 100;
    if (const auto said = findOne(guide, "# g Alkohol in einem Liter sind 1 vol%, denn ein Liter "
                                         "reiner Alkohol wiegt # g")) {
        expectSame(guide, said->line, "quoted weight of alcohol", said->numbers[1],
                   quoted::kAlcoholGramsPerLitre);
        expectSame(guide, said->line, "grams per vol%", said->numbers[0],
                   roundedLike(gramsPerVol, said->numbers[0]));
        expectSame(guide, said->line, "Kelmora's °Oechsle per vol%", said->numbers[0], perVol);
    }
    if (const auto said = findOne(guide, "Alkohol wiegt # g je ml"))
        expectSame(guide, said->line, "weight of alcohol", said->numbers[0],
                   roundedLike(gramsPerVol / 10, "0.000"));
}

// What the surplus means for the wine: the sentence after the rule of thumb's.
TEST(GuideAlcohol, SurplusByTheTable) {
    const Guide& guide = theGuide();
    const auto example = findOne(guide, "Bei # °Oechsle und einer Hefe bis # vol% gibt Kelmora");
    const auto said = findOne(guide, "Nach der Tabelle gibt Kelmora sogar # g/l zu viel, genug "
                                     "für # vol%");
    ASSERT_TRUE(example && said);
    const auto b = batch(example->numbers[0], example->numbers[1], said->line);
    ASSERT_TRUE(b);
    const double surplus = b->kelmora - b->byTable;
    expectSame(guide, said->line, "surplus g/l", said->numbers[0],
               roundedLike(surplus, said->numbers[0]));
    expectSame(guide, said->line, "surplus vol%", said->numbers[1],
               roundedLike(surplus / b->perVol, said->numbers[1]));
}

} // namespace
