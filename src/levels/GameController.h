#pragma once
#include <cstdint>

#include "levels/LevelContext.h"
#include "platform/events/Event.h"
#include "platform/scene/Component.h"

class LevelController;

// Owns the coin balance and the continues of the level in play, decides what a destroyed car
// leads to, and moves the game between levels for the screens.
class GameController : public engine::Behaviour<GameController> {
public:
    static constexpr std::int32_t DEFAULT_CONTINUES = 2;
    static constexpr float TUTORIAL_RESPAWN_DELAY = 0.95f;
    static constexpr float CONTINUE_SCREEN_DELAY = 1.5f;

    LevelController* levelController = nullptr;
    // Handed by the wiring step, as `levelController` is.
    LevelContext context;
    std::int32_t maxContinuesAvailable = DEFAULT_CONTINUES;
    std::int32_t continuesAvailable = DEFAULT_CONTINUES;
    // The balance, always as stored.
    std::int32_t coins = 0;
    // The part of `coins` that flying coins have yet to bring to the counter: a show only, the coins are
    // stored before they fly.
    std::int32_t coinsOnTheWay = 0;
    // Raised after every change of `coins` with the signed, unmultiplied amount.
    engine::Event<int> OnCoinsChanged;
    // A death that a rewarded video may undo: the continue is on offer.
    engine::Event<> OnContinueOffered;
    // The attempt is over with no continue.
    engine::Event<> OnGameOver;
    // Raised when coins reach the counter (or are shown at once), with the coins shown.
    engine::Event<int> OnCoinsShown;

    // The coin multiplier applies to `amount`; the event carries `amount` itself. The counter shows them at once.
    void AddCoins(std::int32_t amount);
    // Adds and stores `amount` (multiplied) now, for coins that show it as they reach the counter; returns
    // the coins added. Called inside the transaction of whatever earned them.
    std::int32_t BookCoins(std::int32_t amount);
    // Booked coins have reached the counter (or will not fly after all).
    void ShowCoins(std::int32_t amount);
    // The balance as the counter shows it: without the coins still on their way.
    std::int32_t ShownCoins() const;
    bool HaveEnoughCoins(std::int32_t amount) const;
    // Does nothing when the balance is short.
    void RemoveCoins(std::int32_t amount);

    void Respawn();
    void RestartLevel();
    void NextLevel();
    void SpecialLevel();
    void BasicLevel();
    // Reloads the game scene from scratch.
    void Restart();
    void PlayUpgradeAnimation();
    void OnPlayerDie();
    void OnCoinMultiplierIncrease();
    // Clears the stage's snow, no snowman growing from it; `fast` also skips the next stage transition.
    void SkipStage(bool fast);

    // Whether a continue may be offered after a death now (before asking for a video).
    bool ContinueAllowed() const;
    // The rewarded video that pays for the next continue: the first of the level has its own.
    const char* ContinuePlacement() const;

protected:
    void Awake() override;
    void Update() override;

private:
    void StoreCoins(std::int32_t amountChanged);
    void RestoreContinues() { continuesAvailable = maxContinuesAvailable; }
    bool InSpecialLevel() const;
    bool InTutorialTier1() const;
    void EndAttempt(bool special);
    void ClearAllSnow();
    // N, M, B and V: a coin or a snowman near the car, and the two reward bursts.
    void ReadPickupKeys();
    void ResetStageProgress();
};
