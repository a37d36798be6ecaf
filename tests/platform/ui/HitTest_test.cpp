/*
 * Checks which element a screen point hits, and how canvas groups settle hits, interaction and
 * alpha for what lies below them. Hits come from a static raycast that takes only a screen point,
 * so every active canvas counts, including ones a test has finished with. The hit tests compare
 * the name of the topmost element; the group tests use the same panel and button but ask
 * CanvasGroup directly or count its notifications.
 */
#include <functional>

#include "UiFixture.h"

#include "platform/ui/ICanvasGroupChangedHandler.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask.h"

namespace {

using engine::CanvasGroup;

// A panel filling the canvas with a 200 × 100 button in its middle.
class HitTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Build();
    }
    // A fresh canvas in place of the last one.
    void Build() {
        // The previous canvas is only switched off, not destroyed. Left active, its button would
        // go on taking hits at the same place.
        canvasObject->SetActive(false);
        canvasObject = &scene.CreateObject("Canvas");
        canvas = &canvasObject->AddComponent<engine::Canvas>();
        // Fills the canvas, so a point that misses the button falls through to the panel and not
        // to nothing.
        panel = &Box(*canvasObject, "Panel", {0, 0}, {1080, 1920});
        button = &Box(*panel, "Button", {0, 0}, {200, 100});
    }
    std::string HitAt(glm::vec2 screen) const {
        // The raycast gives null when no element takes the hit.
        engine::GameObject* hit = engine::EventSystem::Raycast(screen);
        return hit ? hit->name() : "nothing";
    }

    engine::GameObject* panel = nullptr;
    engine::GameObject* button = nullptr;
};

TEST_F(HitTest, TheTopmostTargetTakesTheHitUnlessItOptsOut) {
    struct Case {
        const char* what;
        // Runs after Build. The lambdas reach panel and button through this, so they act on the
        // new objects and not on those that existed when the table was made.
        std::function<void()> change;
        const char* expected;
    } cases[] = {
        {"plain", [] {}, "Button"},
        {"not a raycast target", [this] { button->GetComponent<engine::Image>()->raycastTarget = false; }, "Panel"},
        {"inactive", [this] { button->SetActive(false); }, "Panel"},
        {"disabled image", [this] { button->GetComponent<engine::Image>()->SetEnabled(false); }, "Panel"},
        {"clear images still take hits", [this] { button->GetComponent<engine::Image>()->color.a = 0; }, "Button"},
        {"group lets hits through",
         [this] { panel->AddComponent<CanvasGroup>().SetBlocksRaycasts(false); }, "nothing"},
        {"a child group ignoring its parents takes hits again",
         [this] {
             // The panel's group stops hits for itself and all below it; the button's own group
             // then opts out of that rule, so only the button can be hit.
             panel->AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
             button->AddComponent<CanvasGroup>().SetIgnoreParentGroups(true);
         },
         "Button"},
        {"non-interactable groups still block",
         [this] { panel->AddComponent<CanvasGroup>().SetInteractable(false); }, "Button"},
        {"a disabled group counts for nothing",
         [this] { panel->AddComponent<CanvasGroup>().SetBlocksRaycasts(false); panel->GetComponent<CanvasGroup>()->SetEnabled(false); },
         "Button"},
        {"a later sibling lies on top",
         [this] { Box(*panel, "Cover", {0, 0}, {400, 400}); }, "Cover"},
        {"moved to the back",
         [this] { button->GetComponent<engine::RectTransform>()->SetAsFirstSibling(); Box(*panel, "Under", {0, 0}, {400, 400}).GetComponent<engine::RectTransform>()->SetAsFirstSibling(); }, "Button"},
    };
    // The changes are never undone, so each case gets a fresh canvas. In the last one the button
    // goes to the back first and Under then goes behind it, which leaves the button on top.
    for (const Case& c : cases) {
        Build();
        c.change();
        EXPECT_EQ(HitAt(Centre()), c.expected) << c.what;
    }
}

TEST_F(HitTest, HigherCanvasesLieOnTop) {
    auto& popups = scene.CreateObject("Popups");
    popups.AddComponent<engine::Canvas>().sortingOrder = 1;
    Box(popups, "Popup", {0, 0}, {100, 100});
    EXPECT_EQ(HitAt(Centre()), "Popup");
    // The order is changed on a live canvas, and the next raycast must already follow it.
    popups.GetComponent<engine::Canvas>()->sortingOrder = -1;
    EXPECT_EQ(HitAt(Centre()), "Button");
    const auto all = engine::EventSystem::RaycastAll(Centre());
    // An assertion that stops the test, since the next line reads index 2. The list runs front to
    // back: button, panel, then the popup on the lower canvas.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[2].gameObject->name(), "Popup");
}

