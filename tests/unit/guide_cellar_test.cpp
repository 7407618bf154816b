// "Kelmora und die Kellerpraxis" in the user guide, docs/anleitung.md: the program's sugar
// contents, the sugar it adds and its Brix scale, against the published tables the guide
// quotes and the rule of thumb it names. The tables' figures must be quoted as the tests know
// them (guide_quoted.h); everything Kelmora contributes is computed with the program's
// calculations, and every rounded figure and every summary in the prose is checked against
// them. A failure names the guide's line.
#include "guide_quoted.h"
#include "guide_support.h"

#include "core/mostgewicht.h"
#include "core/numbers/grouped_format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace kelmora;
using namespace kelmora::guide;

namespace {

const std::vector<std::string> kSugar = {"Oechsle", "Kelmora g/l", "Troost-Tabelle g/l",
                                         "Kelmora mehr g/l"};
const std::vector<std::string> kAdded = {"von °Oechsle", "auf °Oechsle", "Kelmora g/l",
                                         "Troost-Tabelle g/l", "Kelmora zur Tabelle"};
const std::vector<std::string> kRule = {"Most °Oechsle", "Hefe bis vol%",       "fehlende vol%",
                                        "Kelmora g/l",   "Kelmora je vol% g/l", "Faustregel g/l",
                                        "Kelmora mehr"};

double number(const std::string& text) {
    return toDouble(numberIn(text).value());
}

// "10 % weniger" / "3 % mehr"
std::string percentText(double percent, const std::string& like) {
    return roundedLike(std::fabs(percent), like.substr(0, like.find(' '))) + " % " +
           (percent < 0 ? "weniger" : "mehr");
}

// Absolute sugar contents: Kelmora's figure as the first page shows it, the table's, and
// how far Kelmora lies above it.
TEST(GuideCellarPractice, SugarContentAgainstTheTable) {
    const Guide& guide = theGuide();
    const Table* table = tableWith(kSugar);
    ASSERT_TRUE(table);
    std::vector<double> above;
    for (const Row& row : table->rows) {
        ASSERT_EQ(row.cells.size(), kSugar.size()) << guide.where(row.line);
        const double kelmora = Oe2Gl(number(row.cells[0]));
        expectSame(guide, row.line, "Kelmora g/l", row.cells[1], formatGrouped(kelmora));
        const auto* troost = std::find_if(
            std::begin(quoted::kTroost), std::end(quoted::kTroost),
            [&](const quoted::TroostRow& quotedRow) { return row.cells[0] == quotedRow.oechsle; });
        if (troost == std::end(quoted::kTroost))
            ADD_FAILURE() << guide.where(row.line) << ": " << row.cells[0]
                          << " °Oechsle is no row of the Troost table the tests know";
        else
            expectSame(guide, row.line, "quoted from Troost", row.cells[2], troost->sugar);
        above.push_back(kelmora - number(row.cells[2]));
        expectSame(guide, row.line, "Kelmora mehr g/l", row.cells[3],
                   roundedLike(above.back(), row.cells[3]));
    }
    const auto said = findOne(guide, "Kelmoras Zuckergehalte liegen # bis # g/l über der Tabelle");
    if (said)
        expectRange(*said, above);
}

// What is added is a difference of two contents: Kelmora's difference as the first page forms
// it, against the difference of the table's rows.
TEST(GuideCellarPractice, AddedSugarAgainstTheTable) {
    const Guide& guide = theGuide();
    const Table* sugar = tableWith(kSugar);
    const Table* table = tableWith(kAdded);
    ASSERT_TRUE(sugar && table);
    const auto tableSugar = [&](const std::string& oechsle, int line) {
        for (const Row& row : sugar->rows)
            if (row.cells[0] == oechsle)
                return number(row.cells[2]);
        ADD_FAILURE() << guide.where(line) << ": " << oechsle << " °Oechsle is not in the table";
        return std::nan("");
    };
    std::vector<double> less;
    for (const Row& row : table->rows) {
        ASSERT_EQ(row.cells.size(), kAdded.size()) << guide.where(row.line);
        const double kelmora =
            toDouble(Extended(Oe2Gl(number(row.cells[1]))) - Oe2Gl(number(row.cells[0])));
        const double published =
            tableSugar(row.cells[1], row.line) - tableSugar(row.cells[0], row.line);
        expectSame(guide, row.line, "Kelmora g/l", row.cells[2], formatGrouped(kelmora));
        expectSame(guide, row.line, "Troost-Tabelle g/l", row.cells[3],
                   roundedLike(published, row.cells[3]));
        const double percent = percentAbove(kelmora, published);
        expectSame(guide, row.line, "Kelmora zur Tabelle", row.cells[4],
                   percentText(percent, row.cells[4]));
        less.push_back(-percent);
    }
    const auto said = findOne(guide, "liegt Kelmora # bis # % unter der Tabelle");
    if (said) {
        EXPECT_TRUE(std::all_of(less.begin(), less.end(), [](double p) { return p > 0; }))
            << guide.where(said->line) << ": not every row lies below the table";
        expectRange(*said, less);
    }
}

// Typical batches on the first page, against the rule of thumb the guide names.
TEST(GuideCellarPractice, AddedSugarAgainstTheRuleOfThumb) {
    const Guide& guide = theGuide();
    const auto rule =
        findOne(guide, "Für 1 vol% Alkohol braucht die Hefe etwa # g Zucker je Liter");
    const auto alcohol = findOne(guide, "erf. Oechsle = Alkoholtoleranz × #");
    const Table* table = tableWith(kRule);
    ASSERT_TRUE(rule && alcohol && table);
    const double gramsPerVol = number(rule->numbers[0]);
    const double oechslePerVol = number(alcohol->numbers[0]);

    // The first page for one litre of the must and the yeast: what it adds, the vol% missing
    // and what the rule adds for them.
    struct Batch {
        std::string shown; // the field "Differenz"
        double kelmora, missing, byRule;
    };
    const auto batch = [&](const std::string& oechsle, const std::string& vol,
                           int line) -> std::optional<Batch> {
        const auto page = oneLitre(oechsle, vol, line);
        if (!page)
            return std::nullopt;
        const double missing = number(vol) - number(oechsle) / oechslePerVol;
        return Batch{page->shown("Editzuckermindiff"), page->stand.ZuckerMinDiff, missing,
                     missing * gramsPerVol};
    };

    std::vector<double> more, perVol;
    for (const Row& row : table->rows) {
        ASSERT_EQ(row.cells.size(), kRule.size()) << guide.where(row.line);
        const auto b = batch(row.cells[0], row.cells[1], row.line);
        ASSERT_TRUE(b);
        expectSame(guide, row.line, "fehlende vol%", row.cells[2],
                   roundedLike(b->missing, row.cells[2]));
        expectSame(guide, row.line, "Kelmora g/l", row.cells[3], b->shown);
        perVol.push_back(b->kelmora / b->missing);
        expectSame(guide, row.line, "Kelmora je vol% g/l", row.cells[4],
                   roundedLike(perVol.back(), row.cells[4]));
        expectSame(guide, row.line, "Faustregel g/l", row.cells[5],
                   roundedLike(b->byRule, row.cells[5]));
        more.push_back(percentAbove(b->kelmora, b->byRule));
        const std::string percent = row.cells[6].substr(0, row.cells[6].find(' '));
        expectSame(guide, row.line, "Kelmora mehr", row.cells[6],
                   roundedLike(more.back(), percent) + " %");
    }

    if (const auto said = findOne(guide, "gibt Kelmora # bis # % mehr Zucker als die Faustregel"))
        expectRange(*said, more);
    // Nearer to the table it is not: for a planned alcohol content it asks far more sugar than
    // the table does (guide_alcohol_test.cpp), so the guide must not say so.
    for (const Found& said : findAll(guide, "näher an der Tabelle"))
        ADD_FAILURE() << guide.where(said.line) << ": Kelmora is not nearer to the table";
    if (const auto said = findOne(guide, "Bei seiner Zuckerformel gehören dazu rund # g Zucker")) {
        for (double grams : perVol) {
            expectSame(guide, said->line, "grams per vol%", said->numbers[0],
                       roundedLike(grams, said->numbers[0]));
        }
    }
    const auto example = findOne(guide, "Bei # °Oechsle und einer Hefe bis # vol% gibt Kelmora "
                                        "# g/l mehr Zucker als die Faustregel. Nach der "
                                        "Faustregel reicht das für # vol% mehr Alkohol");
    if (example) {
        const auto& n = example->numbers;
        const auto b = batch(n[0], n[1], example->line);
        ASSERT_TRUE(b);
        expectSame(guide, example->line, "more than the rule, g/l", n[2],
                   roundedLike(b->kelmora - b->byRule, n[2]));
        expectSame(guide, example->line, "more than the rule, vol%", n[3],
                   roundedLike((b->kelmora - b->byRule) / gramsPerVol, n[3]));
    }
}

// The Brix scale against the common sucrose table, in both directions.
TEST(GuideCellarPractice, BrixAgainstTheSucroseTable) {
    const Guide& guide = theGuide();
    if (const auto said = findOne(guide, "Nach ihnen entsprechen # °Oechsle etwa # °Brix")) {
        expectSame(guide, said->line, "quoted °Oechsle", said->numbers[0], quoted::kSucroseOechsle);
        expectSame(guide, said->line, "quoted °Brix", said->numbers[1], quoted::kSucroseBrix);
    }
    if (const auto said =
            findOne(guide, "Kelmora zeigt für # °Oechsle # °Brix, gerundet # °Brix")) {
        expectSame(guide, said->line, "°Oechsle of the sucrose table", said->numbers[0],
                   quoted::kSucroseOechsle);
        expectSame(guide, said->line, "Brix field", said->numbers[1], BrixText(said->numbers[0]));
        expectSame(guide, said->line, "Brix rounded", said->numbers[2],
                   roundedLike(Oe2Brix(number(said->numbers[0])), said->numbers[2]));
    }
    if (const auto said = findOne(guide, "Für # °Oechsle zeigt Kelmora # °Brix, die übliche "
                                         "Zuckertabelle etwa # °Brix")) {
        expectSame(guide, said->line, "°Oechsle of the sucrose table", said->numbers[0],
                   quoted::kSucroseOechsle);
        expectSame(guide, said->line, "Brix rounded", said->numbers[1],
                   roundedLike(Oe2Brix(number(said->numbers[0])), said->numbers[1]));
        expectSame(guide, said->line, "quoted °Brix", said->numbers[2], quoted::kSucroseBrix);
    }
    // From the table's Brix back to Kelmora's must weight, and how far above the table's.
    const double oechsle = Brix2Oe(number(quoted::kSucroseBrix));
    const double above = oechsle - number(quoted::kSucroseOechsle);
    if (const auto said = findOne(guide, "Umgekehrt macht Kelmora aus # °Brix ein Mostgewicht von "
                                         "# °Oechsle. Das sind etwa # °Oechsle mehr als nach der "
                                         "Tabelle")) {
        expectSame(guide, said->line, "°Brix of the sucrose table", said->numbers[0],
                   quoted::kSucroseBrix);
        expectSame(guide, said->line, "Kelmora's °Oechsle", said->numbers[1],
                   roundedLike(oechsle, said->numbers[1]));
        expectSame(guide, said->line, "above the table", said->numbers[2],
                   roundedLike(above, said->numbers[2]));
    }
    if (const auto said = findOne(guide, "Kelmoras Umrechnung aus Brix gibt etwa # °Oechsle mehr "
                                         "als die übliche Zuckertabelle")) {
        expectSame(guide, said->line, "above the table", said->numbers[0],
                   roundedLike(above, said->numbers[0]));
    }
}

} // namespace
