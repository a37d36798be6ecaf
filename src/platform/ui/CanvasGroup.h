#pragma once
#include "platform/scene/Component.h"

namespace engine {

class GameObject;

// Settings for a whole UI subtree: its alpha (multiplied into every graphic), whether it takes input
// (interactable) and whether it takes pointer hits at all (blocksRaycasts). Groups combine up the parents
// until one that ignores its parent groups. Changing a switch (or enabling/disabling the group) tells
// every ICanvasGroupChangedHandler in the subtree.
class CanvasGroup : public Behaviour<CanvasGroup> {
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks);
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool ignore);

    // The walk from `object` up through its parents: every enabled group of an element counts, and the
    // walk ends after an element with a group that ignores its parents (interaction also ends after an
    // element with a non-interactable group).
    static bool AllowsInteraction(const GameObject& object);
    static bool AllowsRaycasts(const GameObject& object);
    static float CombinedAlpha(const GameObject& object);

protected:
    void OnEnable() override { NotifySubtree(); }
    void OnDisable() override { NotifySubtree(); }

private:
    void NotifySubtree();

    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
