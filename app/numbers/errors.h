#pragma once
// The errors a calculation can raise, with the messages the user sees in the error report.
#include <stdexcept>
#include <string>

struct KelmoraError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A number field whose text is not a number; the text is quoted exactly as it stood.
struct ConvertError : KelmoraError {
    explicit ConvertError(const std::string& text)
        : KelmoraError("\"" + text + "\" is an invalid float") {}
};

struct OverflowError : KelmoraError {
    OverflowError() : KelmoraError("Floating point overflow") {}
};

struct ZeroDivideError : KelmoraError {
    ZeroDivideError() : KelmoraError("Division by zero") {}
};

struct InvalidOpError : KelmoraError {
    InvalidOpError() : KelmoraError("Invalid floating point operation") {}
};

// Opening or reading a text file failed; only ever swallowed by a silent catch-all.
struct InOutError : KelmoraError {
    explicit InOutError(const std::string& what) : KelmoraError(what) {}
};
