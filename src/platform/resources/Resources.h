#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/GameObject.h"

namespace engine {

// Templates built from the files of a content folder. Each file kind (by extension) has a
// loader; a file that fails to load is reported (file and reason) and skipped.
class Resources {
public:
    // Returns the template, or null with `error` saying what is wrong with the file.
    using Loader = std::function<std::unique_ptr<GameObject>(const std::filesystem::path& file, std::string& error)>;

    static void RegisterLoader(const std::string& extension, Loader loader);

    // Every template of `folder` (relative to the content folder, e.g. "Stages/Easy"), in file-name
    // order. Loaded once and kept; the pointers stay valid until Unload.
    static const std::vector<GameObject*>& LoadAll(const std::string& folder);
    static void UnloadAll();

private:
    struct Folder {
        std::vector<std::unique_ptr<GameObject>> owned;
        std::vector<GameObject*> templates;
    };
    static std::map<std::string, Loader>& Loaders();
    static std::map<std::string, Folder>& Cache();
};

}  // namespace engine
