#pragma once
// MessageReceiver: a component that hears messages sent to its node by name (Messages::Send),
// the way native code outside the engine calls back into a scene object: a method name and
// one string.
#include <string>
#include <string_view>

namespace engine {

class MessageReceiver {
public:
    virtual ~MessageReceiver() = default;
    // True when the method is one this receiver has.
    virtual bool OnMessage(std::string_view method, const std::string& data) = 0;
};

}  // namespace engine
