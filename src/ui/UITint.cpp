/*
 * Builds tweens that read and write a graphic's colour, or its alpha alone. The graphic is also
 * the tween's target, so killing tweens by that target stops them; it must outlive those still
 * running.
 */
#include "ui/UITint.h"

#include "platform/tween/TweenManager.h"
#include "platform/ui/Graphic.h"

engine::TweenHandle UITint::To(engine::Graphic& graphic, const glm::vec4& color, float duration) {
    engine::Graphic* g = &graphic;
    return engine::Tweens()
        .To([g] { return g->color; }, [g](const glm::vec4& c) { g->color = c; }, color, duration)
        .SetTarget(g);
}

engine::TweenHandle UITint::Alpha(engine::Graphic& graphic, float alpha, float duration) {
    engine::Graphic* g = &graphic;
    // Touches only the fourth channel, so red, green and blue set by other code during the fade
    // are kept.
    return engine::Tweens().To([g] { return g->color.a; }, [g](float a) { g->color.a = a; }, alpha, duration).SetTarget(g);
}
