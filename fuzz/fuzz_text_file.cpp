// Any file content, read as a yeast profile is read and then line by line and number by
// number in an order taken from the content itself.
#include "scratch_file.h"
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/numbers/errors.h"
#include "core/numbers/text_file.h"

using namespace kelmora;

namespace {

void require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

// The lines as the line-end rules cut them: LF, CRLF or a lone CR.
std::vector<std::string> splitLines(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == '\n' || data[i] == '\r') {
            lines.push_back(line);
            line.clear();
            if (data[i] == '\r' && i + 1 < size && data[i + 1] == '\n')
                ++i;
        } else {
            line += static_cast<char>(data[i]);
        }
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

void writeFile(const std::uint8_t* data, std::size_t size) {
    std::FILE* out = std::fopen(scratchPath(), "wb");
    require(out != nullptr, "cannot write the scratch file");
    // An empty input may come as a null pointer, which fwrite must not see.
    if (size > 0)
        require(std::fwrite(data, 1, size, out) == size, "short write");
    std::fclose(out);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    writeFile(data, size);
    TextFile file;
    file.open(scratchPath());

    // Line by line to the end, exactly as the line-end rules cut the bytes.
    const std::vector<std::string> expected = splitLines(data, size);
    std::size_t lines = 0;
    while (!file.eof()) {
        require(lines < expected.size(), "more lines than expected");
        require(file.readLine() == expected[lines], "line differs");
        ++lines;
    }
    require(lines == expected.size(), "lines missing");
    require(file.readLine().empty(), "text after the end");
    require(file.eof(), "end of file forgotten");

    // Mixed reads in an order given by the bytes: every read moves on or reaches the end.
    file.open(scratchPath());
    for (std::size_t step = 0; !file.eof(); ++step) {
        require(step <= size, "no progress");
        try {
            if (data[step % size] & 1)
                file.readLine();
            else
                file.readNumber();
        } catch (const InOutError&) {
            break; // a failed read ends the work, as in the profile reader
        }
    }
    file.close();
    return 0;
}
