/*
 * Builds the notice as a root that carries the component and a child panel that holds the band and
 * the message. The component gets pointers to panel and message, and the panel starts hidden until
 * SaveNotice shows it.
 */
#include "ui/SaveNoticeLayout.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/HudPieces.h"
#include "ui/SaveNotice.h"
#include "ui/UIFactory.h"

namespace {

constexpr glm::vec2 TOP{0.5f, 1.0f};
constexpr glm::vec2 BAND_POSITION{0.0f, -215.0f};
constexpr glm::vec2 BAND{1040.0f, 120.0f};
constexpr glm::vec4 BAND_COLOR{0.05f, 0.08f, 0.16f, 0.8f};
constexpr int SMALLEST_TEXT = 24;

}  // namespace

SaveNotice& SaveNoticeLayout::Build(engine::GameObject& canvas) {
    engine::GameObject& root = UIFactory::Element(canvas, "SaveNotice", {TOP, BAND_POSITION, BAND});
    auto& notice = root.AddComponent<SaveNotice>();
    engine::GameObject& panel = UIFactory::Fill(root, "Panel");
    engine::Image& band = HudPieces::Picture(panel, "Band", "pill", {glm::vec2(0.5f), glm::vec2(0.0f), BAND}, BAND_COLOR);
    // Lets a tap on the band reach what lies below it.
    band.raycastTarget = false;
    engine::Text& message = UIFactory::Label(panel, "Message", "", UIStyle::CAPTION,
                                             {glm::vec2(0.5f), glm::vec2(0.0f), BAND - glm::vec2(40.0f, 16.0f)});
    // The reason varies in length, so the text may shrink from CAPTION down to 24 to fit its box
    // of 1000 by 104.
    message.resizeTextForBestFit = true;
    message.resizeTextMinSize = SMALLEST_TEXT;
    message.resizeTextMaxSize = UIStyle::CAPTION;
    notice.panel = &panel;
    notice.message = &message;
    panel.SetActive(false);
    return notice;
}
