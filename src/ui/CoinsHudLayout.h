#pragma once

namespace engine {
class GameObject;
}  // namespace engine

class CoinsHud;

// The coin counter in the top-right corner: the balance on a dark pill with the coin at its end.
class CoinsHudLayout {
public:
    static CoinsHud& Build(engine::GameObject& canvas);
};
