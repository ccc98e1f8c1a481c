#pragma once
// Messages: delivers a call by object name and method name with one string argument, on the
// main thread, to the MessageReceiver components of the active nodes of that name (in the
// loaded and the persistent scenes). Outside SDKs call back into the game this way.
#include <string>
#include <string_view>

namespace engine {

class Messages {
public:
    // True when some receiver has the method; a message nobody has is dropped.
    static bool Send(std::string_view object_name, std::string_view method, const std::string& data);
};

}  // namespace engine
