#pragma once
// Invisible break chances in long words, so that GTK wraps them quickly.
#include <string>

namespace kelmora {

// A "word" longer than its box is wide has to be broken character by character, and GTK's
// cost for that grows with the square of its length: one word of 50000 characters stalls the
// window for seconds, one of 1 MiB for an hour. An invisible break chance (zero-width space)
// after every 100 characters of such a run keeps it cheap; ordinary text stays as it is.
std::string withBreakChances(const std::string& text);

// The text without the break chances: what was given before withBreakChances.
std::string withoutBreakChances(std::string text);

} // namespace kelmora
