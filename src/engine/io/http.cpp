/*
 * Runs HTTP transfers from the game's thread through libcurl, which is loaded on another thread. A
 * request becomes a transfer joined to one shared multi handle; `poll` moves them along, reports
 * progress and hands finished ones to their callbacks. Requests made while the library is unusable
 * are kept for the next `poll`, so a callback does not run inside the call that asked for it.
 */
#include "engine/io/http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <fstream>
#include <future>

#include "engine/base/current.h"
#include "engine/io/shared_library.h"

namespace gb {
namespace {

/// The transfer library's functions. It brings some thirty libraries of its own.
struct Curl {
    SharedLibrary library{"libcurl.so.4"};
    decltype(&curl_global_init) global_init;
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_multi_init) multi_init;
    decltype(&curl_multi_add_handle) multi_add_handle;
    decltype(&curl_multi_remove_handle) multi_remove_handle;
    decltype(&curl_multi_perform) multi_perform;
    decltype(&curl_multi_info_read) multi_info_read;
    decltype(&curl_multi_poll) multi_poll;
    decltype(&curl_multi_cleanup) multi_cleanup;

    Curl() {
        library.bind(global_init, "curl_global_init");
        library.bind(easy_init, "curl_easy_init");
        library.bind(easy_setopt, "curl_easy_setopt");
        library.bind(easy_getinfo, "curl_easy_getinfo");
        library.bind(easy_cleanup, "curl_easy_cleanup");
        library.bind(multi_init, "curl_multi_init");
        library.bind(multi_add_handle, "curl_multi_add_handle");
        library.bind(multi_remove_handle, "curl_multi_remove_handle");
        library.bind(multi_perform, "curl_multi_perform");
        library.bind(multi_info_read, "curl_multi_info_read");
        library.bind(multi_poll, "curl_multi_poll");
        library.bind(multi_cleanup, "curl_multi_cleanup");
        // The global setup has to come before any handle is made. It runs once, as the only
        // instance is a static.
        if (library.complete()) global_init(CURL_GLOBAL_DEFAULT);
    }
};

/// Started by the first `Http`, so that the library is mapped in on another thread while the first frames
/// are built: the first request comes later.
const std::shared_future<const Curl*>& curlLoading() {
    // A shared future can be asked repeatedly, as `curl` does, and the static gives the pointer a
    // lasting target.
    static const std::shared_future<const Curl*> loading = std::async(std::launch::async, [] {
                                                               static const Curl loaded;
                                                               return &loaded;
                                                           }).share();
    return loading;
}

// Blocks until the loading thread is done; after that it returns at once.
const Curl& curl() {
    return *curlLoading().get();
}

constexpr long connectSeconds = 3;
/// A transfer that brings nothing for this long has failed.
constexpr long stallSeconds = 15;
// 16 MiB, for bodies kept in memory only: a download to a file has no such limit.
constexpr size_t largestBodyInMemory = 16 << 20;

}  // namespace

class Http::Transfer {
public:
    Transfer(const std::string& url, Callback<const HttpReply&> done) : done_(std::move(done)) {
        curl().easy_setopt(handle_, CURLOPT_URL, url.c_str());
        curl().easy_setopt(handle_, CURLOPT_PROTOCOLS_STR, "http,https");
        curl().easy_setopt(handle_, CURLOPT_NOPROXY, "127.0.0.1,localhost");
        curl().easy_setopt(handle_, CURLOPT_FOLLOWLOCATION, 1L);
        curl().easy_setopt(handle_, CURLOPT_MAXREDIRS, 5L);
        // Keeps libcurl from using signals for its timeouts, which do not mix with several
        // threads.
        curl().easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L);
        curl().easy_setopt(handle_, CURLOPT_FORBID_REUSE, 1L);
        curl().easy_setopt(handle_, CURLOPT_CONNECTTIMEOUT, connectSeconds);
        // Less than one byte a second over the whole stall time ends the transfer. There is no
        // limit on the total time, so a slow download that keeps moving may finish.
        curl().easy_setopt(handle_, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl().easy_setopt(handle_, CURLOPT_LOW_SPEED_TIME, stallSeconds);
        curl().easy_setopt(handle_, CURLOPT_WRITEFUNCTION, receive);
        // libcurl keeps this address, so a transfer must not move: it cannot be copied, and the
        // list holds pointers to it.
        curl().easy_setopt(handle_, CURLOPT_WRITEDATA, this);
    }
    Transfer(const Transfer&) = delete;

    ~Transfer() {
        // An easy handle has to leave its multi handle before it is cleaned up.
        if (multi_) curl().multi_remove_handle(multi_, handle_);
        curl().easy_cleanup(handle_);
    }

    void saveTo(const std::string& path, Callback<double> progress) {
        file_.emplace(path, std::ios::binary);
        progress_ = std::move(progress);
    }

