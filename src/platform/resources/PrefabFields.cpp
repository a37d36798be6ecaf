/*
 * Reads typed fields of one JSON entry into variables. For plain values, an absent field leaves
 * the variable alone, and a wrong one does the same but is reported. References to objects are
 * only queued in the build's links as callbacks that take the prefab's root, so paths are resolved
 * when those run, not while reading.
 */
#include "platform/resources/PrefabFields.h"

#include <algorithm>

namespace engine {
namespace {

bool IsNumberArray(const nlohmann::json& v, std::size_t size) {
    if (!v.is_array() || v.size() != size) {
        return false;
    }
    return std::all_of(v.begin(), v.end(), [](const nlohmann::json& x) { return x.is_number(); });
}

template <int N>
bool ReadVector(const nlohmann::json& v, glm::vec<N, float>& out) {
    // All items are checked before the first write, so [1, "a", 3] leaves `out` as it was.
    if (!IsNumberArray(v, N)) {
        return false;
    }
    for (int i = 0; i < N; ++i) {
        out[i] = v[static_cast<std::size_t>(i)].get<float>();
    }
    return true;
}

}  // namespace

GameObject* PrefabBuild::Resolve(GameObject& root, const std::string& path, const std::string& place) {
    // An empty path means the prefab's root itself.
    if (path.empty()) {
        return &root;
    }
    if (Transform* found = root.transform().Find(path)) {
        return &found->gameObject();
    }
    Error(place, "no object \"" + path + "\" in this prefab");
    return nullptr;
}

const nlohmann::json* PrefabFields::Find(const char* name, nlohmann::json::value_t kind, const char* expected) {
    // Null covers both an absent field and a wrong one; only the wrong one is reported, so callers
    // can simply skip on null.
    if (!entry_.contains(name)) {
        return nullptr;
    }
    const nlohmann::json& value = entry_[name];
    // JSON numbers are stored as signed, unsigned or float, so asking for a float accepts 3 as
    // well as 3.5. Other kinds must match exactly.
    const bool matches = kind == nlohmann::json::value_t::number_float ? value.is_number() : value.type() == kind;
    if (!matches) {
        Error(name, std::string("expected ") + expected);
        return nullptr;
    }
    return &value;
}

void PrefabFields::Read(const char* name, float& out) {
    if (auto* v = Find(name, nlohmann::json::value_t::number_float, "a number")) {
        out = v->get<float>();
    }
}

void PrefabFields::Read(const char* name, int& out) {
    if (!entry_.contains(name)) {
        return;
    }
    const auto& v = entry_[name];
    // Find compares a single stored type, but a parsed 5 is unsigned and -5 is signed; this test
    // accepts both and refuses 5.0.
    if (!v.is_number_integer()) {
        Error(name, "expected a whole number");
        return;
    }
    out = v.get<int>();
}

void PrefabFields::Read(const char* name, bool& out) {
    if (auto* v = Find(name, nlohmann::json::value_t::boolean, "true or false")) {
        out = v->get<bool>();
    }
}

void PrefabFields::Read(const char* name, std::string& out) {
    if (auto* v = Find(name, nlohmann::json::value_t::string, "a text")) {
        out = v->get<std::string>();
    }
}

void PrefabFields::Read(const char* name, glm::vec2& out) {
    if (entry_.contains(name) && !ReadVector<2>(entry_[name], out)) {
        Error(name, "expected [x, y]");
    }
}

void PrefabFields::Read(const char* name, glm::vec3& out) {
    if (entry_.contains(name) && !ReadVector<3>(entry_[name], out)) {
        Error(name, "expected [x, y, z]");
    }
}

void PrefabFields::Read(const char* name, glm::vec4& out) {
    if (entry_.contains(name) && !ReadVector<4>(entry_[name], out)) {
        Error(name, "expected [r, g, b, a]");
    }
}

void PrefabFields::Read(const char* name, std::vector<glm::vec3>& out) {
    auto* v = Find(name, nlohmann::json::value_t::array, "a list of [x, y, z]");
    if (!v) {
        return;
    }
    // Gathered aside so that one bad point leaves the caller's list as it was.
    std::vector<glm::vec3> points;
    for (const auto& item : *v) {
        glm::vec3 p;
        if (!ReadVector<3>(item, p)) {
            Error(name, "expected a list of [x, y, z]");
            return;
        }
        points.push_back(p);
    }
    out = std::move(points);
}

void PrefabFields::ReadObject(const char* name, GameObject*& out) {
    const nlohmann::json* value = Find(name, nlohmann::json::value_t::string, "a path");
    if (!value) {
        return;
    }
    // The link keeps references to the build and to `out`, so both must outlive it and stay in
    // place. The path and the place are copies and do not depend on the JSON. A path that is not
    // found sets `out` to null.
    build_.links.push_back([&build = build_, &out, path = value->get<std::string>(), place = Place(name)](GameObject& root) {
        out = build.Resolve(root, path, place);
    });
}

void PrefabFields::ReadObjects(const char* name, std::vector<GameObject*>& out) {
    // LinkEach only queues the callbacks, so the assign below sizes the list before they index
    // into it. Resizing it before the links have run would break those indices. An absent field
    // gives a count of 0 and empties the list.
    const std::size_t count = LinkEach(name, [&out](std::size_t i, GameObject& target) { out[i] = &target; });
    out.assign(count, nullptr);
}

std::size_t PrefabFields::LinkEach(const char* name, std::function<void(std::size_t, GameObject&)> resolve) {
    const nlohmann::json* list = Find(name, nlohmann::json::value_t::array, "a list of paths");
    if (!list) {
        return 0;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string place = Place(name) + "[" + std::to_string(i) + "]";
        if (!(*list)[i].is_string()) {
            build_.Error(place, "expected a path");
            // A bad item keeps its index: ["a", 5, "c"] queues links for 0 and 2 and still returns
            // 3, so slot 1 stays null in ReadObjects.
            continue;
        }
        // Each link carries its own copy of `resolve`, since it runs after this call has returned;
        // whatever that callback refers to must still exist then. It is not called for a path that
        // finds nothing.
        build_.links.push_back([&build = build_, resolve, i, path = (*list)[i].get<std::string>(), place](GameObject& root) {
            if (GameObject* target = build.Resolve(root, path, place)) {
                resolve(i, *target);
            }
        });
    }
    return list->size();
}

}  // namespace engine
