/*
 * Brings a row of template copies in line with the component's fields. UpdateObjects drops
 * pointers to copies that are gone, adds what is lacking, then places the whole row, so calling it
 * again after a change of spacing or centring also moves the older copies.
 */
#include "snow/ObjectLine.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

void ObjectLine::UpdateObjects() {
    length = std::max(length, 0);
    engine::Scene* scene = gameObject().scene();
    if (!objectTemplate || !scene) {
        engine::Log::Error("ObjectLine on \"" + gameObject().name() + "\": " +
                           (objectTemplate ? "not in a scene" : "no template object set") + "; no copies made");
        return;
    }
    // Must come before the count: a removed copy would otherwise fill a place in the row, and its
    // stale pointer would be used when placing.
    ForgetRemovedCopies();
    while (objects.size() < static_cast<std::size_t>(length)) {
        objects.push_back(&scene->Instantiate(*objectTemplate, &gameObject()));
    }
    // Uses the number of copies held, surplus ones included. Four copies at spacing 0.5 start at
    // -1 and stand at -1, -0.5, 0 and 0.5.
    const float x0 = center ? -0.5f * distance * static_cast<float>(objects.size()) : 0.0f;
    const float y0 = centerVertical ? -TemplateHalfHeight() : 0.0f;
    for (std::size_t j = 0; j < objects.size(); ++j) {
        objects[j]->transform().SetLocalPosition({x0 + distance * static_cast<float>(j), y0, 0.0f});
    }
}

void ObjectLine::Destroy(engine::GameObject& go) {
    if (engine::Scene* scene = go.scene()) {
        scene->Destroy(go);  // removed at the end of the frame
        return;
    }
    engine::Log::Error("ObjectLine.Destroy: \"" + go.name() +
                       "\" is a template, not a scene object; nothing destroyed");
}

// A copy destroyed by someone else leaves the children; its pointer must not be used again.
void ObjectLine::ForgetRemovedCopies() {
    const auto& children = gameObject().children();
    std::erase_if(objects, [&](const engine::GameObject* copy) {
        return std::none_of(children.begin(), children.end(),
                            [copy](const auto& child) { return child.get() == copy && child->IsAlive(); });
    });
}

// Needs objectTemplate set, which UpdateObjects checks first. A template without a renderer or
// mesh gives 0, so the row is not lowered.
float ObjectLine::TemplateHalfHeight() const {
    const auto* renderer = objectTemplate->GetComponent<engine::MeshRenderer>();
    return renderer && renderer->mesh() ? renderer->mesh()->bounds().extents.y : 0.0f;
}
