#pragma once

namespace engine {
class GameObject;
}  // namespace engine

class ContinueMenu;

// The continue screen's elements: title, level and markers (with the lives in a challenge), the car under
// repair with its wrench and smoke, the continue button in its countdown ring, and "no thanks".
class ContinueMenuLayout {
public:
    static ContinueMenu& Build(engine::GameObject& canvas);
};
