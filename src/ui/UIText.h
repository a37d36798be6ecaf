#pragma once
#include <string>
#include <vector>

// Texts built from the localization tables' formats.
class UIText {
public:
    // Replaces every "{i}" in `format` with `args[i]`.
    static std::string Format(const std::string& format, const std::vector<std::string>& args);
    // The localized format of `key` with one number.
    static std::string Localized(const std::string& key, int number);
    // "3/5".
    static std::string Fraction(int part, int whole);
};
