// Menu, shop and popup sounds: short, woody and friendly, tuned to the music's key of C.
#include <cmath>

#include "Biquad.h"
#include "Envelope.h"
#include "Instruments.h"
#include "Noise.h"
#include "Recipes.h"
#include "Reverb.h"

namespace synth {

Signal UiClick(int variant) {
    // A soft wooden tap with a tiny pop on top.
    Signal out = Marimba(variant == 0 ? 1318.5 : 1174.7, 0.09);  // E6 / D6
    MixInto(out, Glide(2000.0, 900.0, 0.02), 0.0, 0.2f);
    FadeOut(out, 0.02);
    return out;
}

Signal UiPopup() {
    // A rising bloop with two notes and a breath of air as a panel slides in.
    Signal out = Glide(420.0, 900.0, 0.12, true);
    Scale(out, 0.4f);
    MixInto(out, Marimba(NoteHz(79), 0.25), 0.02, 0.6f);  // G5
    MixInto(out, Marimba(NoteHz(86), 0.3), 0.08, 0.6f);   // D6
    MixInto(out, Whoosh(0.25, 1500.0, 4000.0, 1.0, 0.4, 601), 0.0, 0.15f);
    Reverb(0.3f, 0.4f).Apply(out, 0.15f, 0.15);
    return out;
}

Signal ShopSelect() {
    Signal out = Marimba(NoteHz(88), 0.3);                 // E6
    MixInto(out, Marimba(NoteHz(95), 0.35), 0.07, 0.8f);  // B6
    Reverb(0.3f, 0.4f).Apply(out, 0.15f, 0.15);
    return out;
}

Signal ShopLocked() {
    // A muted "bonk-bonk" falling a fourth: not this one.
    Signal out = Marimba(NoteHz(69), 0.25);                // A4
    MixInto(out, Marimba(NoteHz(64), 0.3), 0.1, 0.9f);   // E4
    MixInto(out, Thump(160.0, 90.0, 0.1, 611), 0.0, 0.3f);
    Biquad(Biquad::Kind::LowPass, 1600.0).Run(out);
    return out;
}

Signal ShopTileJump(int variant) {
    // A quick woodblock tick for each hop of the shuffle.
    Signal out = Marimba(variant == 0 ? 2093.0 : 2349.3, 0.05);  // C7 / D7
    MixInto(out, Burst({0.004, 0.0002, 4500.0, 4000.0, 1.2, false, 620 + static_cast<std::uint64_t>(variant)}), 0.0, 0.2f);
    FadeOut(out, 0.01);
    return out;
}

Signal CountdownTick(int variant) {
    // A clock-like tick and tock.
    Signal out = Marimba(variant == 0 ? 1760.0 : 1318.5, 0.07);
    MixInto(out, Burst({0.006, 0.0002, 3500.0, 3000.0, 2.0, false, 630 + static_cast<std::uint64_t>(variant)}), 0.0, 0.35f);
    FadeOut(out, 0.015);
    return out;
}

Signal RepairRatchet() {
    // A ratchet wrench turning: a quick run of metal pawl clicks.
    Signal out = Silence(0.36);
    for (int i = 0; i < 6; ++i) {
        const float level = 1.0f - 0.1f * static_cast<float>(i);
        MixInto(out, ModalHit(3100.0 + 40 * (i % 2), SteelModes(640 + i, 0.035), 0.05), 0.045 * i, level);
        MixInto(out, Burst({0.006, 0.0002, 4800.0, 4500.0, 1.5, false, 650 + static_cast<std::uint64_t>(i)}), 0.045 * i,
                0.4f * level);
    }
    return out;
}

Signal RepairClank() {
    // The bolt seats: a ringing clank on steel with a small knock.
    Signal out = ModalHit(880.0, SteelModes(661, 0.3), 0.4);
    MixInto(out, Thump(220.0, 120.0, 0.1, 662), 0.0, 0.4f);
    Reverb(0.3f, 0.5f).Apply(out, 0.15f, 0.15);
    return out;
}

}  // namespace synth
