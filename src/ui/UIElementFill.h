#pragma once
#include <vector>

#include "platform/scene/Component.h"

namespace engine {
class GameObject;
}  // namespace engine

// A row of filled and empty copies of two templates, e.g. the lives of a challenge.
class UIElementFill : public engine::Behaviour<UIElementFill> {
public:
    engine::GameObject* FilledElement = nullptr;
    engine::GameObject* EmptyElement = nullptr;
    int progress = 0;
    int total = 0;
    std::vector<engine::GameObject*> elements;

    // Replaces the copies: `total` of them, the first `progress` filled.
    void SetFill(int progress, int total);
    // The copy at `it` clamped into the list; null when there is none.
    engine::GameObject* GetElementByIterator(int it) const;
    // Drops the copy at `it` from the list without destroying it (someone else animates it away).
    void ForgetElement(int it);

    void RemapReferences(const engine::ObjectMap& map) override;
};
