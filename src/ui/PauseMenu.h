#pragma once
#include "ui/UIPanel.h"

// Lies over the gameplay screen: while it is open the game is frozen and silent.
class PauseMenu : public engine::Behaviour<PauseMenu, UIPanel> {
public:
    // Always at once, whatever the flag: a fade could not run in frozen time.
    void Show(bool with_animation) override;
    void Hide(bool with_animation) override;
    void OnClose();
};
