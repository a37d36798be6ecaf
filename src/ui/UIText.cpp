/*
 * Fills numbered marks in a format one argument at a time, so marks without an argument stay in
 * the text as they are.
 */
#include "ui/UIText.h"

#include "ui/UIFactory.h"

std::string UIText::Format(const std::string& format, const std::vector<std::string>& args) {
    std::string out = format;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string mark = "{" + std::to_string(i) + "}";
        // The search resumes behind the inserted text; otherwise an argument containing its own
        // mark, such as "{0}" for index 0, would be replaced forever.
        for (auto at = out.find(mark); at != std::string::npos; at = out.find(mark, at + args[i].size())) {
            out.replace(at, mark.size(), args[i]);
        }
    }
    return out;
}

std::string UIText::Localized(const std::string& key, int number) {
    return Format(UIFactory::Localized(key), {std::to_string(number)});
}

std::string UIText::Fraction(int part, int whole) { return std::to_string(part) + "/" + std::to_string(whole); }
