#pragma once
// Console: the developer console's panel: a row of navigation buttons over six pages (ads,
// versions, logs, statistics, SDK debugging, SDK lines), of which at most one shows. The
// menu button collapses and opens the navigation; a second press on the logs button pauses
// the capture of log lines, a third resumes it. The log can be saved to a text file in the
// data folder.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/publisher/console/ConsoleMenu.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace hairsalon {

class ContentAds;
class ContentSDKDebugging;
class ContentStats;
class ContentText;

class Console : public engine::Component {
public:
    // The engine's log types, the colour numbers of the logs page.
    static constexpr int LOG_TYPE_ERROR = 0;
    static constexpr int LOG_TYPE_ASSERT = 1;
    static constexpr int LOG_TYPE_WARNING = 2;
    static constexpr int LOG_TYPE_MESSAGE = 3;
    static constexpr int LOG_TYPE_EXCEPTION = 4;

    engine::Ref<ContentAds> content_ads;
    engine::Ref<ContentText> content_versions;
    engine::Ref<ContentText> content_logs;
    engine::Ref<ContentStats> content_stats;
    engine::Ref<ContentSDKDebugging> content_sdk_debugging;
    engine::Ref<ContentText> content_sdk_debugging_logs;
    std::vector<engine::Ref<engine::Image>> imgNavigationButtons;
    std::vector<engine::Ref<engine::Text>> txtNavigationButtons;
    engine::Ref<engine::Text> txtLogNavigationBtn;
    bool versionsLogged = false;
    bool logsActive = true;

    // The navigation buttons.
    void ShowNone();
    void ShowAdsContent();
    void ShowVersionsContent();
    void ShowLogsContent();
    void ShowStatsContent();
    void ShowSDKDebuggingContent();
    void ShowSDKDebuggingLogsContent();
    // Writes every row of every page to "_<app id>_<HH:mm>_logs.txt" in the data folder
    // (replacing a file of that name). The path written, "" when it failed.
    std::string SaveLogs();
    // A log line of the engine's (main thread only).
    void HandleLog(std::string_view logString, std::string_view stackTrace, int type);
    // Makes the rows every page has queued.
    void FlushRows();

    void SwitchMenu(ConsoleMenu page);
    // The page showing (None when none does).
    ConsoleMenu shownPage() const;
    // The file name of a log saved now.
    static std::string LogFileName();

    void Start() override;
    void Update() override;

private:
    // The node of each page, by menu number (index 0 unused).
    engine::Node* Page(ConsoleMenu page) const;
};

}  // namespace hairsalon
