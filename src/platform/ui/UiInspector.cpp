/*
 * Reports what the UI shows and what a click could reach, computed afresh on each call.
 * VisibleElements walks the UI tree and keeps graphics that leave something on screen.
 * ClickableElements gathers candidates from the same kind of walk and keeps those for which
 * ClickProblem finds nothing wrong. StateJson joins both results into one JSON object.
 */
#include "platform/ui/UiInspector.h"

#include <cstdio>

#include "platform/device/Device.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventHandlerLookup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerUpHandler.h"
#include "platform/ui/IPressRefusal.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiElementPath.h"
#include "platform/ui/UiTreeWalker.h"

namespace engine {
namespace {

bool HasPointerHandler(const GameObject& object) {
    return !EventHandlerLookup::On<IPointerDownHandler>(object).empty() ||
           !EventHandlerLookup::On<IPointerUpHandler>(object).empty() ||
           !EventHandlerLookup::On<IPointerClickHandler>(object).empty();
}

// The first reason one of the element's handlers gives for ignoring a press now.
std::string PressRefusal(const GameObject& element) {
    for (const IPressRefusal* handler : EventHandlerLookup::On<IPressRefusal>(element)) {
        if (std::string refusal = handler->PressRefusal(); !refusal.empty()) {
            return refusal;
        }
    }
    return {};
}

nlohmann::json InWindow(const Rect& screenRect) {
    const glm::vec2 min = Device::Fit().ToWindow(screenRect.min);
    // Four plain numbers in braces become a JSON array, not an object.
    return {min.x, min.y, screenRect.width(), screenRect.height()};
}

std::string Point(const glm::vec2& p) {
    // snprintf cuts off and terminates whatever would not fit, so huge coordinates cannot overrun
    // the buffer.
    char text[64];
    std::snprintf(text, sizeof text, "(%.1f, %.1f)", p.x, p.y);
    return text;
}

}  // namespace

std::vector<UiElementInfo> UiInspector::VisibleElements() {
    std::vector<UiElementInfo> visible;
    const Rect screen{glm::vec2(0.0f), glm::vec2(Device::ScreenWidth(), Device::ScreenHeight())};
    UiTreeWalker::WalkAll([&](const UiNode& node) {
        if (!node.graphic) {
            return;
        }
        const float alpha = node.alpha * node.graphic->color.a;
        Rect bounds = UiTreeWalker::ScreenBounds(node);
        // Clipping comes before the tests below, so an element wholly outside its mask ends up
        // with empty bounds and is skipped.
        if (node.clip) {
            bounds = bounds.Intersect(*node.clip);
        }
        const auto* text = dynamic_cast<const Text*>(node.graphic);
        // The alpha test uses the product, so either a group or the graphic's own colour can hide
        // it. A label with an empty string counts as invisible even though its rectangle has an
        // area.
        if (alpha <= 0.0f || bounds.empty() || !bounds.Overlaps(screen) || (text && text->text.empty())) {
            return;
        }
        Rect ink;
        if (text) {
            // InkRect is in the label's own units, so it takes the node's transform to the screen
            // and then the same clip as the bounds. It can end up empty while the label is still
            // listed, for instance when the mask leaves only a blank part of the rectangle.
            ink = UiTreeWalker::ScreenBounds(node, text->InkRect());
            ink = node.clip ? ink.Intersect(*node.clip) : ink;
        }
        const auto* image = dynamic_cast<const Image*>(node.graphic);
        const bool filled = image && image->type == ImageType::Filled;
        // The values follow the field order of UiElementInfo; a field added or moved there must be
        // added or moved here too.
        visible.push_back({UiElementPath::Of(*node.object), bounds, alpha, text ? text->text : std::string(), text != nullptr,
                           ink, filled ? std::optional<float>(image->fillAmount()) : std::nullopt,
                           node.interactable && PressRefusal(*node.object).empty()});
    });
    return visible;
}

// The checks run in order and the first failure is the answer, so a hidden element reports that
// even if it is covered as well. The raycast comes last, once the element itself is known to be
// able to take a press.
std::string UiInspector::ClickProblem(GameObject& element) {
    if (!element.activeInHierarchy()) {
        return "it is hidden (inactive)";
    }
    if (!HasPointerHandler(element)) {
        return "it takes no clicks (no pointer down, up or click handler)";
    }
    if (!CanvasGroup::AllowsInteraction(element)) {
        return "a UI group on it or above it is not interactable";
    }
    if (std::string refusal = PressRefusal(element); !refusal.empty()) {
        return refusal;
    }
    const auto* rect = element.GetComponent<RectTransform>();
    if (!rect) {
        return "it has no rectangle";
    }
    // Only the centre is probed: an element covered everywhere but there passes, and one covered
    // just there fails.
    const glm::vec2 centre = rect->ScreenRect().center();
    const auto hits = EventSystem::RaycastAll(centre);
    if (hits.empty()) {
        return "nothing takes pointer hits at its centre " + Point(centre) +
               " (off screen, masked, or under a UI group that does not block raycasts)";
    }
    GameObject* top = hits.front().gameObject;
    // The object hit need not be the one that handles it, so the handler's object is compared with
    // the element. A down handler wins over a click handler, and that over an up handler: if the
    // hit resolves to A for down and to B for click, A is the target and B is reported as covered.
    GameObject* target = EventHandlerLookup::For<IPointerDownHandler>(top);
    target = target ? target : EventHandlerLookup::For<IPointerClickHandler>(top);
    target = target ? target : EventHandlerLookup::For<IPointerUpHandler>(top);
    if (target != &element) {
        // The message names the object that was hit, which may differ from the handler's object.
        return "it is covered at its centre " + Point(centre) + " by \"" + UiElementPath::Of(*top) + "\"";
    }
    return {};
}

std::vector<GameObject*> UiInspector::ClickableElements() {
    std::vector<GameObject*> candidates;
    UiTreeWalker::WalkAll([&](const UiNode& node) {
        // This cheap test spares most other nodes a raycast. ClickProblem runs only after the walk
        // has finished.
        if (node.interactable && HasPointerHandler(*node.object)) {
            candidates.push_back(node.object);
        }
    });
    std::erase_if(candidates, [](GameObject* c) { return !ClickProblem(*c).empty(); });
    return candidates;
}

std::vector<std::string> UiInspector::ClickableTargets() {
    std::vector<std::string> clickable;
    for (GameObject* c : ClickableElements()) {
        clickable.push_back(UiElementPath::Of(*c));
    }
    return clickable;
}

nlohmann::json UiInspector::StateJson() {
    // Explicit arrays make an empty list come out as [] instead of null.
    nlohmann::json visible = nlohmann::json::array();
    nlohmann::json visibleRects = nlohmann::json::array();
    nlohmann::json visibleAlpha = nlohmann::json::array();
    nlohmann::json visibleFill = nlohmann::json::array();
    nlohmann::json visibleInteractable = nlohmann::json::array();
    nlohmann::json labels = nlohmann::json::array();
    for (const UiElementInfo& e : VisibleElements()) {
        visible.push_back(e.path);
        visibleRects.push_back(InWindow(e.isLabel ? e.inkRect : e.screenRect));
        visibleAlpha.push_back(e.alpha);
        // Elements without a fill still add a null, because index i must mean the same element in
        // all the "visible" lists.
        visibleFill.push_back(e.fill ? nlohmann::json(*e.fill) : nlohmann::json(nullptr));
        visibleInteractable.push_back(e.interactable);
        if (e.isLabel) {
            labels.push_back({{"path", e.path}, {"text", e.text}, {"rect", InWindow(e.inkRect)}});
        }
    }
    nlohmann::json clickable = nlohmann::json::array();
    nlohmann::json clickableRects = nlohmann::json::array();
    for (GameObject* element : ClickableElements()) {
        clickable.push_back(UiElementPath::Of(*element));
        // The component is present here: ClickProblem rejects an element without a RectTransform.
        clickableRects.push_back(InWindow(element->GetComponent<RectTransform>()->ScreenRect()));
    }
    return {{"visible", visible},
            {"visibleRects", visibleRects},
            {"visibleAlpha", visibleAlpha},
            {"visibleFill", visibleFill},
            {"visibleInteractable", visibleInteractable},
            {"labels", labels},
            {"clickable", clickable},
            {"clickableRects", clickableRects}};
}

}  // namespace engine
