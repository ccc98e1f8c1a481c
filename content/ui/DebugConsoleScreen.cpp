/*
 * Builds the developer console's node trees in code and registers them as templates: the console
 * itself and the rows its pages ask for by name. BuildConsole makes the panel with its pages, then
 * the header and the unlock field, and at the end hands these parts to the DebugConsole component
 * on the root. Small helpers for rects, labels, cards and scrolling lists serve both pages and
 * rows. The panel, its pages, the header container and the unlock field are all made inactive, so
 * none of them shows until it is switched on. The hotspot is placed separately, on a canvas the
 * caller supplies.
 */
#include "content/ui/DebugConsoleScreen.h"

#include <functional>
#include <string>

#include "content/ui/DebugConsoleTuning.h"
#include "content/ui/UiKit.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "src/presentation/ButtonAnimator.h"
#include "src/presentation/TweenAnimator.h"
#include "src/publisher/console/ActionButton.h"
#include "src/publisher/console/AdServiceData.h"
#include "src/publisher/console/Console.h"
#include "src/publisher/console/ContentAds.h"
#include "src/publisher/console/ContentSDKDebugging.h"
#include "src/publisher/console/ContentStats.h"
#include "src/publisher/console/ContentText.h"
#include "src/publisher/console/DebugConsole.h"
#include "src/publisher/console/LogEntry.h"
#include "src/publisher/console/SDKDebuggingEntry.h"

