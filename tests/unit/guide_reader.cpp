#include "guide_reader.h"

#include <fstream>
#include <stdexcept>

namespace kelmora::guide {

namespace {

std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos)
        return "";
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

bool isTableLine(const std::string& line) {
    return trimmed(line).starts_with("|");
}

bool isDelimiterRow(const std::string& line) {
    const std::string t = trimmed(line);
    return t.starts_with("|") && t.find_first_not_of("|-: ") == std::string::npos;
}

bool isFence(const std::string& line) {
    return trimmed(line).starts_with("```");
}

} // namespace

int Paragraph::lineAt(std::size_t offset) const {
    int n = 0;
    for (std::size_t i = 0; i < lineStarts.size() && lineStarts[i] <= offset; ++i)
        n = static_cast<int>(i);
    return line + n;
}

std::string Guide::where(int line) const {
    return name + ":" + std::to_string(line);
}

std::vector<std::string> cellsOf(const std::string& line) {
    std::string t = trimmed(line);
    if (t.starts_with("|"))
        t.erase(0, 1);
    if (t.ends_with("|"))
        t.pop_back();
    std::vector<std::string> cells;
    std::size_t start = 0;
    while (true) {
        const auto bar = t.find('|', start);
        cells.push_back(trimmed(t.substr(start, bar - start)));
        if (bar == std::string::npos)
            break;
        start = bar + 1;
    }
    return cells;
}

Guide readGuide(const std::string& path, const std::string& name) {
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);

    Guide guide;
    guide.name = name;
    const int count = static_cast<int>(lines.size());
    for (int i = 0; i < count;) {
        const std::string& line = lines[i];
        if (isFence(line)) {
            CodeBlock block{i + 1, trimmed(trimmed(line).substr(3)), ""};
            for (++i; i < count && !isFence(lines[i]); ++i)
                block.text += lines[i] + "\n";
            guide.blocks.push_back(block);
            ++i;
        } else if (isTableLine(line) && i + 1 < count && isDelimiterRow(lines[i + 1])) {
            Table table{i + 1, cellsOf(line), {}};
            for (i += 2; i < count && isTableLine(lines[i]); ++i)
                table.rows.push_back({i + 1, cellsOf(lines[i])});
            guide.tables.push_back(table);
        } else if (trimmed(line).empty()) {
            ++i;
        } else {
            Paragraph paragraph{i + 1, "", {}};
            for (; i < count && !trimmed(lines[i]).empty() && !isFence(lines[i]) &&
                   !isTableLine(lines[i]);
                 ++i) {
                if (!paragraph.text.empty())
                    paragraph.text += ' ';
                paragraph.lineStarts.push_back(paragraph.text.size());
                paragraph.text += trimmed(lines[i]);
            }
            guide.paragraphs.push_back(paragraph);
        }
    }
    return guide;
}

} // namespace kelmora::guide
