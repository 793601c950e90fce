#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/callback.h"

namespace gb {

struct HttpReply {
    /// 0 when no whole reply came.
    int status = 0;
    std::string body;

    bool ok() const { return status >= 200 && status <= 206; }
};

/// HTTP requests that run beside the game and call back on its thread. A request ends with its callback's
/// owner.
class Http {
public:
    Http();
    ~Http();

    void get(const std::string& url, Callback<const HttpReply&> done);
    /// Writes the body to the file `path`. `progress` is given percentages.
    void download(const std::string& url, const std::string& path, Callback<double> progress,
                  Callback<const HttpReply&> done);

    void poll();
    /// Whether a request waits for an answer.
    bool busy() const { return !transfers_.empty() || !refused_.empty(); }
    /// Blocks until every request has ended. For tests, whose clock must not run ahead of the network.
    void waitForAll();

    /// Makes `text` safe as a value in a query.
    static std::string escape(std::string_view text);

private:
    class Transfer;

    void start(std::unique_ptr<Transfer> transfer);
    int perform();

    void* multi_ = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers_;
    /// Requests that could not start, answered at the next poll.
    std::vector<Callback<const HttpReply&>> refused_;
};

Http& http();

}  // namespace gb
