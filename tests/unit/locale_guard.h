#pragma once
// Switches the process to a German locale (decimal comma) for one test and back to "C"
// afterwards. GTK programs run under the user's locale, so the number rules must not
// follow it.
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

class LocaleGuard {
  public:
    ~LocaleGuard() {
        std::setlocale(LC_ALL, "C");
        if (!builtDir_.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(builtDir_, ignored);
        }
    }

    // False when no such locale exists here and none can be built.
    bool useCommaDecimalLocale() {
        if (trySet())
            return true;
        // Build one from the system's locale sources, in a folder of this process only.
        builtDir_ = std::filesystem::temp_directory_path() /
                    ("kelmora-test-locale-" + std::to_string(getpid()));
        std::filesystem::create_directories(builtDir_);
        const std::string command = "localedef -i de_DE -f UTF-8 '" +
                                    (builtDir_ / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0 &&
            !std::filesystem::exists(builtDir_ / "de_DE.UTF-8"))
            return false;
        setenv("LOCPATH", builtDir_.c_str(), 1);
        return trySet();
    }

  private:
    static bool trySet() {
        if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr)
            return false;
        return std::localeconv()->decimal_point == std::string(",");
    }

    std::filesystem::path builtDir_;
};