    void join(CURLM* multi) { curl().multi_add_handle(multi_ = multi, handle_); }
    bool is(const CURL* handle) const { return handle == handle_; }
    bool wanted() const { return bool(done_); }

    void reportProgress() {
        curl_off_t total = 0, received = 0;
        curl().easy_getinfo(handle_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        curl().easy_getinfo(handle_, CURLINFO_SIZE_DOWNLOAD_T, &received);
        // The total is not positive while the length is unknown, and then nothing is reported.
        // Otherwise a changed count is told as a percentage: 512 of 2048 bytes gives 25.
        if (total > 0 && std::exchange(reported_, received) != received)
            progress_(100 * double(received) / double(total));
    }

    void finish(CURLcode result) {
        long status = 0;
        // Closed before the check, so that a last write that fails counts as a failure. The status
        // then stays 0, while a whole reply carries the server's own, even a 404.
        if (file_) file_->close();
        if (result == CURLE_OK && (!file_ || *file_))
            curl().easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
        done_({int(status), std::move(body_)});
    }

private:
    // libcurl passes an element size of 1, so `count` is the length in bytes. Returning anything
    // else than `count` makes it abort the transfer, which is how a failed write or an oversized
    // body ends.
    static size_t receive(const char* bytes, size_t, size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        if (transfer.file_) return transfer.file_->write(bytes, std::streamsize(count)) ? count : 0;
        return transfer.body_.append(bytes, count).size() <= largestBodyInMemory ? count : 0;
    }

    CURL* handle_ = curl().easy_init();
    CURLM* multi_ = nullptr;
    std::string body_;
    std::optional<std::ofstream> file_;
    curl_off_t reported_ = 0;
    Callback<double> progress_;
    Callback<const HttpReply&> done_;
};

Http::Http() {
    curlLoading();
}

Http::~Http() {
    // The transfers detach themselves from the multi handle, so they go first. Their callbacks are
    // not called.
    transfers_.clear();
    if (multi_) curl().multi_cleanup(multi_);
}

void Http::get(const std::string& url, Callback<const HttpReply&> done) {
    if (!curl().library.usable()) return refused_.push_back(std::move(done));
    start(std::make_unique<Transfer>(url, std::move(done)));
}

void Http::download(const std::string& url, const std::string& path, Callback<double> progress,
                    Callback<const HttpReply&> done) {
    if (!curl().library.usable()) return refused_.push_back(std::move(done));
    auto transfer = std::make_unique<Transfer>(url, std::move(done));
    transfer->saveTo(path, std::move(progress));
    start(std::move(transfer));
}

void Http::start(std::unique_ptr<Transfer> transfer) {
    if (!multi_) multi_ = curl().multi_init();
    transfers_.emplace_back(std::move(transfer))->join(multi_);
    // Under way at once rather than from the next frame, which may be a long one.
    int running = 0;
    curl().multi_perform(multi_, &running);
}

int Http::perform() {
    // A transfer whose callback has become empty is cancelled by destroying it.
    std::erase_if(transfers_, [](const auto& transfer) { return !transfer->wanted(); });
    int running = 0;
    if (!transfers_.empty()) curl().multi_perform(multi_, &running);
    return running;
}

void Http::poll() {
    // The list is emptied before the calls: a callback that asks again adds to the new list and is
    // answered by the next `poll`.
    for (const auto& done : std::exchange(refused_, {})) done({});
    perform();
    // By index, since a progress callback may start a request and so grow the list.
    for (size_t i = 0; i < transfers_.size(); ++i) transfers_[i]->reportProgress();
    int waiting = 0;
    while (const CURLMsg* message = transfers_.empty() ? nullptr : curl().multi_info_read(multi_, &waiting)) {
        const auto entry =
            std::ranges::find_if(transfers_, [&](const auto& t) { return t->is(message->easy_handle); });
        // Out of the list before its callback runs, which may start further requests. It lives
        // until the end of the round, so the message is read before its handle is removed.
        const std::unique_ptr<Transfer> transfer = std::move(*entry);
        transfers_.erase(entry);
        transfer->finish(message->data.result);
    }
}

// Carries the transfers to their end without calling back; their results wait for the next `poll`.
// Between rounds it sleeps until there is traffic, for 20 ms at most.
void Http::waitForAll() {
    constexpr int sliceMilliseconds = 20;
    while (perform() > 0) curl().multi_poll(multi_, nullptr, 0, sliceMilliseconds, nullptr);
}

std::string Http::escape(std::string_view text) {
    constexpr std::string_view unreserved =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string escaped;
    for (const char c : text) {
        if (unreserved.find(c) != unreserved.npos) {
            escaped += c;
        } else {
            // Works byte by byte: a space becomes %20, and the two UTF-8 bytes of "é" become
            // %C3%A9.
            escaped += fmt::format("%{:02X}", uint8_t(c));
        }
    }
    return escaped;
}

Http& http() {
    return Current<Http>::get();
}

}  // namespace gb
