#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "support/ScratchFolder.h"

// The folders of src/ as a one-way stack (docs/architecture.md): a file may include headers of its own
// folder and of the folders below it, never of one above. One total order, so peers stay acyclic too.

namespace {

namespace fs = std::filesystem;

// Bottom first. The files directly in src/ (the program's entry) sit above all of them.
const std::vector<std::string> kOrder = {"platform",    "util",    "persistence", "snow", "vehicle", "progression",
                                         "pickups",     "levels",  "ui",          "bot",  "core"};

// The place of a folder in the order, or -1 for a name that is none of them.
int Rank(const std::string& folder) {
    const auto it = std::find(kOrder.begin(), kOrder.end(), folder);
    return it == kOrder.end() ? -1 : static_cast<int>(it - kOrder.begin());
}

std::string FirstFolder(const std::string& path) {
    const auto slash = path.find('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// The files directly in src/ sit above every folder.
int FileRank(const std::string& file) {
    const std::string folder = FirstFolder(file);
    return folder.empty() ? static_cast<int>(kOrder.size()) : Rank(folder);
}

// One line per include against the order, or per file or include the order cannot place.
using Faults = std::vector<std::string>;

void CheckInclude(const std::string& file, int line, bool quoted, const std::string& header, Faults& faults) {
    const std::string from = FirstFolder(file);
    const std::string to = FirstFolder(header);
    const std::string where = file + ":" + std::to_string(line) + ": includes " + header;
    if (Rank(to) < 0) {
        // A system header; a game header must be named from src/ so that its folder shows.
        if (quoted) {
            faults.push_back(where + ", which names no folder of src/");
        }
        return;
    }
    if (Rank(to) > FileRank(file)) {
        faults.push_back(where + ", but " + from + " is below " + to);
    }
}

void CheckFile(const fs::path& srcRoot, const fs::path& path, Faults& faults) {
    static const std::regex include(R"(^\s*#\s*include\s*(["<])([^">]+)[">])");
    const std::string file = fs::relative(path, srcRoot).generic_string();
    if (FileRank(file) < 0) {
        faults.push_back(file + ": folder " + FirstFolder(file) + " has no place in the order");
        return;
    }
    std::ifstream in(path);
    std::string text;
    std::smatch match;
    for (int line = 1; std::getline(in, text); ++line) {
        if (std::regex_search(text, match, include)) {
            CheckInclude(file, line, match[1] == "\"", match[2], faults);
        }
    }
}

Faults CheckTree(const fs::path& srcRoot) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(srcRoot)) {
        const auto extension = entry.path().extension();
        if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp")) {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    Faults faults;
    for (const auto& file : files) {
        CheckFile(srcRoot, file, faults);
    }
    return faults;
}

TEST(IncludeOrderTest, NoFileOfSrcIncludesAFolderAboveItsOwn) {
    const Faults faults = CheckTree(SNOWSWEEP_SOURCE_TREE);
    std::string listed;
    for (const auto& fault : faults) {
        listed += fault + "\n";
    }
    EXPECT_TRUE(faults.empty()) << listed;
}

TEST(IncludeOrderTest, FlagsUpwardEdgesAndIncludesItCannotPlace) {
    ScratchFolder src;
    src.Write("util/Up.h", "#pragma once\n#include <vector>\n#include \"core/Top.h\"\n");
    src.Write("core/Top.h", "#include \"util/Up.h\"\n#include \"platform/log/Log.h\"\n");
    src.Write("snow/Peer.cpp", "#include \"snow/Peer.h\"\n  #  include \"vehicle/Car.h\"\n");
    src.Write("vehicle/Car.h", "#include \"snow/Peer.h\"\n");
    src.Write("ui/Sneaky.cpp", "\n#include \"../core/Top.h\"\n");
    src.Write("platform/log/Log.h", "#include <core/Top.h>\n");
    src.Write("tools/Stray.h", "#pragma once\n");
    src.Write("main.cpp", "#include \"core/Top.h\"\n");

    EXPECT_EQ(CheckTree(src.Path()), (Faults{
                                          "platform/log/Log.h:1: includes core/Top.h, but platform is below core",
                                          "snow/Peer.cpp:2: includes vehicle/Car.h, but snow is below vehicle",
                                          "tools/Stray.h: folder tools has no place in the order",
                                          "ui/Sneaky.cpp:2: includes ../core/Top.h, which names no folder of src/",
                                          "util/Up.h:3: includes core/Top.h, but util is below core",
                                      }));
}

}  // namespace
