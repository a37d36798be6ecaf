#pragma once
#include "platform/scene/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// Tells the player, for as long as it lasts, that progress is not being saved this run and why (another
// copy of the game on the same data, a read-only or full disk). Never covers a tap.
class SaveNotice : public engine::Behaviour<SaveNotice> {
public:
    static constexpr const char* PREFIX = "Progress is not being saved: ";

    engine::GameObject* panel = nullptr;
    engine::Text* message = nullptr;

    void RemapReferences(const engine::ObjectMap& map) override;

protected:
    void Start() override;
    // The store may stop saving at any time (a disk that fills up), so it is looked at every frame.
    void Update() override;

private:
    void Refresh();
};
