// The grown-ups' screens as a player meets them: the privacy policy panel fed by a local
// server, its retry popup, and the parental gate in front of the browser.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <random>
#include <sstream>
#include <thread>

#include "content/ui/PrivacyScreens.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/platform/Browser.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "publisher/LogCapture.h"
#include "src/publisher/config/AppConfig.h"
#include "src/publisher/privacy/ATTRequest.h"
#include "src/publisher/privacy/FindNamed.h"
#include "src/publisher/privacy/ParentalGate.h"
#include "src/publisher/privacy/ParentalGateButtonLock.h"
#include "src/publisher/privacy/PrivacyPolicyCallbacks.h"
#include "src/publisher/privacy/PrivacyPolicyController.h"
#include "src/publisher/privacy/PrivacyPolicyPanel.h"
#include "src/publisher/privacy/PrivacyPolicyPopupController.h"
#include "src/publisher/storage/InstallRandom.h"
#include "support/FrameDriver.h"
#include "support/TempFolder.h"
#include "tools/publisher-server/PublisherServer.h"

namespace hairsalon {
namespace {

// What a grown-up reads: the two number words of the question, multiplied.
int AnswerOf(const std::string& question) {
    // Keys are lower case, so a capitalised number word would not be found. The words run from
    // three to nine, which limits the products to 9 to 81.
    static const std::map<std::string, int> kWords = {{"three", 3}, {"four", 4}, {"five", 5}, {"six", 6},
                                                      {"seven", 7}, {"eight", 8}, {"nine", 9}};
    // Splitting at white space leaves punctuation on a word, so the loop strips trailing
    // non-letters before the lookup: "eight?" is found as "eight". With "seven" as the other word
    // the product is 56.
    std::istringstream words(question);
    int product = 1, found = 0;
    for (std::string word; words >> word;) {
        while (!word.empty() && !std::isalpha(static_cast<unsigned char>(word.back()))) word.pop_back();
        if (auto it = kWords.find(word); it != kWords.end()) product *= it->second, ++found;
    }
    // Any count but two means the question was not understood. The -1 then fails the caller's
    // check for at least 12 instead of passing as an answer.
    return found == 2 ? product : -1;
}

// Puts one locked button in a fresh engine and counts what its gate reports. The tests tap nodes
// by name, as a player would, then read the counters and the list of opened addresses. Many steps
// need a frame in between, because components start and close over frames.
class PrivacyScreensTest : public testing_support::TempFolder {
protected:
    void SetUp() override {
        TempFolder::SetUp();
        content::RegisterPrivacyScreens();
        // Stands in for the real browser: addresses are recorded and reported as opened, so a test
        // can tell both what would leave the game and that nothing did.
        engine::Browser::SetOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        // The Button is added before the lock, and the frame at the end of the set-up lets the
        // lock find it. Listeners are attached before any tap, so the counters start from zero
        // with every test.
        button = engine::Node::Create("Locked");
        button->AddComponent<engine::Button>();
        lock = button->AddComponent<ParentalGateButtonLock>();
        lock->onCorrectAnswer.AddListener([this] { ++correct; });
        lock->onWrongAnswer.AddListener([this] { ++wrong; });
        lock->onClose.AddListener([this] { ++closed; });
        testing_support::StepFrame();  // the lock takes its button
    }
    // The assertion returns from this helper alone; the calling test goes on after a missing node,
    // with the failure recorded. The Button has to sit on the named node itself, as its children
    // are not searched.
    void Click(engine::Node& root, const std::string& name) {
        engine::Node* node = FindNamed(root, name);
        ASSERT_TRUE(node) << name;
        node->GetComponent<engine::Button>()->Click();
    }
    // Returns whichever gate is current after the tap: a new one, the one already open, or one
    // that is shut during a lockout. Callers that tap twice rely on getting the same pointer back.
    ParentalGate* OpenGate() {
        button->GetComponent<engine::Button>()->Click();
        return ParentalGate::current();
    }
    // Types the tens and then the units: 56 taps 5 and 6, and 7 taps 0 and 7. The number must be 0
    // to 99, since 100 would look for a key called 10. There is no confirming tap; the second
    // digit completes the answer.
    void Answer(ParentalGate& gate, int number) {
        engine::Node& root = gate.node();
        Click(root, ParentalGate::DIGIT_PREFIX + std::to_string(number / 10));
        Click(root, ParentalGate::DIGIT_PREFIX + std::to_string(number % 10));
    }
    // Reads the text component rather than asking the gate for its numbers, so the tests depend on
    // what the player can see.
    std::string QuestionOnScreen(ParentalGate& gate) {
        return FindNamed(gate.node(), ParentalGate::QUESTION_NAME)->GetComponent<engine::Text>()->text;
    }
    // The server answers in real time while frames are stepped by hand, so each frame also sleeps.
    // The default 3000 frames give a request at least 0.9 seconds (3000 x 300 microseconds) before
    // giving up.
    bool StepUntil(const std::function<bool()>& done, int frames = 3000) {
        for (int i = 0; i < frames && !done(); ++i) {
            testing_support::StepFrame();
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        // Asked once more so that a condition met by the very last frame still counts. The
        // condition is therefore evaluated repeatedly and should change nothing.
        return done();
    }

    engine::Node* button = nullptr;
    ParentalGateButtonLock* lock = nullptr;
    int correct = 0, wrong = 0, closed = 0;
    std::vector<std::string> opened;
    // Keeps the game's log lines, from which the retry test counts how many loads failed.
    testing_support::LogCapture log;
};

TEST_F(PrivacyScreensTest, AGrownUpReadsTheQuestionAndPassesInTwoTaps) {
    for (int round = 0; round < 20; ++round) {
        // Every round needs a new gate, so the frame at the end of the round must have removed the
        // previous one. Twenty right answers in a row must not bring on a lockout either.
        ParentalGate* gate = OpenGate();
        ASSERT_TRUE(gate);
        const std::string question = QuestionOnScreen(*gate);
        const int answer = AnswerOf(question);
        ASSERT_GE(answer, 12) << question;  // always two digits
        EXPECT_EQ(question.find_first_of("0123456789"), std::string::npos) << "numbers are written in words";
        Answer(*gate, answer);
        testing_support::StepFrame();
        EXPECT_FALSE(ParentalGate::current());
    }
    EXPECT_EQ(correct, 20);
    EXPECT_EQ(wrong + closed, 0);
}

TEST_F(PrivacyScreensTest, AChildTappingAtRandomAlmostNeverPasses) {
    // The guesses and the install's random source both start from fixed seeds, so a failure can be
    // repeated. How uniform_int_distribution maps the generator's numbers is left to the standard
    // library, so exact counts may differ between toolchains; the limits below leave room for
    // that.
    std::mt19937 child(7);
    InstallRandom::Seed(11);
    int attempts = 0;
    for (; attempts < 300; ++attempts) {
        ParentalGate* gate = OpenGate();
        ASSERT_TRUE(gate);
        // A locked-out gate still opens, but shows a notice in place of a question. Its keypad is
        // hidden, so the digits go in through Type, and the gate must be closed by hand before the
        // clock moves on.
        if (ParentalGate::IsLockedOut()) {
            EXPECT_EQ(QuestionOnScreen(*gate), ParentalGate::LOCKED_TEXT);
            gate->Type(4);
            gate->Type(2);
            gate->Close();
            testing_support::StepFrame();
            // Moves the engine's clock by the whole lockout in one frame, with no real waiting.
            // The turn still counts as one of the 300 attempts.
            engine::Time::BeginFrame(static_cast<float>(ParentalGate::LOCKOUT_SECONDS));  // a minute later
            continue;
        }
        Answer(*gate, std::uniform_int_distribution<int>(0, 99)(child));
        testing_support::StepFrame();
    }
    // One guess in a hundred at best, and a minute's wait after every three wrong ones.
    EXPECT_LE(correct, 4);
    // Three wrong guesses and one locked turn make a cycle of four, so 300 attempts hold about 225
    // guesses. At one in a hundred that is two or three passes and over 220 wrong answers. Far
    // fewer than 150 would mean the gate had hardly been tried.
    EXPECT_GE(wrong, 150);
}

TEST_F(PrivacyScreensTest, AWrongAnswerOrAClosedGateDoesNotAct) {
    ParentalGate* gate = OpenGate();
    const int answer = AnswerOf(QuestionOnScreen(*gate));
    EXPECT_EQ(OpenGate(), gate) << "one gate at a time";
    // Off by one is wrong but still two digits; 99 goes down to 98 because 100 cannot be typed
    // with two taps.
    Answer(*gate, answer == 99 ? 98 : answer + 1);
    testing_support::StepFrame();
    EXPECT_EQ(wrong, 1);
    // The close button and the background are two ways out, and both must report a close and not a
    // wrong answer. The frame after each lets the old gate go before the next is opened.
    Click(OpenGate()->node(), ParentalGate::CLOSE_NAME);
    testing_support::StepFrame();
    Click(OpenGate()->node(), ParentalGate::BACKGROUND_NAME);
    testing_support::StepFrame();
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(correct, 0);
    EXPECT_FALSE(ParentalGate::current());
    // Two wrong answers after the first: the gate shuts for a minute.
    for (int i = 0; i < 2; ++i) {
        // Together with the first wrong answer these make three. The two closes in between did not
        // clear the count, so closing the gate is no way round the lockout.
        ParentalGate* g = OpenGate();
        Answer(*g, AnswerOf(QuestionOnScreen(*g)) == 99 ? 98 : AnswerOf(QuestionOnScreen(*g)) + 1);
        testing_support::StepFrame();
    }
    EXPECT_TRUE(ParentalGate::IsLockedOut());
    ParentalGate* shut = OpenGate();
    EXPECT_FALSE(FindNamed(shut->node(), ParentalGate::KEYPAD_NAME)->activeSelf());
    shut->Close();
    testing_support::StepFrame();
    engine::Time::BeginFrame(static_cast<float>(ParentalGate::LOCKOUT_SECONDS));
    EXPECT_FALSE(ParentalGate::IsLockedOut());
}

// Adds a real HTTP server inside the test process, so the panel loads its page over the same path
// as in the game. A failed start is fatal in the set-up, and googletest then does not run the test
// body.
class PrivacyPanelTest : public PrivacyScreensTest {
protected:
    void SetUp() override {
        PrivacyScreensTest::SetUp();
        server = std::make_unique<publisher_server::PublisherServer>("{}", publisher_server::Mode::Ok);
        ASSERT_GT(server->Start(), 0);
    }
    void ConfigureLink(const std::string& link) {
        AppConfigData data;
        data.settings.privacy_policy_link = link;
        AppConfig::Adopt(data, "test");
    }
    // Looks inside the current popup, so the popup must be up and have had a frame to start; the
    // tests wait for both before calling this.
    PrivacyPolicyCallbacks* Relay(const std::string& name) {
        return FindNamed(PrivacyPolicyPopupController::current()->node(), name)->GetComponent<PrivacyPolicyCallbacks>();
    }
    std::unique_ptr<publisher_server::PublisherServer> server;
};

TEST_F(PrivacyPanelTest, ThePolicyIsShownInTheGameAndOpensInTheBrowserOnlyBehindTheGate) {
    ConfigureLink(server->BaseUrl() + "privacy");
    PrivacyPolicyController::Show();
    PrivacyPolicyPanel* panel = PrivacyPolicyPanel::current();
    ASSERT_TRUE(panel);
    // Checked before any frame is stepped: the panel must have its waiting text from the moment it
    // opens.
    EXPECT_EQ(panel->text(), PrivacyPolicyPanel::LOADING_TEXT);
    // Waits for any end of loading, not for success, so a failed load shows up in the next check
    // as a wrong status and not as a timeout.
    ASSERT_TRUE(StepUntil([&] { return panel->status() != PrivacyPolicyPanel::Status::Loading; }));
    ASSERT_EQ(panel->status(), PrivacyPolicyPanel::Status::Shown);
    EXPECT_TRUE(panel->text().starts_with("This game is made for children.")) << panel->text();
    EXPECT_EQ(panel->text().find('<'), std::string::npos);

    engine::Node& root = panel->node();
    Click(root, PrivacyPolicyPanel::BROWSER_NAME);
    ASSERT_TRUE(ParentalGate::current());
    EXPECT_TRUE(opened.empty());
    ParentalGate* gate = ParentalGate::current();
    Answer(*gate, AnswerOf(QuestionOnScreen(*gate)));
    // The address opens within the second digit's tap, with no frame in between, and exactly once.
    EXPECT_EQ(opened, (std::vector<std::string>{server->BaseUrl() + "privacy"}));
    Click(root, PrivacyPolicyPanel::CLOSE_NAME);
    testing_support::StepFrame();
    EXPECT_FALSE(PrivacyPolicyPanel::current());
}

TEST_F(PrivacyPanelTest, APolicyThatCannotBeLoadedOffersToTryAgain) {
    ConfigureLink(publisher_server::PublisherServer::DownUrl() + "privacy");
    PrivacyPolicyController::Show();
    ASSERT_TRUE(StepUntil([] { return PrivacyPolicyPopupController::current() != nullptr; }));
    testing_support::StepFrame();  // the popup wires its parts when it starts
    EXPECT_FALSE(PrivacyPolicyPanel::current());

    // The card itself does nothing; "try again" shows the policy once its press has played.
    Relay(PrivacyPolicyPopupController::MAIN_NAME)->OnPointerClick({});
    Relay(PrivacyPolicyPopupController::TRY_AGAIN_NAME)->OnPointerClick({});
    testing_support::StepFrame();
    // One frame after the tap the popup is still up and no panel has opened, which shows that the
    // tap alone does not start the retry.
    EXPECT_TRUE(PrivacyPolicyPopupController::current());
    EXPECT_FALSE(PrivacyPolicyPanel::current());
    // An animation event may report the end as well as the per-frame check: the policy is
    // asked for once more, not twice.
    Relay(PrivacyPolicyPopupController::TRY_AGAIN_NAME)->OnAnimationEnd();
    EXPECT_TRUE(PrivacyPolicyPanel::current());
    // Long enough for the popup's own per-frame check to see the end of the press as well. Had it
    // asked again, a third failure would be in the log.
    testing_support::StepFrames(30);
    ASSERT_TRUE(StepUntil([] { return PrivacyPolicyPopupController::current() != nullptr; }));
    testing_support::StepFrame();
    int failures = 0;
    for (const std::string& line : log.lines) failures += line.starts_with("PrivacyPolicyPanel: the privacy policy could not be loaded");
    // One failure from the first Show and one from the retry.
    EXPECT_EQ(failures, 2);

    // Close waits for its press; a tap beside the card closes at once.
    Relay(PrivacyPolicyPopupController::CLOSE_NAME)->OnPointerClick({});
    testing_support::StepFrame();
    EXPECT_TRUE(PrivacyPolicyPopupController::current());
    testing_support::StepFrames(30);
    EXPECT_FALSE(PrivacyPolicyPopupController::current());
    PrivacyPolicyController::Show();
    ASSERT_TRUE(StepUntil([] { return PrivacyPolicyPopupController::current() != nullptr; }));
    testing_support::StepFrame();
    Relay(PrivacyPolicyPopupController::BACKGROUND_NAME)->OnPointerClick({});
    testing_support::StepFrame();
    EXPECT_FALSE(PrivacyPolicyPopupController::current());
    EXPECT_FALSE(PrivacyPolicyPanel::current());
    EXPECT_TRUE(opened.empty());
}

TEST(PrivacyPolicyAddress, TheConfigurationsLinkOrTheAccountsDefault) {
    testing_support::ResetEngine();
    struct Case {
        const char* bundle;
        const char* link;
        const char* expected;
    };
    // The first three bundles each have a default address, an unknown bundle falls back to the
    // first one's, and a link in the configuration wins over the bundle, query included.
    for (const Case& c : {Case{"com.pellimo.kids.salon", "", PrivacyPolicyController::DEFAULT_PRIVACY_POLICY_URL_PELLIMO},
                          Case{"com.brindlecap.salon", "", PrivacyPolicyController::DEFAULT_PRIVACY_POLICY_URL_BRINDLECAP},
                          Case{"com.toveroak.salon", "", PrivacyPolicyController::DEFAULT_PRIVACY_POLICY_URL_TOVEROAK},
                          Case{"org.other.salon", "", PrivacyPolicyController::DEFAULT_PRIVACY_POLICY_URL_PELLIMO},
                          Case{"com.toveroak.salon", "https://example.org/p?x=1", "https://example.org/p?x=1"}}) {
        testing_support::ResetEngine();
        engine::Device::SetBundleId(c.bundle);
        AppConfig::Init();
        AppConfigData data;
        data.settings.privacy_policy_link = c.link;
        AppConfig::Adopt(data, "test");
        EXPECT_EQ(PrivacyPolicyController::GetPrivacyPolicyURL(), c.expected) << c.bundle;
    }
    engine::Device::Reset();
    testing_support::ResetEngine();
}

TEST(PrivacyPolicyText, APageBecomesItsReadableText) {
    struct Case {
        const char* page;
        const char* text;
    };
    for (const Case& c : {
             // White space inside a paragraph folds to one space, while headings and paragraphs
             // are set apart by an empty line. Entities are decoded without being read as markup:
             // &lt;them&gt; stays as <them>. &#233; becomes the two UTF-8 bytes c3 a9, and an
             // unknown or malformed entity is left as written. In the later cases an unfinished
             // tag or an unclosed script drops what follows it.
             Case{"<html><head><title>T</title><style>p{}</style></head><body><h1>Policy</h1><p>We keep\n  nothing."
                  "</p><p>Ask&nbsp;us &amp; &lt;them&gt; &#233;&#x263A; &bogus; &#xZZ;</p></body></html>",
                  "Policy\n\nWe keep nothing.\n\nAsk us & <them> \xc3\xa9\xe2\x98\xba &bogus; &#xZZ;"},
             Case{"<p>one<br>two<br/>three</p><script>alert('x')</script><p>four", "one\ntwo\nthree\n\nfour"},
             Case{"Plain text\npolicy,   lines kept\n\n\nas written", "Plain text\npolicy, lines kept\nas written"},
             Case{"<p>cut <b", "cut"},
             Case{"<script>never closed", ""},
         })
        EXPECT_EQ(PrivacyPolicyPanel::TextOfPage(c.page), c.text) << c.page;
    // A long policy is cut at a word and never inside a character.
    std::string longPage;
    while (longPage.size() < 3 * PrivacyPolicyPanel::MAX_SHOWN_CHARACTERS) longPage += "\xc3\xa9t\xc3\xa9 ";
    const std::string cut = PrivacyPolicyPanel::TextOfPage(longPage);
    // Sizes here are bytes; the extra 3 are the UTF-8 bytes of the ellipsis put after the cut.
    EXPECT_LE(cut.size(), PrivacyPolicyPanel::MAX_SHOWN_CHARACTERS + 3);
    EXPECT_TRUE(cut.ends_with("\xc3\xa9\xe2\x80\xa6")) << cut.substr(cut.size() - 8);
}

TEST(Browser, OnlyWebAddressesLeaveTheGame) {
    testing_support::ResetEngine();
    std::vector<std::string> opened;
    // The opener refers to a local list, so it must not be called after this test has returned.
    engine::Browser::SetOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    // Other schemes, an address without a host, a space, a line break, a leading dash that a
    // command could take for an option, and an empty string are all refused before the opener is
    // reached.
    for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "market://details?id=x", "http://",
                                "https://a b.example/", "https://a.example/\n--x", "-h", ""})
        EXPECT_FALSE(engine::Browser::OpenURL(refused)) << refused;
    EXPECT_TRUE(engine::Browser::OpenURL("https://pellimo.example/privacy?lang=en&x=%20"));
    EXPECT_EQ(opened, (std::vector<std::string>{"https://pellimo.example/privacy?lang=en&x=%20"}));
    testing_support::ResetEngine();
}

TEST(ATTRequest, OnlyRemembersItsCallbackHere) {
    testing_support::ResetEngine();
    int answers = 0;
    // Both callbacks are held without being answered: ten frames later the count is still zero and
    // a callback is pending.
    ATTRequest::Request([&](const std::string&) { ++answers; });
    ATTRequest::GetStatus([&](const std::string&) { ++answers; });
    testing_support::StepFrames(10);
    EXPECT_TRUE(ATTRequest::HasPendingCallback());
    EXPECT_EQ(answers, 0);
    testing_support::ResetEngine();
}

}  // namespace
}  // namespace hairsalon
