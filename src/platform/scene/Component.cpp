/*
 * Forwards a component's transform to its owner and reports changes of the enabled flag to the
 * scene, which decides what hooks they set off.
 */
#include "platform/scene/Component.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    // Without a scene, as in a template, just the flag changes.
    if (owner_ && owner_->scene()) {
        owner_->scene()->Refresh(*this);
    }
}

bool Component::isActiveAndEnabled() const {
    return alive_ && enabled_ && owner_ && owner_->scene() && owner_->activeInHierarchy();
}

}  // namespace engine
