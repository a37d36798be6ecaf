/*
 * Loops a wait and a move on the target, or on its own transform without one.
 */
#include "ui/UIMove.h"

#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/RectTransform.h"

void UIMove::Start() {
    engine::Transform& t = target ? target->transform() : transform();
    // Being relative, a deltaMove of 50 up from y 20 ends at 70; the Restart loop then jumps back
    // to 20.
    auto move = engine::Tweens()
                    .To([&t] { return t.localPosition(); }, [&t](const glm::vec3& p) { t.SetLocalPosition(p); },
                        deltaMove, duration)
                    .SetRelative()
                    .SetEase(ease);
    *animation_ = engine::Tweens()
                      .Sequence()
                      .AppendInterval(delay)
                      .Append(move)
                      .SetLoops(-1, engine::LoopType::Restart)
                      .SetTarget(&t);
}
