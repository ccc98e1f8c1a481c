#pragma once
// PellimoAdsEventList: the subscribers of one event of the publisher's ad SDK. A subscriber may
// subscribe or unsubscribe anyone, itself included, while the event is being raised: raising
// calls those subscribed when it began.
#include <functional>
#include <utility>
#include <vector>

#include "src/publisher/ads/PellimoAdsEvent.h"

namespace hairsalon {

class PellimoAdsEventList {
public:
    using Handler = std::function<void(const PellimoAdsEvent&)>;

    // A token for Unsubscribe.
    int Subscribe(Handler handler) {
        subscribers_.emplace_back(++last_, std::move(handler));
        return last_;
    }
    void Unsubscribe(int token) {
        std::erase_if(subscribers_, [token](const auto& s) { return s.first == token; });
    }
    bool empty() const { return subscribers_.empty(); }
    void Raise(const PellimoAdsEvent& event) const {
        const auto subscribers = subscribers_;
        for (const auto& [token, handler] : subscribers)
            if (handler) handler(event);
    }
    void Clear() { subscribers_.clear(); }

private:
    std::vector<std::pair<int, Handler>> subscribers_;
    int last_ = 0;
};

}  // namespace hairsalon
