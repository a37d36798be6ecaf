// Writes the stage files of content/Stages from the layouts of StageCatalogue, one readable prefab file
// per stage. Files in those folders that no layout makes are left alone and listed.
//
//   stagegen [--out DIR] [--only NAME]
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>

#include "PrettyJson.h"
#include "StageCatalogue.h"
#include "StageWriter.h"
#include "ToolOptions.h"

namespace {

namespace fs = std::filesystem;

// Turns every catalogue list into a folder of JSON files, one list after another. Each file is
// written as soon as its stage is reached, so a run that stops with an error keeps the files
// already written. The exit code is 2 for arguments that do not parse, 1 for a failed list or an
// unmatched --only name, and 0 otherwise.
struct Arguments {
    fs::path out = fs::path(SNOWSWEEP_SOURCE_CONTENT) / "Stages";
    std::string only;
};

bool Parse(int argc, char** argv, Arguments& args) {
    return ToolOptions("stagegen [--out DIR] [--only NAME]").Add("--out", args.out).Add("--only", args.only).Parse(argc, argv);
}

bool WriteText(const fs::path& path, const std::string& text) {
    // Binary mode keeps line ends as plain \n on Windows too, so the output does not differ by
    // platform.
    std::ofstream file(path, std::ios::binary);
    file << text;
    return static_cast<bool>(file);
}

// Writes one list's stages; false after reporting a stage that cannot be written.
bool WriteList(const stagegen::StageList& list, const Arguments& args, int& written) {
    const fs::path folder = args.out / list.folder;
    // With an error code, a failure is reported below instead of thrown; a folder that already
    // exists is no error.
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        std::cerr << folder.string() << ": cannot create the folder: " << error.message() << "\n";
        return false;
    }
    std::set<std::string> made;
    for (const stagegen::StageLayout& stage : list.stages) {
        // Names are recorded before the --only filter, so skipped stages still count as made and
        // the scan below does not list their files as strays.
        if (!made.insert(stage.name() + ".json").second) {
            std::cerr << list.folder << "/" << stage.name() << ": two layouts share this name\n";
            return false;
        }
        if (!args.only.empty() && stage.name() != args.only) {
            continue;
        }
        const fs::path path = folder / (stage.name() + ".json");
        if (!WriteText(path, stagegen::PrettyJson::Write(stagegen::StageWriter(stage).Document()))) {
            std::cerr << path.string() << ": cannot write the file\n";
            return false;
        }
        ++written;
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".json" && !made.count(entry.path().filename().string())) {
            std::cout << entry.path().string() << ": not made by stagegen, left as it is\n";
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Arguments args;
    if (!Parse(argc, argv, args)) {
        return 2;
    }
    int written = 0;
    for (const stagegen::StageList& list : stagegen::StageCatalogue::Lists()) {
        if (!WriteList(list, args, written)) {
            return 1;
        }
    }
    // Checked after all lists, since the name may belong to any of them.
    if (!args.only.empty() && written == 0) {
        std::cerr << "no stage is named " << args.only << "\n";
        return 1;
    }
    std::cout << "wrote " << written << " stage files under " << args.out.string() << "\n";
    return 0;
}
