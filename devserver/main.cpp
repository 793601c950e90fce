/*
 * Runs the server and its console in one loop. Each pass of serve lets the server work, then waits
 * briefly for typed text and hands complete lines to runLine, which prints the answer. The signal
 * handlers only set a flag that the loop reads, so a stop request leaves through the normal end of
 * main and the server is destroyed in order.
 */
#include <poll.h>
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>

#include "devserver/server.h"
#include "devserver/web.h"
#include "engine/base/clock.h"
#include "message/protocol.h"

namespace {

using gb::dev::Server;

constexpr int pollMilliseconds = 10;

// Written from a signal handler, so it has to be a volatile sig_atomic_t.
volatile std::sig_atomic_t stopping = 0;

/// "@account command", or a command that is about nobody.
void runLine(Server& server, std::string line) {
    std::string account;
    if (line.starts_with('@')) {
        // "@7 gold 5" gives the account "7" and leaves " gold 5", with its blank. With no blank at
        // all, the whole rest is the account and the command is empty.
        account = line.substr(1, line.find(' ') - 1);
        line.erase(0, account.size() + 1);
    }
    const std::string fault = line == "help" ? server.help() : server.command(account, line);
    std::cout << (fault.empty() ? "ok" : fault) << std::endl;
}

/// Waiting for the console also paces the server. It goes on when the input ends.
void serve(Server& server) {
    pollfd console{STDIN_FILENO, POLLIN};
    std::string typed;
    while (!stopping) {
        server.poll();
        // A timeout gives 0 and a signal gives -1; both lead back to the check of stopping.
        if (poll(&console, 1, pollMilliseconds) <= 0) continue;
        char buffer[256];
        const ssize_t count = read(console.fd, buffer, sizeof buffer);
        if (count > 0) typed.append(buffer, count);
        // poll skips a negative descriptor but still waits out its timeout, so the loop keeps its
        // pace after the input ends.
        if (count <= 0) console.fd = -1;
        // Text behind the last newline stays in typed until the rest of its line arrives.
        for (size_t end = 0; (end = typed.find('\n')) != typed.npos; typed.erase(0, end + 1))
            runLine(server, typed.substr(0, end));
    }
}

}  // namespace

int main(int argc, char** argv) try {
    Server::Options options{.port = 18711, .httpPort = 18710};
    bool printCatalogue = false;
    CLI::App app(
        "The stand-in for Glyphbeast's game server, on this machine only. Type \"help\" while it runs.");
    const CLI::Range ports(0, 65535);
    app.add_option("--port", options.port, "The game's port; 0 takes any")
        ->check(ports)
        ->capture_default_str();
    app.add_option("--http-port", options.httpPort, "The port of the server list and updates; 0 takes any")
        ->check(ports)
        ->capture_default_str();
    app.add_option("--data", options.dataFolder, "Where roles are saved; without it they are not");
    app.add_option("--seed", options.seed, "The seed of all that is random")->capture_default_str();
    app.add_flag("--catalogue", printCatalogue, "Print every message's fields and format codes, and end");
    CLI11_PARSE(app, argc, argv);
    if (printCatalogue) {
        std::cout << gb::MsgDef().print();
        return 0;
    }

    // Set before the server is built, so a signal during its start still ends the loop before the
    // first pass.
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { stopping = 1; });
    const gb::SystemClock clock;
    Server server(options, clock);
    // Asks the server for its port, because option 0 leaves the choice open.
    std::cout << "game 127.0.0.1:" << server.port() << "\nhttp " << server.web().origin() << "\nready"
              << std::endl;
    serve(server);
} catch (const std::exception& fault) {
    std::cerr << "glyphbeast-devserver: " << fault.what() << '\n';
    return 1;
}
