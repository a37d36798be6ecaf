#pragma once
#include <string>
#include <string_view>

namespace engine {

class GameObject;

// Names UI elements by path: the names from the root object down, joined by "/" ("Canvas/MainMenu/Play").
class UiElementPath {
public:
    static std::string Of(const GameObject& object);
    // The element under a root canvas at a full path, or else the one element whose path ends with
    // `path` at a "/" boundary (inactive elements included). Null with `error` when there is none or
    // several.
    static GameObject* Find(std::string_view path, std::string& error);
};

}  // namespace engine
