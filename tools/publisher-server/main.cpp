// publisher-server: the local stand-in of the publisher's servers (configuration, ad
// tracker, remote log, web analytics, privacy policy), for runs of the game against real
// HTTP. See README.md.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "tools/publisher-server/PublisherServer.h"

int main(int argc, char** argv) {
    CLI::App cli{"Local stand-in of the publisher's servers."};
    int port = 0;
    std::string modeName = "ok", documentPath = PUBLISHER_SERVER_DEFAULT_DOCUMENT, hitsPath;
    bool asIs = false;
    cli.add_option("--port", port, "Port on 127.0.0.1; 0 picks a free one and prints it")->check(CLI::Range(0, 65535));
    cli.add_option("--mode", modeName, "ok|html|garbage|truncated|huge|silent|slow|maintenance|redirect")->capture_default_str();
    cli.add_option("--document", documentPath, "Configuration document served in ok mode")->capture_default_str();
    cli.add_option("--hits", hitsPath, "Append every request received to this file, one line each");
    cli.add_flag("--document-as-is", asIs,
                 "Keep the document's tracker, remote-log and policy addresses (default: this server's)");
    CLI11_PARSE(cli, argc, argv);

    std::optional<publisher_server::Mode> mode = publisher_server::ParseMode(modeName);
    if (!mode) {
        std::fprintf(stderr, "publisher-server: unknown mode \"%s\"\n", modeName.c_str());
        return 2;
    }
    std::ifstream in(documentPath, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "publisher-server: cannot read \"%s\"\n", documentPath.c_str());
        return 2;
    }
    std::stringstream document;
    document << in.rdbuf();

    publisher_server::PublisherServer server(document.str(), *mode);
    if (asIs) server.KeepDocumentLinks();
    if (!hitsPath.empty() && !server.SetHitsFile(hitsPath)) {
        std::fprintf(stderr, "publisher-server: cannot write \"%s\"\n", hitsPath.c_str());
        return 2;
    }
    server.SetRequestObserver([](const std::string& path) {
        std::printf("GET %s\n", path.c_str());
        std::fflush(stdout);
    });
    // Runs until it is killed: a server going away mid-answer is one of the cases it stands in for.
    bool ok = server.Listen(port, [&](int bound) {
        std::printf("publisher-server: mode %s on http://127.0.0.1:%d/\nport %d\n", modeName.c_str(), bound, bound);
        std::fflush(stdout);
    });
    if (!ok && server.port() < 0) {
        std::fprintf(stderr, "publisher-server: cannot listen on port %d\n", port);
        return 1;
    }
    return 0;
}
