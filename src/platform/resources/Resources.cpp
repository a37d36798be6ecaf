/*
 * Loads the templates of a content folder on first request and serves them from a static cache
 * afterwards. LoadAll picks a loader by file extension, so loaders have to be registered before a
 * folder is first loaded; files without one are skipped and not looked at again until UnloadAll
 * empties the cache.
 */
#include "platform/resources/Resources.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "platform/resources/Paths.h"

namespace engine {

std::map<std::string, Resources::Loader>& Resources::Loaders() {
    static std::map<std::string, Loader> loaders;
    return loaders;
}

std::map<std::string, Resources::Folder>& Resources::Cache() {
    static std::map<std::string, Folder> cache;
    return cache;
}

void Resources::RegisterLoader(const std::string& extension, Loader loader) { Loaders()[extension] = std::move(loader); }

const std::vector<GameObject*>& Resources::LoadAll(const std::string& folder) {
    auto& cache = Cache();
    if (auto it = cache.find(folder); it != cache.end()) {
        return it->second.templates;
    }
    // The entry exists before the folder is checked, so a missing folder is remembered as empty
    // and warned about once. A std::map keeps references to its entries valid when others are
    // added.
    Folder& loaded = cache[folder];
    const std::filesystem::path dir = Paths::ContentDir() / folder;
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) {
        Log::Warning("content folder " + dir.string() + " does not exist; it holds no templates");
        return loaded.templates;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        if (entry.is_regular_file()) {
            files.push_back(entry.path());
        }
    }
    // The order of directory_iterator is unspecified, so sorting is what makes the result
    // repeatable.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        auto loader = Loaders().find(file.extension().string());
        if (loader == Loaders().end()) {
            continue;  // not a template file (notes, images used by templates, ...)
        }
        std::string error;
        auto object = loader->second(file, error);
        if (!object) {
            Log::Error("cannot load " + file.string() + ": " + (error.empty() ? "unknown reason" : error));
            continue;
        }
        // The plain pointer is taken first, as the move empties object.
        loaded.templates.push_back(object.get());
        loaded.owned.push_back(std::move(object));
    }
    return loaded.templates;
}

void Resources::UnloadAll() {
    Cache().clear();
}

}  // namespace engine
