#pragma once
// The silent catch-all: the first error ends the body; what it wrote before stays,
// nothing is reported and the program goes on.
#include <utility>

namespace kelmora {

template <class Body> void silently(Body&& body) {
    try {
        std::forward<Body>(body)();
    } catch (...) {
    }
}

} // namespace kelmora
