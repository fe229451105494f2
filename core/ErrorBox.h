#pragma once
// The error handler every trapping procedure shares: "[Procedure]:" and the
// error text in a box with the product title, then the procedure's neutral value.

#include <exception>
#include <string>

namespace zel {

constexpr const char* ProductTitle = "Orvelle";

// Beeps (unless told not to) and shows "[procedure]:" followed by the error text.
void showProcedureError(const std::string& procedure, const std::exception& error,
                        bool beepFirst = true);

// The same box for an error met in reading a file, the file's path after the
// error text: "[procedure]:File not found (/share/zel/x.DB)".
void showFileError(const std::string& procedure, const std::exception& error,
                   const std::string& path);

// Runs body(); on any error shows the procedure's box and returns neutral.
template <class T, class Body>
T guarded(const std::string& procedure, T neutral, Body&& body, bool beepFirst = true) {
    try {
        return body();
    } catch (const std::exception& e) {
        showProcedureError(procedure, e, beepFirst);
        return neutral;
    }
}

}  // namespace zel
