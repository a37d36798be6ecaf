#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class KeyCode {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    LeftArrow, RightArrow, UpArrow, DownArrow,
    Escape, Space, Return,
    Count
};

// Key names as the automation driver spells them: "A".."Z", "0".."9", "LeftArrow", "Escape", ...
std::optional<KeyCode> KeyFromName(std::string_view name);
std::string KeyName(KeyCode key);

}  // namespace engine
