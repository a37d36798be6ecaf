#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A multicast event: any number of listeners, called in subscription order.
// Listeners may subscribe or unsubscribe while the event is being raised.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Token = int;

    Token Subscribe(Handler handler) {
        Token token = nextToken_++;
        handlers_.emplace_back(token, std::move(handler));
        return token;
    }

    void Unsubscribe(Token token) {
        std::erase_if(handlers_, [token](const auto& entry) { return entry.first == token; });
    }

    void Clear() { handlers_.clear(); }
    bool Empty() const { return handlers_.empty(); }
    std::size_t Count() const { return handlers_.size(); }

    void Invoke(Args... args) const {
        auto snapshot = handlers_;  // a copy, so handlers may change the list
        for (auto& [token, handler] : snapshot) {
            handler(args...);
        }
    }

private:
    std::vector<std::pair<Token, Handler>> handlers_;
    Token nextToken_ = 1;
};

}  // namespace engine
