/*
 * Rebuilds a row of copies from two templates each time the fill is set, and hands out single
 * copies by index.
 */
#include "ui/UIElementFill.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "ui/UIObjects.h"

void UIElementFill::SetFill(int progress, int total) {
    this->progress = progress;
    this->total = total;
    for (engine::GameObject* element : elements) {
        UIObjects::Destroy(element);
    }
    elements.clear();
    for (int i = 0; i < total; ++i) {
        // With progress 2 and total 3 this gives two filled and one empty; a missing template
        // leaves its places out, so the list can be shorter than `total`.
        engine::GameObject* original = i < progress ? FilledElement : EmptyElement;
        if (original) {
            elements.push_back(&UIObjects::InstantiateChild(*original, gameObject()));
        }
    }
}

engine::GameObject* UIElementFill::GetElementByIterator(int it) const {
    if (elements.empty()) {
        return nullptr;
    }
    // With three copies, -1 gives the first and 5 the last.
    return elements[std::clamp(it, 0, static_cast<int>(elements.size()) - 1)];
}

void UIElementFill::ForgetElement(int it) {
    if (it >= 0 && it < static_cast<int>(elements.size())) {
        elements.erase(elements.begin() + it);
    }
}

void UIElementFill::RemapReferences(const engine::ObjectMap& map) {
    FilledElement = map.Remap(FilledElement);
    EmptyElement = map.Remap(EmptyElement);
    for (auto*& element : elements) {
        element = map.Remap(element);
    }
}
