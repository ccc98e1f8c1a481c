/*
 * Lists a switch row for each activated channel and, on each Update, drains SDKDebug's shared
 * queue into the lines page.
 */
#include "src/publisher/console/ContentSDKDebugging.h"

#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/ui/RectTransform.h"
#include "src/publisher/console/ContentText.h"
#include "src/publisher/console/SDKDebuggingEntry.h"
#include "src/publisher/console/SDKLog.h"

namespace hairsalon {

void ContentSDKDebugging::Start() {
    instance_ = this;
    for (SDKDebug::ServiceName channel : SDKDebug::activated_debug_services()) AddEntry(channel);
}

void ContentSDKDebugging::AddEntry(SDKDebug::ServiceName channel) {
    engine::RectTransform* list = tList.get();
    if (!list || entry_template.empty()) return;
    engine::Node* row = engine::Resources::Instantiate(entry_template, &list->node());
    if (auto* entry = row ? row->GetComponent<SDKDebuggingEntry>() : nullptr) entry->Init(static_cast<int>(channel));
}

void ContentSDKDebugging::Update() {
    ContentText* lines = content_sdk_debugging_logs.get();
    // Without a lines page the queue is left as it is.
    if (!lines) return;
    std::deque<SDKLog>& queue = SDKDebug::logQueue();
    while (!queue.empty()) {
        SDKLog& line = queue.back();
        // The swap hands the text over without copying it; the element is popped only afterwards
        // because line refers to it.
        lines->NewRow(0, static_cast<int>(line.service_name)).swap(line.message);
        queue.pop_back();
    }
}

ContentSDKDebugging::~ContentSDKDebugging() {
    // Cleared only by the registered page, so an older one going away leaves a newer one in place.
    if (instance_ == this) instance_ = nullptr;
}

}  // namespace hairsalon
