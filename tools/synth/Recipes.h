#pragma once
#include "Signal.h"

// How each of the game's sounds is made. Every recipe is deterministic and returns a dry mono signal at a
// rough level; the sound bank normalises loudness afterwards.
namespace synth {

// Car: the three loops CarAudio plays (seamless; the engine is heard at pitch 1.5..3), blow-off, crashes by
// strength 0..2, the first landing and the engine start of the play button.
Signal EngineLoop();
Signal TireLoop();
Signal RedlineLoop();
Signal BlowOff();
Signal Crash(int severity);
Signal Landing();
Signal CarStart();

// The snow looks: the normal one first, then the five challenge looks.
enum class SnowLook { Normal, Powder, Ice, Slush, Packed, Sparkle };
inline constexpr int kSnowLookCount = 6;
const char* SnowLookName(SnowLook look);
Signal SnowCut(SnowLook look, int variant);

// Field pickups.
Signal CoinSpawn(int variant);
Signal CoinBounce(int variant);
Signal CoinCounter(int step);  // steps rise in pitch: a quick series climbs
Signal SnowmanSpawn();
Signal SnowmanBurst();

// The magnet and camera of the stage transition.
Signal MagnetDown();
Signal MagnetUp();
Signal MagnetAttach();
Signal MagnetRelease();
Signal CameraTransition();

// Menus and popups.
Signal UiClick(int variant);
Signal UiPopup();
Signal ShopSelect();
Signal ShopLocked();
Signal ShopTileJump(int variant);
Signal CountdownTick(int variant);
Signal RepairRatchet();
Signal RepairClank();

// Rewards and celebrations.
Signal CarUnlock();
Signal Upgrade();
Signal DailyItemActive();
Signal DailyCoinsX3();
Signal ChallengeStart();
Signal StageCompleted();
Signal FinalStage();
Signal PodiumShow();
Signal ConfettiPop();
Signal WinJingle();
Signal Lose();

// The background music: a seamless loop.
Signal MusicLoop();
inline constexpr double kMusicBeats = 64.0;
inline constexpr double kMusicBpm = 144.0;

}  // namespace synth
