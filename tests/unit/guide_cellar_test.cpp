// "Kelmora und die Kellerpraxis" in the user guide, docs/anleitung.md: the program's sugar
// contents and the sugar it adds, against the published table the guide quotes and the rule
// of thumb it names. The table's and the rule's figures are the guide's own; everything
// Kelmora contributes is computed with the program's calculations, and every rounded figure
// and every summary in the prose is checked against them. A failure names the guide's line.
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

const Table* tableWith(const std::vector<std::string>& header) {
    for (const Table& table : theGuide().tables)
        if (table.header == header)
            return &table;
    ADD_FAILURE() << "the guide has no table headed " << header.front() << " ... " << header.back();
    return nullptr;
}

double number(const std::string& text) {
    return toDouble(numberIn(text).value());
}

double percentMore(double kelmora, double other) {
    return (kelmora / other - 1) * 100;
}

// "10 % weniger" / "3 % mehr"
std::string percentText(double percent, const std::string& like) {
    return roundedLike(std::fabs(percent), like.substr(0, like.find(' '))) + " % " +
           (percent < 0 ? "weniger" : "mehr");
}

// The lowest and highest of `values`, each rounded like its text in the guide.
void expectRange(const Found& said, std::vector<double> values) {
    ASSERT_FALSE(values.empty());
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    expectSame(theGuide(), said.line, "lowest", said.numbers[0],
               roundedLike(*low, said.numbers[0]));
    expectSame(theGuide(), said.line, "highest", said.numbers[1],
               roundedLike(*high, said.numbers[1]));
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
        const double percent = percentMore(kelmora, published);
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
        const auto page = firstPage("",
                                    {{"AlkTolMinEdit", vol},
                                     {"AlkTolMaxEdit", vol},
                                     {"MostgewichtEdit", oechsle},
                                     {"MengeEdit", "1"}},
                                    line);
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
        more.push_back(percentMore(b->kelmora, b->byRule));
        const std::string percent = row.cells[6].substr(0, row.cells[6].find(' '));
        expectSame(guide, row.line, "Kelmora mehr", row.cells[6],
                   roundedLike(more.back(), percent) + " %");
    }

    if (const auto said = findOne(guide, "gibt Kelmora # bis # % mehr Zucker als die Faustregel"))
        expectRange(*said, more);
    // "Kelmora liegt zwischen beiden, näher an der Tabelle": below the table by less than it
    // lies above the rule.
    const auto below = findOne(guide, "liegt Kelmora # bis # % unter der Tabelle");
    if (findOne(guide, "Kelmora liegt zwischen beiden, näher an der Tabelle") && below) {
        EXPECT_LT(number(below->numbers[1]), *std::min_element(more.begin(), more.end()))
            << guide.where(below->line) << ": Kelmora is not nearer to the table";
    }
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

} // namespace
