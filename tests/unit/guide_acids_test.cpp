// "Die Säure als Weinsäure" in the user guide, docs/anleitung.md: how much of each acid counts
// as much as 1 g of tartaric acid in the acid test, from the molar masses and acid groups the
// tests know (guide_quoted.h), against the gram for gram the program counts. Kelmora's amounts
// are computed with the acid page's own calculations. A failure names the guide's line.
#include "guide_quoted.h"
#include "guide_support.h"

#include "core/numbers/general_format.h"
#include "core/numbers/number_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>

using namespace kelmora;
using namespace kelmora::guide;

namespace {

const std::vector<std::string> kAcids = {"Säure", "Molmasse g/mol", "saure Gruppen",
                                         "so viel wie 1 g Weinsäure", "Kelmora rechnet"};

double number(const std::string& text) {
    return toDouble(readNumber(text));
}

const quoted::Acid* quotedAcid(const std::string& name) {
    for (const quoted::Acid& acid : quoted::kAcids)
        if (name == acid.name)
            return &acid;
    return nullptr;
}

// Grams of the acid per equivalent, as sold: "Milchsäure 80 %" holds 0.8 g acid in a gram.
double share(const std::string& name) {
    static const std::regex percent(R"(([0-9]+) %)");
    std::smatch m;
    return std::regex_search(name, m, percent) ? std::stod(m[1]) / 100 : 1.0;
}

double gramsPerEquivalent(const quoted::Acid& acid) {
    return number(acid.molarMass) / number(acid.groups);
}

// Grams of the acid that count as 1 g of tartaric acid.
double asMuchAsTartaric(const quoted::Acid& acid) {
    return gramsPerEquivalent(acid) / gramsPerEquivalent(*quotedAcid(quoted::kMeasuredAs)) /
           share(acid.name);
}

bool isLactic(const std::string& name) {
    return name.starts_with("Milchsäure");
}

bool isCitric(const std::string& name) {
    return name.starts_with("Zitronensäure");
}

// Grams the acid page gives per gram of acid missing: lactic acid 80 % and citric or malic
// acid, for a raise the lactic acid covers alone.
struct KelmoraGrams {
    double lactic = 0, other = 0;
};

std::optional<KelmoraGrams> kelmoraGrams(int line) {
    const auto page = acidPage({{"EditSaeureAnsatzMenge", "10"},
                                {"EditSaeureVorhanden", "5"},
                                {"EditSaeureGewuenscht", "6"}},
                               line);
    if (!page)
        return std::nullopt;
    return KelmoraGrams{page->stand.MilchSaeure / page->stand.SaeureDiffIns,
                        number(page->shown("EditAndereSaeure")) / page->stand.SaeureDiffIns};
}

// "0.89 g" -> "0.89"
std::string figure(const std::string& cell) {
    return cell.substr(0, cell.find(' '));
}

TEST(GuideAcids, AcidTableFromMolarMasses) {
    const Guide& guide = theGuide();
    const Table* table = tableWith(kAcids);
    ASSERT_TRUE(table);
    const auto kelmora = kelmoraGrams(table->line);
    ASSERT_TRUE(kelmora);
    int rows = 0;
    for (const Row& row : table->rows) {
        ASSERT_EQ(row.cells.size(), kAcids.size()) << guide.where(row.line);
        const quoted::Acid* acid = quotedAcid(row.cells[0]);
        if (!acid) {
            ADD_FAILURE() << guide.where(row.line) << ": " << row.cells[0]
                          << " is no acid the tests know";
            continue;
        }
        ++rows;
        expectSame(guide, row.line, "quoted molar mass", row.cells[1], acid->molarMass);
        expectSame(guide, row.line, "quoted acid groups", row.cells[2], acid->groups);
        expectSame(guide, row.line, "as much as 1 g tartaric acid", row.cells[3],
                   roundedLike(asMuchAsTartaric(*acid), figure(row.cells[3])) + " g");
        if (row.cells[0] == quoted::kMeasuredAs) {
            expectSame(guide, row.line, "Kelmora offers no tartaric acid", row.cells[4], "–");
            continue;
        }
        const double grams = isLactic(row.cells[0]) ? kelmora->lactic : kelmora->other;
        expectSame(guide, row.line, "Kelmora rechnet", row.cells[4], formatGeneral(grams) + " g");
    }
    EXPECT_EQ(rows, static_cast<int>(std::size(quoted::kAcids)))
        << guide.where(table->line) << ": the table should show every acid the tests know";
}

// The sentences that work the table out: its arithmetic, what Kelmora gets wrong, the
// walk-through's amounts by the acid test, and the calcium carbonate.
TEST(GuideAcids, SentencesOnTheAcids) {
    const Guide& guide = theGuide();
    const quoted::Acid& tartaric = *quotedAcid(quoted::kMeasuredAs);
    const quoted::Acid& malic = *quotedAcid("Apfelsäure");
    const quoted::Acid& lactic = *quotedAcid("Milchsäure 80 %");
    const Table* table = tableWith(kAcids);
    ASSERT_TRUE(table);
    const auto kelmora = kelmoraGrams(table->line);
    ASSERT_TRUE(kelmora);
    std::vector<double> citric; // grams per gram of tartaric acid, each kind
    for (const quoted::Acid& acid : quoted::kAcids)
        if (isCitric(acid.name))
            citric.push_back(asMuchAsTartaric(acid));
    ASSERT_FALSE(citric.empty());
    const auto [citricLow, citricHigh] = std::minmax_element(citric.begin(), citric.end());

    if (const auto said = findOne(guide, "Für Apfelsäure: (# / #) / (# / #) = #")) {
        const auto& n = said->numbers;
        expectSame(guide, said->line, "molar mass", n[0], malic.molarMass);
        expectSame(guide, said->line, "acid groups", n[1], malic.groups);
        expectSame(guide, said->line, "molar mass", n[2], tartaric.molarMass);
        expectSame(guide, said->line, "acid groups", n[3], tartaric.groups);
        expectSame(guide, said->line, "malic acid", n[4],
                   roundedLike(asMuchAsTartaric(malic), n[4]));
    }
    if (const auto said = findOne(guide, "Milchsäure 80 % enthält in jedem Gramm nur # g "
                                         "Milchsäure. Darum sind es # / # = # g")) {
        const auto& n = said->numbers;
        const double pure = gramsPerEquivalent(lactic) / gramsPerEquivalent(tartaric);
        expectSame(guide, said->line, "share", n[0], roundedLike(share(lactic.name), n[0]));
        expectSame(guide, said->line, "pure lactic acid", n[1], roundedLike(pure, n[1]));
        expectSame(guide, said->line, "share", n[2], n[0]);
        expectSame(guide, said->line, "lactic acid 80 %", n[3],
                   roundedLike(asMuchAsTartaric(lactic), n[3]));
    }
    if (const auto said = findOne(guide, "Kelmora gibt also # % zu wenig Milchsäure 80 % an und "
                                         "# bis # % zu viel Zitronen- oder Apfelsäure")) {
        expectSame(guide, said->line, "too little lactic acid", said->numbers[0],
                   roundedLike(-percentAbove(kelmora->lactic, asMuchAsTartaric(lactic)),
                               said->numbers[0]));
        std::vector<double> tooMuch;
        for (const quoted::Acid& acid : quoted::kAcids)
            if (acid.name != std::string(quoted::kMeasuredAs) && !isLactic(acid.name))
                tooMuch.push_back(percentAbove(kelmora->other, asMuchAsTartaric(acid)));
        expectRange(Found{said->line, {said->numbers[1], said->numbers[2]}}, tooMuch);
    }

    // The walk-through's raise: what the page shows, and what the acid test asks.
    const auto shown = findOne(guide, "Im Beispiel oben (# Liter, von # auf # g/l) zeigt Kelmora "
                                      "# g Milchsäure 80 % und # g Zitronen- oder Apfelsäure");
    ASSERT_TRUE(shown);
    const auto& s = shown->numbers;
    const auto page = acidPage({{"EditSaeureAnsatzMenge", s[0]},
                                {"EditSaeureVorhanden", s[1]},
                                {"EditSaeureGewuenscht", s[2]}},
                               shown->line);
    ASSERT_TRUE(page);
    expectSame(guide, shown->line, "Milchsaeure 80%", s[3], page->shown("EditMilchSaeure80"));
    expectSame(guide, shown->line, "Zitronen-/Apfelsäure mit Milchsäure", s[4],
               page->shown("EditZitSaeure"));
    const double withLactic = number(page->shown("EditZitSaeure"));
    const double without = number(page->shown("EditAndereSaeure"));
    // Kelmora's lactic acid stands for this much tartaric acid.
    const double lacticAsTartaric = page->stand.MilchSaeure / kelmora->lactic;
    if (const auto said = findOne(guide, "Gemessen als Weinsäure brauchen Sie dafür # g Milchsäure "
                                         "80 % und # bis # g Zitronensäure oder # g Apfelsäure")) {
        const auto& n = said->numbers;
        expectSame(guide, said->line, "lactic acid 80 %", n[0],
                   roundedLike(lacticAsTartaric * asMuchAsTartaric(lactic), n[0]));
        expectSame(guide, said->line, "citric acid", n[1],
                   roundedLike(withLactic * *citricLow, n[1]));
        expectSame(guide, said->line, "citric acid", n[2],
                   roundedLike(withLactic * *citricHigh, n[2]));
        expectSame(guide, said->line, "malic acid", n[3],
                   roundedLike(withLactic * asMuchAsTartaric(malic), n[3]));
    }
    if (const auto said = findOne(guide, "Ohne Milchsäure sind es # bis # g Zitronensäure oder # g "
                                         "Apfelsäure statt # g")) {
        const auto& n = said->numbers;
        expectSame(guide, said->line, "citric acid", n[0], roundedLike(without * *citricLow, n[0]));
        expectSame(guide, said->line, "citric acid", n[1],
                   roundedLike(without * *citricHigh, n[1]));
        expectSame(guide, said->line, "malic acid", n[2],
                   roundedLike(without * asMuchAsTartaric(malic), n[2]));
        expectSame(guide, said->line, "Zitronen-/Apfelsäure ohne Milchsäure", n[3],
                   page->shown("EditAndereSaeure"));
    }

    // Calcium carbonate binds two acid groups, as one tartaric acid does.
    if (const auto said =
            findOne(guide, "Die # g Calciumcarbonat je Gramm Säure passen dagegen zur "
                           "Säure als Weinsäure. Calciumcarbonat (# g/mol) bindet "
                           "zwei saure Gruppen, so viel wie eine Weinsäure: # / # = "
                           "# g je Gramm")) {
        const auto& n = said->numbers;
        const auto lowered = acidPage({{"EditSaeureAnsatzMenge", "10"},
                                       {"EditSaeureVorhanden", "9"},
                                       {"EditSaeureGewuenscht", "7"}},
                                      said->line);
        ASSERT_TRUE(lowered);
        const double perGram =
            std::fabs(lowered->stand.CalziumCarbonat / lowered->stand.SaeureDiffIns);
        expectSame(guide, said->line, "Calziumcarbonat g per gram", n[0],
                   roundedLike(perGram, n[0]));
        expectSame(guide, said->line, "quoted molar mass", n[1], quoted::kCalciumCarbonate);
        expectSame(guide, said->line, "molar mass", n[2], quoted::kCalciumCarbonate);
        expectSame(guide, said->line, "molar mass", n[3], tartaric.molarMass);
        expectSame(
            guide, said->line, "by the molar masses", n[4],
            roundedLike(number(quoted::kCalciumCarbonate) / number(tartaric.molarMass), n[4]));
        expectSame(guide, said->line, "Calziumcarbonat g per gram", n[4], n[0]);
    }
}

} // namespace
