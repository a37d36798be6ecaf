#pragma once
#include <utility>

#include "platform/events/Event.h"

// An event of a lower object that the wiring step connects to the higher one acting on it. Anyone may
// subscribe as to any event; the wiring step's own listener is replaced, not doubled, when a scene is
// wired again (tests wire a scene once more after adding to it).
template <typename... Args>
class WiredEvent : public engine::Event<Args...> {
public:
    void Wire(typename engine::Event<Args...>::Handler handler) {
        this->Unsubscribe(wired_);
        wired_ = this->Subscribe(std::move(handler));
    }

private:
    typename engine::Event<Args...>::Token wired_ = 0;
};
