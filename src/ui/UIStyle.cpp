/*
 * Maps a button colour to the name of the matching button, round button or ribbon sprite. The
 * results are string literals, so callers may keep the pointers and need not free them.
 */
#include "ui/UIStyle.h"

const char* UIStyle::ButtonSprite(ButtonColor color) {
    switch (color) {
        case ButtonColor::Green: return "button_green";
        case ButtonColor::Blue: return "button_blue";
        case ButtonColor::Orange: return "button_orange";
        case ButtonColor::Red: return "button_red";
        case ButtonColor::Purple: return "button_purple";
        case ButtonColor::Grey: return "button_grey";
    }
    // Reached only by a value outside the enum, such as a cast integer; grey then stands in.
    return "button_grey";
}

const char* UIStyle::RoundSprite(ButtonColor color) {
    switch (color) {
        case ButtonColor::Green: return "round_green";
        case ButtonColor::Blue: return "round_blue";
        case ButtonColor::Orange: return "round_orange";
        case ButtonColor::Red: return "round_red";
        case ButtonColor::Purple: return "round_purple";
        case ButtonColor::Grey: return "round_grey";
    }
    return "round_grey";
}

// Ribbons come in the three colours a banner needs: red for titles, blue for information, gold for rewards.
const char* UIStyle::RibbonSprite(ButtonColor color) {
    // Fewer ribbons than colours: Orange gives the gold one, while Green, Purple and Grey share
    // blue with Blue.
    switch (color) {
        case ButtonColor::Red: return "ribbon_red";
        case ButtonColor::Orange: return "ribbon_gold";
        default: return "ribbon_blue";
    }
}
