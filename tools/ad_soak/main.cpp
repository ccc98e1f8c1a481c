// ad_soak [--adversarial] [SESSIONS] [--seed S]: randomized ad sessions through the real
// network adapters over the stand-in SDKs, or (--adversarial) through scripted fake adapters
// that also throw after putting their ad up, report rewards late or twice, and report again
// about closed shows. Every broken promise is printed with the seed that replays it (--seed S
// runs that one session, with the same --adversarial); the last line is
// "sessions N violations V". Exits non-zero on any violation.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "tools/ad_soak/AdSoakSession.h"

namespace {

bool ParseCount(const char* text, long long& out) {
    char* end = nullptr;
    out = std::strtoll(text, &end, 10);
    return end && *end == '\0' && end != text && out >= 0 && out <= 100000000;
}

}  // namespace

int main(int argc, char** argv) {
    long long sessions = 10000, seed = -1;
    bool adversarial = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        bool ok = true;
        if (arg == "--adversarial") adversarial = true;
        else if (arg == "--seed") ok = i + 1 < argc && ParseCount(argv[++i], seed);
        else ok = ParseCount(argv[i], sessions);
        if (!ok) {
            std::fprintf(stderr, "usage: ad_soak [--adversarial] [SESSIONS] [--seed S]\n");
            return 2;
        }
    }
    engine::Log::SetPrintLevel(engine::LogLevel::Error);
    const long long first = seed >= 0 ? seed : 1;
    const long long count = seed >= 0 ? 1 : sessions;
    long long violations = 0, frames = 0, shows = 0, watched = 0, givenUp = 0, requests = 0;
    for (long long s = first; s < first + count; ++s) {
        ad_soak::SessionResult r = ad_soak::RunSession(
            static_cast<uint32_t>(s), adversarial ? ad_soak::Kind::Adversarial : ad_soak::Kind::StandIns);
        for (const std::string& v : r.violations)
            std::printf("seed %lld%s: %s\n", s, adversarial ? " (--adversarial)" : "", v.c_str());
        violations += static_cast<long long>(r.violations.size());
        frames += r.frames;
        requests += r.requests;
        shows += r.shows;
        watched += r.watched;
        givenUp += r.given_up;
    }
    std::printf("frames %lld requests %lld shows %lld watched %lld given-up %lld\n", frames, requests, shows, watched,
                givenUp);
    std::printf("sessions %lld violations %lld\n", count, violations);
    return violations == 0 ? 0 : 1;
}
