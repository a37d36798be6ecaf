/*
 * Turns an element into its path and a path back into an element. Find gathers the living objects
 * under the root canvases, parents before children, and compares the path that Of builds for each.
 * A full match wins at once, while a match on the ending counts only if it is the single one.
 */
#include "platform/ui/UiElementPath.h"

#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"

namespace engine {
namespace {

void Collect(GameObject& object, std::vector<GameObject*>& into) {
    into.push_back(&object);
    for (const auto& child : object.children()) {
        if (child->IsAlive()) {
            Collect(*child, into);
        }
    }
}

}  // namespace

std::string UiElementPath::Of(const GameObject& object) {
    std::string path = object.name();
    for (const GameObject* o = object.parent(); o; o = o->parent()) {
        path = o->name() + "/" + path;
    }
    return path;
}

GameObject* UiElementPath::Find(std::string_view path, std::string& error) {
    std::vector<GameObject*> elements;
    for (Canvas* canvas : Canvas::RootCanvasesInOrder()) {
        Collect(canvas->gameObject(), elements);
    }
    std::vector<GameObject*> matches;
    for (GameObject* element : elements) {
        const std::string full = Of(*element);
        if (full == path) {
            return element;
        }
        // "Play" matches "Canvas/Menu/Play" but not "Canvas/Menu/AutoPlay". The size test comes
        // first because the index would wrap below zero for equal lengths.
        if (full.size() > path.size() && full.ends_with(path) && full[full.size() - path.size() - 1] == '/') {
            matches.push_back(element);
        }
    }
    if (matches.size() == 1 && !path.empty()) {
        return matches.front();
    }
    if (matches.empty() || path.empty()) {
        error = "no UI element \"" + std::string(path) + "\" under an active canvas";
        return nullptr;
    }
    // At least two matches are left here, so both indices are valid.
    error = "\"" + std::string(path) + "\" names " + std::to_string(matches.size()) + " UI elements, e.g. \"" +
            Of(*matches[0]) + "\" and \"" + Of(*matches[1]) + "\"; give more of the path";
    return nullptr;
}

}  // namespace engine
