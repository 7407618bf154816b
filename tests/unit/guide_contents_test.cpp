// The user guide's contents, docs/anleitung.md: its list names every chapter, and every link
// within the guide leads to a heading by the anchor GitHub and the guide's web page give it
// (the heading in lower case, without what is neither letter, digit, blank, "-" nor "_",
// blanks made "-"). guide_anchors.cmake checks the same links on the rendered page.
#include "guide_support.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <regex>
#include <set>

using namespace kelmora::guide;

namespace {

std::string anchorOf(const std::string& heading) {
    static const std::map<std::string, std::string> upper = {{"Ä", "ä"}, {"Ö", "ö"}, {"Ü", "ü"}};
    static const std::set<std::string> letters = {"ä", "ö", "ü", "ß"};
    std::string anchor;
    for (std::size_t i = 0; i < heading.size();) {
        const unsigned char c = heading[i];
        const std::size_t length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        std::string one = heading.substr(i, length);
        i += length;
        if (upper.contains(one))
            one = upper.at(one);
        if (length == 1) {
            const char lower = static_cast<char>(std::tolower(c));
            if (std::isalnum(c) || lower == '_' || lower == '-')
                anchor += lower;
            else if (lower == ' ')
                anchor += '-';
        } else if (letters.contains(one)) {
            anchor += one;
        }
    }
    return anchor;
}

struct Heading {
    int level;
    std::string title;
};

std::vector<Heading> headingsOf(const Guide& guide) {
    std::vector<Heading> headings;
    for (const Paragraph& paragraph : guide.paragraphs) {
        const auto level = paragraph.text.find_first_not_of('#');
        if (level > 0 && level != std::string::npos && paragraph.text[level] == ' ')
            headings.push_back({static_cast<int>(level), paragraph.text.substr(level + 1)});
    }
    return headings;
}

TEST(GuideContents, AnchorsAsGitHubGivesThem) {
    EXPECT_EQ(anchorOf("Die Seite „Hefestamm & Anreicherung“"),
              "die-seite-hefestamm--anreicherung");
    EXPECT_EQ(anchorOf("Wann drücke ich „setzen“?"), "wann-drücke-ich-setzen");
    EXPECT_EQ(anchorOf("Grenzen, die Sie kennen sollten"), "grenzen-die-sie-kennen-sollten");
    EXPECT_EQ(anchorOf("Die Mostwaage bei 20 °C ablesen"), "die-mostwaage-bei-20-c-ablesen");
}

TEST(GuideContents, EveryLinkLeadsToAHeading) {
    const Guide& guide = theGuide();
    std::map<std::string, std::string> anchors; // anchor -> heading
    for (const Heading& heading : headingsOf(guide)) {
        const auto [it, added] = anchors.emplace(anchorOf(heading.title), heading.title);
        EXPECT_TRUE(added) << "two headings have the anchor " << it->first;
    }
    static const std::regex link(R"(\[([^\]]*)\]\(#([^)]*)\))");
    int links = 0;
    for (const Paragraph& paragraph : guide.paragraphs) {
        for (auto it = std::sregex_iterator(paragraph.text.begin(), paragraph.text.end(), link);
             it != std::sregex_iterator(); ++it) {
            ++links;
            const int line = paragraph.lineAt(static_cast<std::size_t>(it->position()));
            const std::string text = (*it)[1], anchor = (*it)[2];
            if (!anchors.contains(anchor))
                ADD_FAILURE() << guide.where(line) << ": the link to #" << anchor
                              << " leads to no heading";
            else if (anchors.at(anchor) != text)
                ADD_FAILURE() << guide.where(line) << ": the link \"" << text
                              << "\" leads to the heading \"" << anchors.at(anchor) << "\"";
        }
    }
    EXPECT_GE(links, 1) << "the guide links to none of its headings";
}

// The contents, right after the quick answers, name every chapter.
TEST(GuideContents, ContentsNameEveryChapter) {
    const Guide& guide = theGuide();
    const auto headings = headingsOf(guide);
    ASSERT_GE(headings.size(), 3u);
    EXPECT_EQ(headings[1].title, "Schnelle Antworten") << "the guide should open with them";
    EXPECT_EQ(headings[2].title, "Inhalt") << "the contents should follow the quick answers";
    const Paragraph* contents = nullptr;
    for (std::size_t i = 0; i + 1 < guide.paragraphs.size(); ++i)
        if (guide.paragraphs[i].text == "## Inhalt")
            contents = &guide.paragraphs[i + 1];
    ASSERT_TRUE(contents) << "the guide has no contents";
    for (const Heading& heading : headings) {
        if (heading.level != 2 || heading.title == "Schnelle Antworten" ||
            heading.title == "Inhalt")
            continue;
        const std::string entry = "[" + heading.title + "](#" + anchorOf(heading.title) + ")";
        EXPECT_NE(contents->text.find(entry), std::string::npos)
            << guide.where(contents->line) << ": the contents do not name " << heading.title;
    }
}

} // namespace
