/*
 * Registers a clearing volume with the snow field and keeps the shared slot behind its references
 * up to date.
 */
#include "snow/GrassDestroyer.h"

#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "snow/GrassController.h"

GrassDestroyer::GrassDestroyer() : self_(std::make_shared<GrassDestroyer*>(this)) {}

// Sharing the other volume's slot would make this copy's references lead to the original.
GrassDestroyer::GrassDestroyer(const GrassDestroyer& other)
    : Behaviour(other), on(other.on), sqrRadius(other.sqrRadius), self_(std::make_shared<GrassDestroyer*>(this)) {}

// References share the slot, so clearing it here makes all of them read null.
GrassDestroyer::~GrassDestroyer() { *self_ = nullptr; }

void GrassDestroyer::Start() {
    if (auto* field = engine::Scenes().FindFirstObjectOfType<GrassController>()) {
        field->AddDestroyer(*this);
    } else {
        engine::Log::Warning("GrassDestroyer on \"" + gameObject().name() +
                             "\": no GrassController in the loaded scenes; this volume clears no snow");
    }
}