namespace content {
namespace {
namespace t = console_tuning;
using engine::Color;
using engine::Node;
using engine::RectTransform;
using engine::Vec2;

// These names join two ends: the pages store them as their row templates, and RegisterDebugConsole
// binds a builder to the same constants. A name changed at one end alone would leave a page asking
// for a template that isn't there.
constexpr const char* kTextRow = "DebugConsole/TextRow";
constexpr const char* kAdRow = "DebugConsole/AdRow";
constexpr const char* kChannelRow = "DebugConsole/ChannelRow";
constexpr const char* kAdsStatus = "DebugConsole/AdsStatus";

// Returns the node's RectTransform, adding one if there is none. That lets the layout helpers take
// plain nodes from Node::Create as well as nodes that already have a rect, without ever adding a
// second.
RectTransform* Rect(Node* n) {
    auto* r = n->GetComponent<RectTransform>();
    return r ? r : n->AddComponent<RectTransform>();
}

// Fills the parent, less the offsets of its corners (left-bottom, right-top).
RectTransform* Stretch(Node* n, Vec2 offsetMin, Vec2 offsetMax) {
    RectTransform* r = Rect(n);
    r->anchorMin = {0, 0};
    r->anchorMax = {1, 1};
    r->SetOffsetMin(offsetMin);
    r->SetOffsetMax(offsetMax);
    return r;
}

// Across the parent's width, `top` below its top edge.
RectTransform* TopStrip(Node* n, float top, float height, float side) {
    RectTransform* r = Rect(n);
    r->anchorMin = {0, 1};
    r->anchorMax = {1, 1};
    r->pivot = {0.5f, 1};
    // The anchors span the parent's width, so the x here is a difference from that width: a side
    // of 16 gives -32, which leaves 16 free at each end. Both anchors share one y, so the y here
    // is the full height.
    r->sizeDelta = {-2 * side, height};
    // Y grows upwards, so a distance below the top edge is negative.
    r->SetAnchoredPosition({0, -top});
    return r;
}

// The words get a child node of their own, stretched over the parent. One inset serves both
// corners: {8, 8} becomes offsets of 8, 8 at the bottom left and -8, -8 at the top right. Raycasts
// are off, so a tap on the words goes to whatever lies beneath.
engine::Text* Label(Node* parent, const std::string& name, const std::string& words, float size, engine::Color32 color,
                    engine::TextAnchor alignment, bool bold, Vec2 inset = {0, 0}) {
    Node* n = Node::Create(name, parent);
    Stretch(n, inset, {-inset.x, -inset.y});
    auto* text = n->AddComponent<engine::Text>();
    text->text = words;
    text->fontSize = size;
    text->bold = bold;
    text->alignment = alignment;
    text->color = Color::From32(color);
    text->raycastTarget = false;
    return text;
}

// Squashes while pressed and springs back, as the game's buttons do.
void AddPress(Node* n) {
    n->AddComponent<hairsalon::TweenAnimator>();
    n->AddComponent<engine::EventTrigger>();
    n->AddComponent<hairsalon::ButtonAnimator>()->scaleMultiplyer = 0.9f;
}

// A rounded button with words, its card painted at `paint` and stretched over its rect.
engine::Button* WordButton(Node* n, const std::string& words, engine::Color32 color, Vec2 paint, engine::Color32 ink) {
    engine::Image* card = UiImage(n, CardSprite(static_cast<int>(paint.x), static_cast<int>(paint.y), color, 30));
    // The card has to take the taps, since Label turns raycasts off for the words on top of it.
    card->raycastTarget = true;
    Label(n, "Label", words, t::kButtonFont, ink, engine::TextAnchor::MiddleCenter, true, {8, 8});
    AddPress(n);
    return n->AddComponent<engine::Button>();
}

// A clipped, finger-scrolled column of rows; the rows' parent is returned. Logs keep their
// newest row at the bottom of the view as rows come and go.
RectTransform* ScrollList(Node* page, bool newestAtBottom) {
    Node* view = Node::Create("View", page);
    Stretch(view, {20, 24}, {-20, -24});
    view->AddComponent<engine::Image>()->color = {1, 1, 1, 0};  // takes the drags
    view->AddComponent<engine::RectMask2D>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    Node* rows = Node::Create("Rows", view);
    RectTransform* rect = Rect(rows);
    // Anchors and pivot share the same y, which pins one edge of the column to the view. At 0 the
    // bottom edge stays put and new rows push the column upwards, as logs want; at 1 the top edge
    // stays and the column grows downwards.
    rect->anchorMin = {0, newestAtBottom ? 0.0f : 1.0f};
    rect->anchorMax = {1, newestAtBottom ? 0.0f : 1.0f};
    rect->pivot = {0.5f, newestAtBottom ? 0.0f : 1.0f};
    rect->sizeDelta = {0, 0};
    auto* layout = rows->AddComponent<engine::VerticalLayoutGroup>();
    layout->spacing = t::kRowSpacing;
    layout->childControlWidth = true;
    layout->childForceExpandWidth = true;
    // The column's height follows the preferred height of its rows, so the zero height set above
    // is just a start. The scroll rect uses this same node as its content, and its range of travel
    // grows and shrinks with the rows.
    rows->AddComponent<engine::ContentSizeFitter>()->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = rect;
    return rect;
}

// A page fills the panel below the navigation bar: 16 in from the left, right and bottom, and 120
// + 12 = 132 down from the top. It starts inactive because all pages share this same area and
// would cover one another.
Node* Page(Node* panel, const char* name) {
    Node* page = Node::Create(name, panel);
    Stretch(page, {t::kMargin, t::kMargin}, {-t::kMargin, -(t::kNavigationHeight + t::kGap)});
    UiImage(page, CardSprite(static_cast<int>(t::kPageSize.x), static_cast<int>(t::kPageSize.y), t::kCard, 40));
    page->SetActive(false);
    return page;
}

// Joins a ContentText to a scroll list by telling it where rows go, which template makes them, how
// many to keep and which colours it has. The versions and SDK log pages pass a single colour, the
// logs page one for each log type.
hairsalon::ContentText* TextPage(Node* panel, const char* name, bool newestAtBottom, int rows,
                                 std::vector<Color> colors) {
    Node* page = Page(panel, name);
    auto* list = page->AddComponent<hairsalon::ContentText>();
    list->transform_content_list = ScrollList(page, newestAtBottom);
    list->row_template = kTextRow;
    list->rows_limit = rows;
    list->log_colors = std::move(colors);
    return list;
}

hairsalon::ContentStats* StatsPage(Node* panel) {
    Node* page = Page(panel, "ContentStats");
    Node* column = Node::Create("Lines", page);
    Stretch(column, {48, 40}, {-48, -40});
    auto* layout = column->AddComponent<engine::VerticalLayoutGroup>();
    layout->spacing = 24;
    layout->childControlWidth = true;
    layout->childForceExpandWidth = true;
    auto* stats = page->AddComponent<hairsalon::ContentStats>();
    // Holds the addresses of the component's references, so the loop can store each new text
    // straight into its field. The order here is the order of the lines on screen and of their
    // names, from Stat0 to Stat5. A further statistic needs only another entry.
    engine::Ref<engine::Text>* labels[] = {&stats->text_forced_ads_timeout, &stats->text_forced_ads_branch_end_timeout,
                                           &stats->text_interstitial_show_counter,
                                           &stats->text_interstitial_video_show_counter,
                                           &stats->text_rewarded_show_counter, &stats->text_total_ads_shown_counter};
    int i = 0;
    for (engine::Ref<engine::Text>* label : labels) {
        Node* line = Node::Create("Stat" + std::to_string(i++), column);
        // The column controls the width of its lines, so 100 is a placeholder; 64 is the line's
        // height.
        Rect(line)->sizeDelta = {100, 64};
        auto* text = line->AddComponent<engine::Text>();
        text->fontSize = t::kStatsFont;
        text->alignment = engine::TextAnchor::MiddleLeft;
        text->color = Color::From32(t::kInk);
        text->raycastTarget = false;
        *label = text;
    }
    return stats;
}

void BuildTextRow(Node& root) {
    Rect(&root)->sizeDelta = {100, t::kTextRowHeight};
    root.AddComponent<engine::Image>()->color = Color::From32(t::kRow);
    auto* entry = root.AddComponent<hairsalon::LogEntry>();
    entry->button = root.AddComponent<engine::Button>();
    // Half of HEIGHT_PADDING lies above the words and half below, so the row is exactly
    // HEIGHT_PADDING taller than the text's rect. Changing this inset alone would break that
    // relation.
    entry->text = Label(&root, "Text", "", t::kRowFont, t::kInk, engine::TextAnchor::UpperLeft, false,
                        {t::kRowInset, hairsalon::LogEntry::HEIGHT_PADDING / 2});
}

// The state button at a row's right end.
Node* RowButton(Node& row, const char* name, engine::Color32 ink) {
    // Placed by its centre from the row's right edge: -14 - 260 / 2 = -144, which leaves the
    // button's right side 14 inside the row.
    Node* button = UiElement(&row, name, {1, 0.5f}, {-t::kRowInset - t::kRowButtonSize.x / 2, 0}, t::kRowButtonSize);
    WordButton(button, "", {255, 255, 255, 255}, t::kRowButtonSize, ink);
    return button;
}

void BuildAdRow(Node& root) {
    Rect(&root)->sizeDelta = {100, t::kAdRowHeight};
    root.AddComponent<engine::Image>()->color = Color::From32(t::kRow);
    // The title and the button are not handed to AdServiceData through fields, as the other rows
    // do with theirs. They carry the names that class declares instead, so both must be built from
    // its constants.
    Node* title = Node::Create(hairsalon::AdServiceData::TITLE_NAME, &root);
    // The right inset is 260 + 3 * 14 = 302. The button takes up the last 14 + 260 = 274, so a
    // long title stops 28 short of it.
    Stretch(title, {t::kRowInset, 6}, {-(t::kRowButtonSize.x + 3 * t::kRowInset), -6});
    auto* text = title->AddComponent<engine::Text>();
    text->fontSize = t::kRowFont;
    text->alignment = engine::TextAnchor::MiddleLeft;
    text->color = Color::From32(t::kInk);
    text->raycastTarget = false;
    RowButton(root, hairsalon::AdServiceData::BUTTON_NAME, t::kInk);
    auto* data = root.AddComponent<hairsalon::AdServiceData>();
    data->loaded_color = Color::From32(t::kLoaded);
    data->loading_color = Color::From32(t::kLoading);
    data->empty_color = Color::From32(t::kEmpty);
}

void BuildChannelRow(Node& root) {
    Rect(&root)->sizeDelta = {100, t::kChannelRowHeight};
    root.AddComponent<engine::Image>()->color = Color::From32(t::kRow);
    auto* entry = root.AddComponent<hairsalon::SDKDebuggingEntry>();
    entry->textTitle = Label(&root, "Title", "", t::kChannelFont, t::kInk, engine::TextAnchor::MiddleLeft, true,
                             {t::kRowInset + 10, 0});
    Node* button = RowButton(root, "Switch", {255, 255, 255, 255});
    entry->btn = button->GetComponent<engine::Button>();
    entry->img = button->GetComponent<engine::Image>();
    // WordButton puts a single Text under the button, its label, so a search by type finds the
    // right one.
    entry->textButton = button->GetComponentInChildren<engine::Text>(true);
    entry->enabled_color = Color::From32(t::kEnabled);
    entry->disabled_color = Color::From32(t::kDisabled);
}

// A bare line of text: unlike the rows, it has no background and no script of its own, and its
// Text sits on the root node.
void BuildAdsStatus(Node& root) {
    Rect(&root)->sizeDelta = {100, 80};
    auto* text = root.AddComponent<engine::Text>();
    text->fontSize = t::kStatsFont;
    text->alignment = engine::TextAnchor::MiddleLeft;
    text->color = Color::From32(t::kInk);
    text->raycastTarget = false;
}

// The navigation buttons start hidden: the panel's first start opens them.
void BuildNavigation(Node* panel, hairsalon::Console* console) {
    Node* bar = Node::Create("ConsoleNavigation", panel);
    TopStrip(bar, 0, t::kNavigationHeight, t::kMargin);
    auto* layout = bar->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = t::kGap;
    layout->childControlWidth = layout->childForceExpandWidth = true;
    layout->childControlHeight = layout->childForceExpandHeight = true;
    // The listeners hold this reference and not the raw pointer, so a press after the console has
    // gone finds null and does nothing.
    engine::Ref<hairsalon::Console> ref(console);
    // One navigation button. A null `press` marks the save button, whose listener calls SaveLogs
    // instead of opening a page.
    struct Entry {
        const char* name;
        const char* words;
        void (hairsalon::Console::*press)();
        engine::Color32 color;
    };
    const Entry entries[] = {
        {"ShowAdsContent", "Ads", &hairsalon::Console::ShowAdsContent, t::kNavigation},
        {"ShowVersionsContent", "Versions", &hairsalon::Console::ShowVersionsContent, t::kNavigation},
        {"ShowLogsContent", "Logs\n(active)", &hairsalon::Console::ShowLogsContent, t::kNavigation},
        {"ShowStatsContent", "Stats", &hairsalon::Console::ShowStatsContent, t::kNavigation},
        {"ShowSDKDebuggingContent", "SDK\ndebugging", &hairsalon::Console::ShowSDKDebuggingContent, t::kNavigation},
        {"ShowSDKDebuggingLogsContent", "SDK\nlogs", &hairsalon::Console::ShowSDKDebuggingLogsContent, t::kNavigation},
        {"SaveLogs", "Save\nlogs", nullptr, t::kSave},
    };
    for (const Entry& e : entries) {
        Node* n = Node::Create(e.name, bar);
        Rect(n)->sizeDelta = {100, t::kNavigationHeight};
        engine::Button* button = WordButton(n, e.words, e.color, {260, t::kNavigationHeight}, {255, 255, 255, 255});
        // Copied out of the table because the table ends with this function, while the listener
        // lives on with its button.
        const auto press = e.press;
        button->AddListener([ref, press] {
            hairsalon::Console* c = ref.get();
            if (!c) return;
            if (press) (c->*press)();
            else c->SaveLogs();
        });
        auto* image = n->GetComponent<engine::Image>();
        auto* label = n->GetComponentInChildren<engine::Text>(true);
        // Just the picture and the words are switched off. The node stays active, so the bar's
        // layout still keeps a place for it.
        image->SetEnabled(false);
        label->SetEnabled(false);
        // Both lists grow together, so the same index in each belongs to the same button.
        console->imgNavigationButtons.emplace_back(image);
        console->txtNavigationButtons.emplace_back(label);
        // The logs button's label is also kept by itself, found by its action and not by its place
        // in the table, so the entries can be reordered freely.
        if (e.press == &hairsalon::Console::ShowLogsContent) console->txtLogNavigationBtn = label;
    }
}

hairsalon::Console* BuildPanel(Node& root) {
    Node* panel = Node::Create("Console", &root);
    // Leaves room for the header above: 16 + 150 + 12 = 178 from the top of the screen.
    Stretch(panel, {0, 0}, {0, -(t::kMargin + t::kHeaderHeight + t::kGap)});
    auto* console = panel->AddComponent<hairsalon::Console>();
    BuildNavigation(panel, console);
    {
        Node* page = Page(panel, "ContentAds");
        auto* ads = page->AddComponent<hairsalon::ContentAds>();
        ads->scroll_panel = ScrollList(page, false);
        ads->row_template = kAdRow;
        ads->status_template = kAdsStatus;
        console->content_ads = ads;
    }
    console->content_versions = TextPage(panel, "ContentVersions", false, t::kVersionRows, {Color::From32(t::kInk)});
    std::vector<Color> logColors;
    for (engine::Color32 c : t::kLogColors) logColors.push_back(Color::From32(c));
    // The order of the colours carries meaning, since the table runs by log type; the loop above
    // keeps it.
    console->content_logs = TextPage(panel, "ContentLogs", true, t::kLogRows, logColors);
    console->content_stats = StatsPage(panel);
    // Made before the channels page, because that page's component and the console both point to
    // this one list of lines.
    hairsalon::ContentText* sdkLines =
        TextPage(panel, "ContentSDKDebuggingLogs", true, t::kSdkLogRows, {Color::From32(t::kInk)});
    {
        Node* page = Page(panel, "ContentSDKDebugging");
        auto* channels = page->AddComponent<hairsalon::ContentSDKDebugging>();
        channels->tList = ScrollList(page, false);
        channels->entry_template = kChannelRow;
        channels->content_sdk_debugging_logs = sdkLines;
        console->content_sdk_debugging = channels;
    }
    console->content_sdk_debugging_logs = sdkLines;
    // A page therefore needs two switches to be seen: the panel's and its own.
    panel->SetActive(false);
    return console;
}

// Plain pointers into the tree BuildHeader has just made; BuildConsole passes them straight on to
// DebugConsole's fields.
struct Header {
    Node* container;
    engine::Text* gameInfo;
    engine::Text* lastAd;
};

Header BuildHeader(Node& root, hairsalon::Console* console) {
    Node* container = Node::Create("ConsoleContainer", &root);
    Stretch(container, {0, 0}, {0, 0});
    Node* header = Node::Create("ConsoleHeader", container);
    TopStrip(header, t::kMargin, t::kHeaderHeight, t::kMargin);
    UiImage(header, CardSprite(static_cast<int>(t::kHeaderSize.x), static_cast<int>(t::kHeaderSize.y), t::kCard, 40));
    Node* menu = UiElement(header, "ConsoleMenuButton", {0, 0.5f}, {20 + t::kMenuButtonWidth / 2, 0},
                           {t::kMenuButtonWidth, t::kNavigationHeight});
    engine::Ref<hairsalon::Console> ref(console);
    WordButton(menu, "Console", t::kMenu, {t::kMenuButtonWidth, t::kNavigationHeight}, {255, 255, 255, 255})
        ->AddListener([ref] {
            if (hairsalon::Console* c = ref.get()) c->ShowNone();
        });
    // Left edge of the game info: 20 + 230 + 28 = 278, just past the menu button. UiElement is
    // given centres, so half the width is added: 278 + 270 = 548. The last-ad text then starts at
    // 278 + 540 + 20 = 838.
    const float infoX = 20 + t::kMenuButtonWidth + 28;
    Node* info = UiElement(header, "ConsoleGameInfo", {0, 0.5f}, {infoX + t::kGameInfoWidth / 2, 0},
                           {t::kGameInfoWidth, t::kHeaderHeight - 20});
    auto* gameInfo = Label(info, "Text", "", t::kInfoFont, t::kInk, engine::TextAnchor::MiddleLeft, false);
    Node* last = UiElement(header, "ConsoleLastAdInfo", {0, 0.5f},
                           {infoX + t::kGameInfoWidth + 20 + t::kLastAdWidth / 2, 0},
                           {t::kLastAdWidth, t::kHeaderHeight - 20});
    auto* lastAd = Label(last, "Text", "Last completed ad info:\nnone yet", t::kLastAdFont, t::kInk,
                         engine::TextAnchor::MiddleLeft, false);
    container->SetActive(false);
    return {container, gameInfo, lastAd};
}

// Gives back two things: the input field as the result, and through `holder` the node that carries
// it, which is what gets shown and hidden.
engine::InputField* BuildUnlockField(Node& root, Node*& holder) {
    const Vec2 size = t::kUnlockFieldSize;
    // The centre is measured from the top-right corner: 16 + 310 = 326 to the left and 16 + 59 =
    // 75 down, so the field keeps the margin of 16 on both sides.
    holder = UiElement(&root, "ConsoleUnlockField", {1, 1}, {-(t::kMargin + size.x / 2), -(t::kMargin + size.y / 2)},
                       size);
    UiImage(holder, CardSprite(static_cast<int>(size.x), static_cast<int>(size.y), t::kFieldRim, 36));
    Node* face = Node::Create("Face", holder);
    // Leaves a rim of 12 at the sides and top and 20 at the bottom. The face's card is painted to
    // match: 620 - 24 = 596 wide and 118 - 32 = 86 high, so a change to these offsets has to be
    // made there too.
    Stretch(face, {12, 20}, {-12, -12});
    UiImage(face, CardSprite(static_cast<int>(size.x - 24), static_cast<int>(size.y - 32), t::kField, 28))
        ->raycastTarget = false;
    auto* field = holder->AddComponent<engine::InputField>();
    field->contentType = engine::InputField::ContentType::Password;
    field->characterLimit = 256;
    field->textComponent =
        Label(holder, "Text", "", t::kFieldFont, t::kInk, engine::TextAnchor::MiddleLeft, false, {36, 10});
    // A long phrase stays on one line instead of folding inside the low field.
    field->textComponent->wrap = false;
    // Same font size and inset as the typed text, so the hint stands exactly where the typing will
    // appear.
    field->placeholder = Label(holder, "Placeholder", "Pass phrase / close", t::kFieldFont, t::kHint,
                               engine::TextAnchor::MiddleLeft, false, {36, 10});
    holder->SetActive(false);
    return field;
}

void BuildConsole(Node& root) {
    Stretch(&root, {0, 0}, {0, 0});
    auto* canvas = root.AddComponent<engine::Canvas>();
    canvas->sortingOrder = t::kSortingOrder;
    canvas->scaleMode = engine::Canvas::ScaleMode::Expand;
    // The panel first, so the header's menu button can reach it; drawn above it.
    hairsalon::Console* console = BuildPanel(root);
    Header header = BuildHeader(root, console);
    Node* holder = nullptr;
    engine::InputField* field = BuildUnlockField(root, holder);
    // Added once all its parts exist. The root itself is left active, unlike the parts handed over
    // here.
    auto* debug = root.AddComponent<hairsalon::DebugConsole>();
    debug->console = console;
    debug->consoleContainer = header.container;
    debug->txtGameInfo = header.gameInfo;
    debug->textLastAdInfo = header.lastAd;
    debug->input_holder = holder;
    debug->input_field = field;
}

}  // namespace

// Has to run before the console or one of its rows is asked for by name.
void RegisterDebugConsole() {
    engine::Resources::RegisterTemplate(hairsalon::DebugConsole::TEMPLATE, BuildConsole);
    engine::Resources::RegisterTemplate(kTextRow, BuildTextRow);
    engine::Resources::RegisterTemplate(kAdRow, BuildAdRow);
    engine::Resources::RegisterTemplate(kChannelRow, BuildChannelRow);
    engine::Resources::RegisterTemplate(kAdsStatus, BuildAdsStatus);
}

Node* AddConsoleHotspot(Node* canvas) {
    Node* hotspot = UiElement(canvas, hairsalon::ActionButton::NAME, {1, 1}, {0, 0}, {t::kHotspotSize, t::kHotspotSize});
    RectTransform* rect = Rect(hotspot);
    // The anchor is the canvas's top-right corner and the pivot the hotspot's own top-left one.
    // Moving it 200 to the left makes it cover the last 200 of the width and the top 200 of the
    // height.
    rect->pivot = {0, 1};
    rect->SetAnchoredPosition({-t::kHotspotSize, 0});
    hotspot->AddComponent<hairsalon::ActionButton>();
    return hotspot;
}

}  // namespace content
