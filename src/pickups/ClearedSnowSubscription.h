#pragma once
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "snow/GrassController.h"

// Joins a listener to the snow field's cleared-tuft event. The field holds the listener weakly through
// `self`, so either side may go first.
class ClearedSnowSubscription {
public:
    template <typename Listener>
    static void Join(Listener& listener, std::shared_ptr<Listener*>& self) {
        GrassController* field = engine::Scenes().FindFirstObjectOfType<GrassController>();
        if (!field) {
            engine::Log::Warning("\"" + listener.gameObject().name() +
                                 "\": no GrassController in the loaded scenes; cleared snow spawns nothing");
            return;
        }
        self = std::make_shared<Listener*>(&listener);
        field->OnGrassDestroyed.Subscribe([weak = std::weak_ptr<Listener*>(self)](glm::vec3 position) {
            if (auto alive = weak.lock()) {
                (*alive)->Handle_OnGrassDestroyed(position);
            }
        });
    }
};
