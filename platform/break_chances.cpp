#include "platform/break_chances.h"

#include <string_view>

namespace kelmora {

namespace {
constexpr std::string_view kBreakChance = "\u200B";
constexpr int kLongestRun = 100;
} // namespace

std::string withBreakChances(const std::string& text) {
    std::string result;
    result.reserve(text.size());
    int run = 0;
    for (char c : text) {
        const bool continuationByte = (static_cast<unsigned char>(c) & 0xC0) == 0x80;
        if (!continuationByte) {
            if (run == kLongestRun) {
                result += kBreakChance;
                run = 0;
            }
            run = c == ' ' || c == '\t' ? 0 : run + 1;
        }
        result += c;
    }
    return result;
}

std::string withoutBreakChances(std::string text) {
    for (auto at = text.find(kBreakChance); at != std::string::npos;
         at = text.find(kBreakChance, at))
        text.erase(at, kBreakChance.size());
    return text;
}

} // namespace kelmora
