#pragma once
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <utility>

// The "--name VALUE" options of a developer program. Anything else, or a name without its value, prints
// the usage and fails the whole parse.
class ToolOptions {
public:
    explicit ToolOptions(std::string usage) : usage_(std::move(usage)) {}

    ToolOptions& Add(const std::string& name, std::string& value) {
        setters_[name] = [&value](const char* text) { value = text; };
        return *this;
    }
    ToolOptions& Add(const std::string& name, std::filesystem::path& value) {
        setters_[name] = [&value](const char* text) { value = text; };
        return *this;
    }

    bool Parse(int argc, char** argv) const {
        for (int i = 1; i < argc; ++i) {
            const auto setter = setters_.find(argv[i]);
            if (setter == setters_.end() || i + 1 >= argc) {
                std::cerr << "usage: " << usage_ << "\n";
                return false;
            }
            setter->second(argv[++i]);
        }
        return true;
    }

private:
    std::string usage_;
    std::map<std::string, std::function<void(const char*)>> setters_;
};
