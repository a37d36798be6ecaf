#pragma once
#include <mutex>
#include <string>
#include <string_view>

#include "platform/log/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneManager.h"

// A component the game keeps once per type, created on first use in the scene that survives loads.
// Usage: class Audio : public Singleton<Audio> { public: static constexpr std::string_view kTypeName = "Audio"; };
// Once any T is destroyed (which includes the teardown when the application quits) Instance()
// answers null for good, so late callers during shutdown cannot resurrect a holder.
template <typename T>
class Singleton : public engine::Behaviour<T> {
public:
    static T* Instance() {
        if (shuttingDown_) {
            engine::Log::Warning("[Singleton] Instance '" + std::string(T::kTypeName) +
                                 "' already destroyed. Returning null.");
            return nullptr;
        }
        // Recursive: T's Awake runs inside the creation below and may ask for the instance again.
        std::lock_guard<std::recursive_mutex> guard(lock_);
        if (!instance_) {
            instance_ = engine::Scenes().FindFirstObjectOfType<T>();
        }
        if (!instance_) {
            instance_ = &Create();
        }
        return instance_;
    }

    // Fresh state for tests only; the game never clears the flag.
    static void ResetShuttingDownForTests() {
        std::lock_guard<std::recursive_mutex> guard(lock_);
        shuttingDown_ = false;
        instance_ = nullptr;
    }

protected:
    // Derived holders that override this must call it.
    void OnDestroy() override {
        std::lock_guard<std::recursive_mutex> guard(lock_);
        shuttingDown_ = true;
        if (instance_ == this) {
            instance_ = nullptr;
        }
    }

private:
    static T& Create() {
        // The persistent scene is the one that survives loads, so no move is needed afterwards.
        engine::GameObject& object =
            engine::Scenes().PersistentScene().CreateObject(std::string(T::kTypeName) + " (Singleton)");
        return object.AddComponent<T>();
    }

    static inline bool shuttingDown_ = false;
    static inline std::recursive_mutex lock_;
    static inline T* instance_ = nullptr;
};
