#pragma once
#include <glm/glm.hpp>

// The game's visual language, shared by every screen: colours, type sizes and the feel of buttons.
enum class ButtonColor { Green, Blue, Orange, Red, Purple, Grey };

class UIStyle {
public:
    // Text and outlines.
    static inline const glm::vec4 White{1.0f};
    static inline const glm::vec4 Navy{0.106f, 0.216f, 0.388f, 1.0f};
    static inline const glm::vec4 Ink{0.169f, 0.290f, 0.439f, 1.0f};  // body text on cards
    static inline const glm::vec4 Outline{0.075f, 0.157f, 0.298f, 1.0f};
    static inline const glm::vec4 Sun{1.0f, 0.843f, 0.290f, 1.0f};  // highlights: level numbers, rewards
    static inline const glm::vec4 Sky{0.361f, 0.722f, 1.0f, 1.0f};  // accents that must show on snow
    // A veil over the game behind popups.
    static inline const glm::vec4 Veil{0.035f, 0.086f, 0.180f, 0.62f};
    // Switches.
    static inline const glm::vec4 SwitchOn{0.298f, 0.784f, 0.322f, 1.0f};
    static inline const glm::vec4 SwitchOff{0.694f, 0.745f, 0.804f, 1.0f};

    // Type sizes in canvas units.
    static constexpr int TITLE = 96;
    static constexpr int HEADING = 72;
    static constexpr int BUTTON = 64;
    static constexpr int BODY = 54;
    static constexpr int CAPTION = 42;

    // Buttons dip while held.
    static constexpr float PRESS_SCALE = 0.92f;
    static constexpr float PRESS_TIME = 0.16f;

    // Sizes in canvas units.
    static inline const glm::vec2 WideButton{560.0f, 170.0f};
    static constexpr float ROUND_BUTTON = 170.0f;
    static constexpr float ICON = 96.0f;
    static constexpr float MARGIN = 48.0f;

    static const char* ButtonSprite(ButtonColor color);
    static const char* RoundSprite(ButtonColor color);
    static const char* RibbonSprite(ButtonColor color);
};
