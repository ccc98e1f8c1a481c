#pragma once
// ContentSDKDebugging: the SDK debugging page: a switch row per registered channel (see
// SDKDebug). While the page shows, the channel lines waiting in SDKDebug's queue move to the
// SDK lines page, the last queued first, each marked with its channel.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/publisher/console/SDKDebug.h"

namespace engine {
class RectTransform;
}

namespace hairsalon {

class ContentText;

class ContentSDKDebugging : public engine::Component {
public:
    // Template of a channel row (an SDKDebuggingEntry).
    std::string entry_template;
    // Parent of the channel rows.
    engine::Ref<engine::RectTransform> tList;
    engine::Ref<ContentText> content_sdk_debugging_logs;

    // The page, once it has first started; null before.
    static ContentSDKDebugging* instance() { return instance_; }

    // A channel row for `channel`.
    void AddEntry(SDKDebug::ServiceName channel);

    void Start() override;
    void Update() override;
    ~ContentSDKDebugging() override;

private:
    static inline ContentSDKDebugging* instance_ = nullptr;
};

}  // namespace hairsalon
