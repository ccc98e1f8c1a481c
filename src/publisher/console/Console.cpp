/*
 * Runs the console panel: it switches pages, captures log lines and saves them to a file. The
 * visible page is not stored but read back from the nodes' active flags, which SwitchMenu sets.
 * HandleLog queues rows on the logs page while logsActive holds, and FlushRows turns queued rows
 * into entries, which SaveLogs then collects. Update waits for the ad services and lists their
 * versions once.
 */
#include "src/publisher/console/Console.h"

#include <chrono>
#include <ctime>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/publisher/ads/AdServices.h"
#include "src/publisher/config/AppConfig.h"
#include "src/publisher/console/ContentAds.h"
#include "src/publisher/console/ContentSDKDebugging.h"
#include "src/publisher/console/ContentStats.h"
#include "src/publisher/console/ContentText.h"
#include "src/publisher/console/LogEntry.h"
#include "src/publisher/storage/SystemUtils.h"

namespace hairsalon {

engine::Node* Console::Page(ConsoleMenu page) const {
    engine::Component* c = nullptr;
    switch (page) {
        case ConsoleMenu::None: break;
        case ConsoleMenu::ContentAds: c = content_ads.get(); break;
        case ConsoleMenu::ContentVersions: c = content_versions.get(); break;
        case ConsoleMenu::ContentLogs: c = content_logs.get(); break;
        case ConsoleMenu::ContentStats: c = content_stats.get(); break;
        case ConsoleMenu::ContentSDKDebugging: c = content_sdk_debugging.get(); break;
        case ConsoleMenu::ContentSDKDebuggingLogs: c = content_sdk_debugging_logs.get(); break;
    }
    return c ? &c->node() : nullptr;
}

void Console::SwitchMenu(ConsoleMenu page) {
    // The bounds are the page numbers of ConsoleMenu, so a new page needs a higher limit here and
    // in shownPage, and a case in Page. None is 0 and matches no page, which hides them all.
    for (int i = 1; i <= 6; ++i) {
        const auto p = static_cast<ConsoleMenu>(i);
        engine::Node* n = Page(p);
        if (n && n->activeSelf() != (p == page)) n->SetActive(p == page);
    }
}

ConsoleMenu Console::shownPage() const {
    // Should several pages be active, the lowest number wins.
    for (int i = 1; i <= 6; ++i)
        if (engine::Node* n = Page(static_cast<ConsoleMenu>(i)); n && n->activeSelf()) return static_cast<ConsoleMenu>(i);
    return ConsoleMenu::None;
}

void Console::ShowNone() {
    SwitchMenu(ConsoleMenu::None);
    // Each image and label is flipped from its own current state, so repeated calls alternate
    // between collapsed and open. Start calls this too, which inverts the state the panel was
    // built with.
    for (auto& image : imgNavigationButtons)
        if (engine::Image* i = image.get()) i->SetEnabled(!i->enabled());
    for (auto& label : txtNavigationButtons)
        if (engine::Text* t = label.get()) t->SetEnabled(!t->enabled());
}

void Console::ShowAdsContent() { SwitchMenu(ConsoleMenu::ContentAds); }
void Console::ShowVersionsContent() { SwitchMenu(ConsoleMenu::ContentVersions); }
void Console::ShowStatsContent() { SwitchMenu(ConsoleMenu::ContentStats); }
void Console::ShowSDKDebuggingContent() { SwitchMenu(ConsoleMenu::ContentSDKDebugging); }
void Console::ShowSDKDebuggingLogsContent() { SwitchMenu(ConsoleMenu::ContentSDKDebuggingLogs); }

void Console::ShowLogsContent() {
    // Tested before SwitchMenu, which makes this the shown page; the other way round, the first
    // press would already pause the capture.
    if (shownPage() == ConsoleMenu::ContentLogs) {
        logsActive = !logsActive;
        if (engine::Text* label = txtLogNavigationBtn.get())
            label->text = std::string("Logs\n(") + (logsActive ? "active" : "paused") + ")";
    }
    SwitchMenu(ConsoleMenu::ContentLogs);
}

void Console::HandleLog(std::string_view logString, std::string_view stackTrace, int type) {
    ContentText* logs = content_logs.get();
    // Lines that arrive while paused are dropped, not kept for later.
    if (!logsActive || !logs) return;
    // NewRow returns the row's string by reference, and the text is built in place: message, stack
    // trace, then the active scene's name.
    std::string& row = logs->NewRow(type, -1);
    row.append(logString).append("\n").append(stackTrace);
    row.append(engine::SceneManager::ActiveScene().name()).append("\n");
}

void Console::FlushRows() {
    for (ContentText* page : {content_versions.get(), content_logs.get(), content_sdk_debugging_logs.get()})
        if (page) page->Flush();
}

std::string Console::LogFileName() {
    const std::time_t now = std::chrono::system_clock::to_time_t(engine::Device::now());
    std::tm local{};
    // "HH:MM" takes five characters and a terminator, so eight are enough; "00:00" stays if the
    // local time cannot be had.
    char clock[8] = "00:00";
    if (localtime_r(&now, &local)) std::strftime(clock, sizeof clock, "%H:%M", &local);
    return "_" + SystemUtils::GetBundleID() + "_" + clock + "_logs.txt";
}

std::string Console::SaveLogs() {
    // The state line goes in first and the flush follows, because the loop below reads only rows
    // that already exist as entries. While the capture is paused this line is dropped like any
    // other.
    HandleLog("AdServices.state: " + std::to_string(AdServices::state()), "", LOG_TYPE_MESSAGE);
    FlushRows();
    std::string text;
    for (const LogEntry* row : LogEntry::instances()) text.append(row->full_text).append("\n");
    const std::string path = engine::FileSystem::Combine(engine::FileSystem::DataPath(), LogFileName());
    try {
        // The folder is made before the write; a failure of either step arrives as an exception
        // and yields the empty path.
        engine::FileSystem::CreateDirectory(engine::FileSystem::DataPath());
        engine::FileSystem::WriteAtomic(path, text);
    } catch (const std::exception& e) {
        engine::Log::Info("Logs could not be saved in: " + path + " (" + e.what() + ")");
        return "";
    }
    engine::Log::Info("Logs were saved in: " + path);
    return path;
}

void Console::Start() { ShowNone(); }

void Console::Update() {
    if (versionsLogged || !AdServices::ad_services_initialized()) return;
    if (ContentText* versions = content_versions.get()) {
        for (const std::string& line : AdServices::GetVersions()) versions->AddLog(line, 0, -1);
        versions->AddLog(std::string("Pellimo package: ") + AppConfig::PACKAGE_VERSION, 0, -1);
    }
    // Set even without a versions page, so the list is not tried again.
    versionsLogged = true;
}

}  // namespace hairsalon
