/*
 * Checks the row of filled and empty copies that UIElementFill makes from two templates. SetFill
 * takes the filled count and the total, and replaces the copies it still lists in elements;
 * ForgetElement takes a copy off that list, which also keeps it from being destroyed by the next
 * refill.
 */
#include <gtest/gtest.h>

#include "UIRig.h"
#include "ui/UIElementFill.h"

namespace {

class UIElementFillTest : public UIRig {
protected:
    void SetUp() override {
        UIRig::SetUp();
        filled = engine::GameObject::CreateTemplate("Full");
        empty = engine::GameObject::CreateTemplate("Empty");
        fill = &canvasObject->CreateChild("Lives").AddComponent<UIElementFill>();
        fill->FilledElement = filled.get();
        fill->EmptyElement = empty.get();
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (auto* e : fill->elements) {
            names.push_back(e->name());
        }
        return names;
    }
    // The fixture owns the templates and the component gets plain pointers to them, so they must
    // outlive it; they do, as TearDown unloads the scene before the fixture's members go.
    std::unique_ptr<engine::GameObject> filled;
    std::unique_ptr<engine::GameObject> empty;
    UIElementFill* fill = nullptr;
};

TEST_F(UIElementFillTest, ARefillReplacesTheCopies) {
    fill->SetFill(2, 3);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Full", "Full", "Empty"}));
    engine::GameObject* first = fill->elements[0];
    fill->SetFill(0, 2);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Empty", "Empty"}));
    // Asked before a frame runs, while the destroyed copy can still be queried. After the frame
    // the parent holds just the two new children.
    EXPECT_FALSE(first->IsAlive()) << "the old copies are destroyed";
    Frames(1);
    EXPECT_EQ(fill->transform().childCount(), 2);
}

TEST_F(UIElementFillTest, LookupsClampAndForgettingKeepsTheObject) {
    EXPECT_EQ(fill->GetElementByIterator(0), nullptr) << "nothing to return from an empty row";
    fill->SetFill(1, 3);
    EXPECT_EQ(fill->GetElementByIterator(-5), fill->elements.front());
    EXPECT_EQ(fill->GetElementByIterator(9), fill->elements.back());
    engine::GameObject* last = fill->elements.back();
    // Three elements have the indices 0 to 2, so 3 and -1 are the nearest misses on either side.
    fill->ForgetElement(3);
    fill->ForgetElement(-1);
    EXPECT_EQ(fill->elements.size(), 3u) << "out of range forgets nothing";
    fill->ForgetElement(2);
    EXPECT_EQ(fill->elements.size(), 2u);
    fill->SetFill(0, 0);
    EXPECT_TRUE(last->IsAlive()) << "a forgotten copy is left to whoever took it";
}

}  // namespace
