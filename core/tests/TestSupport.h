#pragma once
// Helpers of the core tests: a scratch folder, a scoped C locale and a scoped
// environment variable.

#include "core/RuntimeError.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zel::test {

// A fresh folder under the system's temporary folder (or the folder given),
// removed with its contents.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::filesystem::path& parent = std::filesystem::temp_directory_path()) {
        std::string pattern = (parent / "zel-test-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("cannot create a scratch folder");
        path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // The folder with a final "/", as the program's folder variables end.
    std::string folder() const { return path_ + "/"; }
    std::string file(const std::string& name) const { return folder() + name; }

private:
    std::string path_;
};

// Switches the C locale for the lifetime of the object and restores the old one.
class ScopedLocale {
public:
    explicit ScopedLocale(const char* name) {
        const char* current = std::setlocale(LC_ALL, nullptr);
        previous_ = current ? current : "C";
        active_ = std::setlocale(LC_ALL, name) != nullptr;
    }
    ~ScopedLocale() { std::setlocale(LC_ALL, previous_.c_str()); }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

    bool active() const { return active_; }

private:
    std::string previous_;
    bool active_ = false;
};

// Sets an environment variable for the lifetime of the object and puts back
// its old value, or its absence.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name))
            previous_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnvironment() {
        if (previous_)
            ::setenv(name_, previous_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* name_;
    std::optional<std::string> previous_;
};

// The locales the number tests run under; ./test generates the two others.
inline const char* const TestLocales[] = {"C", "fr_FR.UTF-8", "de_DE.UTF-8", "en_US.UTF-8"};

// The number of the old platform's run-time error that f raises, 0 for none.
inline int errorNumberOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const RuntimeError& e) {
        return e.number();
    }
    return 0;
}

// A text of one-byte characters in an encoding of `width` bytes a character
// (2: UTF-16, 4: UTF-32), big-endian or little-endian, behind its byte-order
// mark when `mark`: the file another tool writes.
inline std::string wideText(std::string_view bytes, int width, bool bigEndian, bool mark) {
    std::string units;
    const auto unit = [&](char32_t c) {
        for (int i = 0; i < width; ++i)
            units += static_cast<char>((c >> (8 * (bigEndian ? width - 1 - i : i))) & 0xFF);
    };
    if (mark)
        unit(0xFEFF);
    for (char c : bytes)
        unit(static_cast<unsigned char>(c));
    return units;
}

}  // namespace zel::test
