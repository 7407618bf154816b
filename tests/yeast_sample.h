#pragma once
// A yeast profile for the unit and the form tests, and the state an earlier load left.
#include <ostream>
#include <string>

// The texts of a profile on the first page: name, tolerances and description.
struct Profile {
    std::string name, min, max, descr;
    bool operator==(const Profile&) const = default;
};

inline void PrintTo(const Profile& p, std::ostream* os) {
    *os << "{\"" << p.name << "\", \"" << p.min << "\", \"" << p.max << "\", \"" << p.descr
        << "\"}";
}

// The sample profile: LF line ends, the last line begins with a blank.
inline const std::string kSample =
    "Musterhefe A\n14\n16.5 Vol%\nVergaert zuegig und sauber.\n Geeignet fuer Rotwein.\n";
inline const Profile kSampleShown{"Musterhefe A", "14", "16.5",
                                  "Vergaert zuegig und sauber. Geeignet fuer Rotwein."};

// The variables as an earlier load set them.
inline const std::string kNameBefore = "vorheriger Name";
inline constexpr double kMinBefore = 1.5;
inline constexpr double kMaxBefore = 2.5;
