#pragma once
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/ui/Rect.h"

namespace engine {

class GameObject;

// What the UI shows right now, for the automation driver and tests.
struct UiElementInfo {
    std::string path;
    Rect screenRect;     // screen pixels
    float alpha = 1.0f;  // colour alpha times the UI groups'
    std::string text;    // labels only
    bool isLabel = false;
    Rect inkRect;        // labels only: what the glyphs cover, screen pixels
    std::optional<float> fill;  // filled images only: the part drawn, 0..1
    bool interactable = true;   // its UI groups let it take input and no handler on it would ignore a press
};

class UiInspector {
public:
    // Graphics that draw something on screen: active, under an enabled root canvas, not fully
    // transparent, not clipped away by a mask and not outside the screen. Drawing order.
    static std::vector<UiElementInfo> VisibleElements();
    // Elements that a click at their centre would reach (see ClickProblem), and their paths.
    static std::vector<GameObject*> ClickableElements();
    static std::vector<std::string> ClickableTargets();
    // Why a click on `element` would not reach it, or empty when it would: it must be active, have a
    // pointer down, up or click handler, lie under UI groups that let it take input, and be the target
    // of the topmost hit at its centre.
    static std::string ClickProblem(GameObject& element);
    // {"visible": [paths], "visibleRects": [rect], "visibleAlpha": [alpha], "visibleFill": [fill or null],
    // "visibleInteractable": [bool], "labels": [{"path", "text", "rect"}], "clickable": [paths],
    // "clickableRects": [rect]}, a rect being [x, y, width, height] in window pixels from the bottom-left
    // corner (a label's: its ink, else the element's rectangle), in the order of the paths.
    static nlohmann::json StateJson();
};

}  // namespace engine
