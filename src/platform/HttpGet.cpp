/*
 * Runs one GET request through libcurl on a worker thread of its own. The worker calls `Fetch`,
 * which configures a handle, lets `Transfer` drive it while the callbacks fill the response, and
 * adds the status at the end. Only then is `done` set under the mutex, and `IsDone` reads it under
 * the same mutex, so the response may be read without a lock once that returns true. Destruction
 * requests a stop, which wakes the transfer, and joins the worker.
 */
#include "platform/HttpGet.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <utility>

#include <curl/curl.h>

#include "platform/DeviceClock.h"
#include "platform/Rounding.h"
#include "platform/Strings.h"
#include "platform/Unicode.h"

namespace corvel {
namespace {

constexpr std::size_t maxBodySize = 32 << 20;
constexpr long maxRedirects = 5;
constexpr std::chrono::milliseconds frameLength{16};
constexpr int pollMilliseconds = 1000;

// The unnamed parameter is the item size, which curl always passes as 1, so `size` counts bytes.
std::size_t TakeBody(char* data, std::size_t, std::size_t size, void* target) {
    std::string& body = static_cast<HttpResponse*>(target)->body;
    // Returning less than was offered makes curl fail the transfer. A body of exactly 33,554,432
    // bytes still passes; one more byte does not.
    if (body.size() + size > maxBodySize) return 0;
    body.append(data, size);
    return size;
}

std::size_t TakeHeader(char* data, std::size_t, std::size_t size, void* target) {
    auto& headers = static_cast<HttpResponse*>(target)->headers;
    const std::string_view line(data, size);
    if (line.starts_with("HTTP/")) {
        // What came so far belonged to a redirect.
        headers.clear();
    } else if (const std::size_t colon = line.find(':'); colon != line.npos) {
        // "Content-Type: text/html" is filed under "content-type". A header that is repeated keeps
        // its last value.
        headers[ToLower(line.substr(0, colon))] = Trim(line.substr(colon + 1));
    }
    // Lines that were not kept, such as the blank one that ends the headers, must count as taken
    // too, or curl would abort.
    return size;
}

void Configure(CURL* request, const std::string& address, float timeoutSeconds, HttpResponse& response) {
    curl_easy_setopt(request, CURLOPT_URL, address.c_str());
    curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, "http,https");
    // A request that starts on https may not be redirected to plain http.
    curl_easy_setopt(request, CURLOPT_REDIR_PROTOCOLS_STR,
                     ToLower(address).starts_with("https") ? "https" : "http,https");
    curl_easy_setopt(request, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(request, CURLOPT_MAXREDIRS, maxRedirects);
    curl_easy_setopt(request, CURLOPT_USERAGENT, "Corvel");
    // Curl takes 0 as no limit at all, so the least that is passed is 1 ms. 1.5 seconds become
    // 1500.
    curl_easy_setopt(request, CURLOPT_TIMEOUT_MS, std::max<long>(1, CeilToInt(timeoutSeconds * 1000)));
    // Keeps curl from using signals for its time-outs, which act on the whole process and do not
    // suit a worker thread.
    curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
    // Giving up must not wait for a name server that does not answer.
    curl_easy_setopt(request, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, TakeBody);
    curl_easy_setopt(request, CURLOPT_WRITEDATA, &response);
    curl_easy_setopt(request, CURLOPT_HEADERFUNCTION, TakeHeader);
    curl_easy_setopt(request, CURLOPT_HEADERDATA, &response);
}

/// Goes through the multi interface because only its wait can be broken off from another thread.
CURLcode Transfer(CURL* request, const std::stop_token& stop) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> driver(curl_multi_init(), curl_multi_cleanup);
    if (!driver || curl_multi_add_handle(driver.get(), request) != CURLM_OK) return CURLE_FAILED_INIT;
    // Declared after `driver` so that it is destroyed first: its destructor waits for a running
    // callback, which therefore never wakes a freed handle. If a stop was already requested, the
    // callback runs right here.
    const std::stop_callback wake(stop, [&driver] { curl_multi_wakeup(driver.get()); });

    int running = 0;
    while (!stop.stop_requested() && curl_multi_perform(driver.get(), &running) == CURLM_OK && running > 0) {
        // Returns early on network activity or a wake-up. One sent just before the wait is not
        // lost, as it ends the next poll.
        curl_multi_poll(driver.get(), nullptr, 0, pollMilliseconds, nullptr);
    }
    int unread = 0;
    const CURLMsg* ending = curl_multi_info_read(driver.get(), &unread);
    // There is no message when the loop was left by a stop. The result is copied now because
    // removing the handle invalidates the message.
    const CURLcode result = ending ? ending->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(driver.get(), request);
    return result;
}

HttpResponse Fetch(const std::string& address, float timeoutSeconds, const std::stop_token& stop) {
    if (!IsWebAddress(address)) return {.error = "not an http or https address"};
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> request(curl_easy_init(), curl_easy_cleanup);
    if (!request) return {.error = curl_easy_strerror(CURLE_FAILED_INIT)};

    HttpResponse response;
    Configure(request.get(), address, timeoutSeconds, response);
    // A failure drops whatever headers and body had arrived. An answer such as 404 is no failure
    // to curl and comes back with its status.
    if (const CURLcode result = Transfer(request.get(), stop); result != CURLE_OK)
        return {.error = curl_easy_strerror(result)};
    long status = 0;
    curl_easy_getinfo(request.get(), CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    return response;
}

}  // namespace

std::string HttpResponse::Header(std::string_view name) const {
    const auto found = headers.find(name);
    return found == headers.end() ? "" : found->second;
}

// Only the beginning is checked, in either case of letters; a malformed rest is left for curl to
// reject.
bool IsWebAddress(std::string_view text) {
    const std::string lower = ToLower(text);
    return lower.starts_with("http://") || lower.starts_with("https://");
}

HttpGet::HttpGet(std::string address, float timeoutSeconds) {
    // A static is initialised once even if several threads get here, and before this request's
    // worker can use curl.
    [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
    // Off the main thread, where reading the system's certificates alone would cost several frames.
    worker = std::jthread([this, address = std::move(address), timeoutSeconds](const std::stop_token& stop) {
        response = Fetch(address, timeoutSeconds, stop);
        const std::scoped_lock lock(mutex);
        done = true;
        ended.notify_all();
    });
}

bool HttpGet::IsDone() const {
    std::unique_lock lock(mutex);
    // Ends as soon as the worker notifies, so the 16 ms are spent in full only while the answer is
    // still out.
    if (DeviceClock::IsVirtual()) ended.wait_for(lock, frameLength, [this] { return done; });
    return done;
}

}  // namespace corvel
