/*
 * Serves UI sprites by name from one library shared by the whole program. A lookup tries the
 * sprites already loaded, then the list, which is read from disk on first need, and last loads the
 * picture and keeps it. A picture that fails to load is not remembered as failed, so the next
 * request tries it again, while the set of reported names holds back a second log line. Clearing
 * drops the sprites, the list and the reported names together.
 */
#include "ui/UISprites.h"

#include <map>
#include <optional>
#include <set>
#include <string>

#include <glm/glm.hpp>

#include "platform/log/Log.h"
#include "platform/resources/JsonFile.h"
#include "platform/resources/Paths.h"
#include "platform/ui/Sprite.h"

namespace {

constexpr const char* FOLDER = "ui";
constexpr const char* LIST_FILE = "sprites.json";
constexpr const char* FORMAT = "snowsweep.sprites";
constexpr int VERSION = 1;

struct Listed {
    std::string file;
    glm::vec4 border{0.0f};
};

struct Library {
    // Unset means not read yet, while an empty map means read without any usable entry; the
    // difference stops a broken list file from being read again on every lookup.
    std::optional<std::map<std::string, Listed, std::less<>>> list;
    std::map<std::string, std::shared_ptr<engine::Sprite>, std::less<>> loaded;
    std::set<std::string, std::less<>> reported;
};

// The library is built on the first call, so it does not depend on the order in which other static
// objects start.
Library& TheLibrary() {
    static Library library;
    return library;
}

void ReportOnce(std::string_view name, const std::string& problem) {
    // The insert succeeds only for a name not seen before, which makes the set itself the test for
    // the first report.
    if (TheLibrary().reported.insert(std::string(name)).second) {
        engine::Log::Error("UI sprites: " + problem);
    }
}

// A missing file, bad JSON or a wrong header gives an empty list instead of a failure, so later
// lookups report their sprites as not listed.
std::map<std::string, Listed, std::less<>> ReadList() {
    const auto path = engine::Paths::ContentDir() / FOLDER / LIST_FILE;
    nlohmann::json document;
    std::string error;
    std::map<std::string, Listed, std::less<>> list;
    if (!engine::JsonFile::Read(path, document, error) ||
        !engine::JsonFile::CheckHeader(document, FORMAT, VERSION, error)) {
        engine::Log::Error("UI sprites: " + error + "; the screens draw plain shapes");
        return list;
    }
    for (const auto& sprite : document.value("sprites", nlohmann::json::array())) {
        Listed entry{sprite.value("file", ""), glm::vec4(0.0f)};
        const auto border = sprite.value("border", nlohmann::json::array());
        // Short borders are padded with zeros and extra values ignored: [12, 8] becomes (12, 8, 0,
        // 0).
        for (int i = 0; i < 4 && i < static_cast<int>(border.size()); ++i) {
            entry.border[i] = border[i].is_number() ? border[i].get<float>() : 0.0f;
        }
        const std::string name = sprite.value("name", "");
        // One bad entry is skipped on its own, so the rest of the list stays usable.
        if (name.empty() || entry.file.empty()) {
            engine::Log::Error("UI sprites: an entry of " + path.string() + " has no name or no file");
            continue;
        }
        // A name listed twice keeps its first entry, because emplace does not overwrite.
        list.emplace(name, std::move(entry));
    }
    return list;
}

}  // namespace

// Callers asking for the same name share one sprite object, so a change made through one pointer
// shows for the others.
std::shared_ptr<engine::Sprite> UISprites::Get(std::string_view name) {
    Library& library = TheLibrary();
    if (auto found = library.loaded.find(name); found != library.loaded.end()) {
        return found->second;
    }
    if (!library.list) {
        library.list = ReadList();
    }
    const auto entry = library.list->find(name);
    if (entry == library.list->end()) {
        ReportOnce(name, "no sprite \"" + std::string(name) + "\" in content/ui/" + LIST_FILE);
        return nullptr;
    }
    std::string error;
    auto sprite = engine::Sprite::Load(engine::Paths::ContentDir() / FOLDER / entry->second.file, error,
                                       entry->second.border);
    if (!sprite) {
        ReportOnce(name, error);
        return nullptr;
    }
    // Stored only after a successful load, so a pointer found in the loaded map is never null.
    library.loaded.emplace(std::string(name), sprite);
    return sprite;
}

// Sprites still held by callers survive this, as they share ownership. Problems already logged can
// be logged again afterwards.
void UISprites::Clear() { TheLibrary() = Library{}; }