TEST_F(HitTest, MasksClipHitsToTheirRectangle) {
    // A 200-unit window; its content is a 1000-unit strip that sticks out both ways.
    auto& view = Element(*panel, "View", glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.5f), {0, 400}, {200, 200});
    // The window is centred on {540, 1360} and clips to x 440..640, while the strip inside it
    // spans 40..1040.
    view.AddComponent<engine::RectMask>();
    Box(view, "Strip", {0, 0}, {1000, 100});
    EXPECT_EQ(HitAt(Screen({540, 1360})), "Strip");
    EXPECT_EQ(HitAt(Screen({900, 1360})), "Panel") << "outside the mask the strip is not there";
    // Nested masks clip to their overlap.
    auto& inner = Element(view, "Inner", glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.5f), {100, 0}, {200, 200});
    inner.AddComponent<engine::RectMask>();
    Box(inner, "Deep", {0, 0}, {1000, 100});
    // The inner window covers x 540..740, so it shares only 540..640 with the outer one: 600 lies
    // in both, 700 only in the inner.
    EXPECT_EQ(HitAt(Screen({600, 1360})), "Deep");
    EXPECT_EQ(HitAt(Screen({700, 1360})), "Panel") << "inside the inner mask but outside the outer one";
}

TEST_F(HitTest, RotatedAndScaledElementsHitTheirOwnShape) {
    button->transform().SetLocalEulerAngles({0, 0, 90});  // now 100 wide and 200 tall
    // 90 above the centre: inside the turned button, which reaches 100 up, but outside the
    // unturned one, which reaches 50.
    EXPECT_EQ(HitAt(Screen({540, 1050})), "Button");
    // 80 to the right: outside the turned button's 50, though the unturned one would reach 100.
    EXPECT_EQ(HitAt(Screen({620, 960})), "Panel");
    button->transform().SetLocalEulerAngles({0, 0, 0});
    button->transform().SetLocalScale({0.5f, 0.5f, 1});
    // At half scale the button reaches 50 to each side, so 80 misses and the 40 tested next hits.
    EXPECT_EQ(HitAt(Screen({620, 960})), "Panel");
    EXPECT_EQ(HitAt(Screen({580, 960})), "Button");
}

TEST_F(HitTest, GroupRulesForInputWalkUpUntilAGroupIgnoresItsParents) {
    auto& panelGroup = panel->AddComponent<CanvasGroup>();
    panelGroup.SetInteractable(false);
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(*button));
    auto& own = button->AddComponent<CanvasGroup>();
    own.SetIgnoreParentGroups(true);
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(*button));
    // The reverse case: now the button's own group refuses while the panel's allows. One refusal
    // on the way up is enough.
    own.SetInteractable(false);
    own.SetIgnoreParentGroups(false);
    panelGroup.SetInteractable(true);
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(*button));
    own.SetInteractable(true);
    panelGroup.SetAlpha(0.5f);
    own.SetAlpha(0.5f);
    // Alphas multiply up the tree, 0.5 * 0.5 = 0.25. Ignoring the parents leaves the group's own
    // 0.5.
    EXPECT_FLOAT_EQ(CanvasGroup::CombinedAlpha(*button), 0.25f);
    own.SetIgnoreParentGroups(true);
    EXPECT_FLOAT_EQ(CanvasGroup::CombinedAlpha(*button), 0.5f);
}

// Counts the notifications that reach its object.
class GroupWatcher : public engine::Behaviour<GroupWatcher>, public engine::ICanvasGroupChangedHandler {
public:
    int changes = 0;
    void OnCanvasGroupChanged() override { ++changes; }
};

TEST_F(HitTest, SwitchChangesTellTheSubtreeButAlphaDoesNot) {
    auto& watcher = button->AddComponent<GroupWatcher>();
    // Sits above the group, on the canvas, and so must hear nothing.
    auto& outsider = canvasObject->AddComponent<GroupWatcher>();
    auto& group = panel->AddComponent<CanvasGroup>();
    const int afterAdding = watcher.changes;
    EXPECT_EQ(afterAdding, 1) << "a group that comes on changes what lies below it";
    group.SetInteractable(false);
    // Sets the value it already has, which must not count as a change.
    group.SetInteractable(false);
    group.SetBlocksRaycasts(false);
    group.SetAlpha(0.3f);
    EXPECT_EQ(watcher.changes, afterAdding + 2) << "one call per real switch change, none for alpha";
    button->SetActive(false);
    group.SetIgnoreParentGroups(true);
    EXPECT_EQ(watcher.changes, afterAdding + 3) << "inactive elements hear it too, so they are right when shown";
    EXPECT_EQ(outsider.changes, 0);
}

}  // namespace
