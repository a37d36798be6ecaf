/*
 * Combines the group settings that apply to an element and announces changes to them. Queries walk
 * from the element up through its parents and fold in each enabled group, while notifications go
 * the other way, down from the group's object. Nothing is cached, so a query reflects the
 * hierarchy as it is at the call.
 */
#include "platform/ui/CanvasGroup.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/ui/ICanvasGroupChangedHandler.h"

namespace engine {
namespace {

void NotifyTree(GameObject& object) {
    // Handlers on the object itself hear the change before those on its children.
    for (const auto& component : object.components()) {
        if (auto* handler = dynamic_cast<ICanvasGroupChangedHandler*>(component.get()); handler && component->IsAlive()) {
            handler->OnCanvasGroupChanged();
        }
    }
    for (const auto& child : object.children()) {
        NotifyTree(*child);
    }
}

// Walks up from `object`; `step` folds one enabled group and says whether the walk goes on.
template <typename Step>
void WalkGroups(const GameObject& object, Step step) {
    for (const GameObject* o = &object; o; o = o->parent()) {
        bool goOn = true;
        for (const CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
            if (group->enabled()) {
                // The step stands left of && so that it runs for each enabled group on the
                // element, even after one has ended the walk. The stop takes effect only once the
                // whole element is folded in.
                goOn = step(*group) && goOn;
                goOn = goOn && !group->ignoreParentGroups();
            }
        }
        if (!goOn) {
            return;
        }
    }
}

}  // namespace

// Unlike the switches below, an alpha change notifies no handler.
void CanvasGroup::SetAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.0f, 1.0f); }

void CanvasGroup::SetInteractable(bool interactable) {
    if (interactable_ != interactable) {
        interactable_ = interactable;
        NotifySubtree();
    }
}

void CanvasGroup::SetBlocksRaycasts(bool blocks) {
    if (blocksRaycasts_ != blocks) {
        blocksRaycasts_ = blocks;
        NotifySubtree();
    }
}

void CanvasGroup::SetIgnoreParentGroups(bool ignore) {
    if (ignoreParentGroups_ != ignore) {
        ignoreParentGroups_ = ignore;
        NotifySubtree();
    }
}

void CanvasGroup::NotifySubtree() { NotifyTree(gameObject()); }

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allowed = true;
    WalkGroups(object, [&allowed](const CanvasGroup& g) {
        allowed = allowed && g.interactable();
        // One group that refuses settles the answer, so the walk needn't go higher.
        return g.interactable();
    });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
    bool allowed = true;
    WalkGroups(object, [&allowed](const CanvasGroup& g) {
        allowed = allowed && g.blocksRaycasts();
        return g.blocksRaycasts();
    });
    return allowed;
}

float CanvasGroup::CombinedAlpha(const GameObject& object) {
    float alpha = 1.0f;
    WalkGroups(object, [&alpha](const CanvasGroup& g) {
        alpha *= g.alpha();
        // Only a group that ignores its parents ends this walk. Nested alphas of 0.5 and 0.5 give
        // 0.25.
        return true;
    });
    return alpha;
}

}  // namespace engine
