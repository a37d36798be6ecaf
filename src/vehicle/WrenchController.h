#pragma once
#include "platform/scene/Component.h"

// The repair wrench of the continue screen: while shown it swings back and forth with a ratchet sound
// at each end of the swing.
class WrenchController : public engine::Behaviour<WrenchController> {
public:
    static constexpr int ANIMATION_ID = 222;

    void onShow();
    void onHide();
};
