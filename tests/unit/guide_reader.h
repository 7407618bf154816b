#pragma once
// Reads the user guide (Markdown) into what its tests check: the tables with their rows, the
// fenced code blocks and the paragraphs, each with the line it starts on.
#include <string>
#include <vector>

namespace kelmora::guide {

struct Row {
    int line;
    std::vector<std::string> cells;
};

struct Table {
    int line;
    std::vector<std::string> header;
    std::vector<Row> rows;
};

struct CodeBlock {
    int line;
    std::string info; // the word after the opening fence, e.g. "yea"
    std::string text; // its lines, each ended by a line feed
};

// Consecutive text lines joined by blanks, so that a sentence wrapped over two lines is found
// as one.
struct Paragraph {
    int line;
    std::string text;
    std::vector<std::size_t> lineStarts; // offset in `text` of each joined line
    int lineAt(std::size_t offset) const;
};

struct Guide {
    std::string name; // how failures name the file
    std::vector<Table> tables;
    std::vector<CodeBlock> blocks;
    std::vector<Paragraph> paragraphs;
    // "docs/anleitung.md:42"
    std::string where(int line) const;
};

// Throws std::runtime_error when the file cannot be read.
Guide readGuide(const std::string& path, const std::string& name);

// The cells of a table line "| a | b |", trimmed.
std::vector<std::string> cellsOf(const std::string& line);

} // namespace kelmora::guide
