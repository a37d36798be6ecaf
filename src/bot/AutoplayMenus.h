#pragma once

// The autoplay bot's way past every screen that is not the drive: on each, after it has settled, the bot
// presses what a player keen to play on would (start, claim, accept the continue, next level).
class AutoplayMenus {
public:
    // Registers one handler per screen with the bot; a second call replaces them.
    static void Register();
};
