#pragma once
// UiEvent<Args...>: a list of callbacks (Button::onClick, ScrollRect::onValueChanged, ...).
// It is a std::vector of std::function, so the usual list operations work, plus
// AddListener / RemoveAllListeners / Invoke. Invoke calls a copy of the list, so a
// listener may add or remove listeners (or clear the list) while it runs.
#include <functional>
#include <vector>

namespace engine {

template <class... Args>
class UiEvent : public std::vector<std::function<void(Args...)>> {
public:
    using Listener = std::function<void(Args...)>;
    void AddListener(Listener fn) { this->push_back(std::move(fn)); }
    void RemoveAllListeners() { this->clear(); }
    int listenerCount() const { return static_cast<int>(this->size()); }
    void Invoke(Args... args) const {
        const std::vector<Listener> copy(this->begin(), this->end());
        for (const Listener& fn : copy)
            if (fn) fn(args...);
    }
};

}  // namespace engine
