#include "platform/HttpGet.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <type_traits>
#include <utility>

#include <curl/curl.h>
#include <dlfcn.h>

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

/// libcurl and the many libraries that it needs take milliseconds to load, which the launch would wait for. It is
/// loaded by the first request instead, on that request's thread, and stays.
struct CurlLibrary {
    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_easy_strerror) easyStrerror = nullptr;
    decltype(&curl_multi_init) multiInit = nullptr;
    decltype(&curl_multi_cleanup) multiCleanup = nullptr;
    decltype(&curl_multi_add_handle) multiAddHandle = nullptr;
    decltype(&curl_multi_remove_handle) multiRemoveHandle = nullptr;
    decltype(&curl_multi_perform) multiPerform = nullptr;
    decltype(&curl_multi_poll) multiPoll = nullptr;
    decltype(&curl_multi_wakeup) multiWakeup = nullptr;
    decltype(&curl_multi_info_read) multiInfoRead = nullptr;

    /// Null when the library or one of its functions is missing, or it cannot start.
    static const CurlLibrary* Load() {
        static const CurlLibrary* const loaded = [] {
            static CurlLibrary library;
            return library.Open() ? &library : nullptr;
        }();
        return loaded;
    }

private:
    bool Open() {
        void* handle = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!handle) return false;
        bool found = true;
        const auto find = [&](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, name));
            found = found && function;
        };
        find(globalInit, "curl_global_init");
        find(easyInit, "curl_easy_init");
        find(easyCleanup, "curl_easy_cleanup");
        find(easySetopt, "curl_easy_setopt");
        find(easyGetinfo, "curl_easy_getinfo");
        find(easyStrerror, "curl_easy_strerror");
        find(multiInit, "curl_multi_init");
        find(multiCleanup, "curl_multi_cleanup");
        find(multiAddHandle, "curl_multi_add_handle");
        find(multiRemoveHandle, "curl_multi_remove_handle");
        find(multiPerform, "curl_multi_perform");
        find(multiPoll, "curl_multi_poll");
        find(multiWakeup, "curl_multi_wakeup");
        find(multiInfoRead, "curl_multi_info_read");
        return found && globalInit(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    }
};

std::size_t TakeBody(char* data, std::size_t, std::size_t size, void* target) {
    std::string& body = static_cast<HttpResponse*>(target)->body;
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
        headers[ToLower(line.substr(0, colon))] = Trim(line.substr(colon + 1));
    }
    return size;
}

void Configure(const CurlLibrary& curl, CURL* request, const std::string& address, float timeoutSeconds,
               HttpResponse& response) {
    curl.easySetopt(request, CURLOPT_URL, address.c_str());
    curl.easySetopt(request, CURLOPT_PROTOCOLS_STR, "http,https");
    curl.easySetopt(request, CURLOPT_REDIR_PROTOCOLS_STR,
                    ToLower(address).starts_with("https") ? "https" : "http,https");
    curl.easySetopt(request, CURLOPT_FOLLOWLOCATION, 1L);
    curl.easySetopt(request, CURLOPT_MAXREDIRS, maxRedirects);
    curl.easySetopt(request, CURLOPT_USERAGENT, "Corvel");
    curl.easySetopt(request, CURLOPT_TIMEOUT_MS, std::max<long>(1, CeilToInt(timeoutSeconds * 1000)));
    curl.easySetopt(request, CURLOPT_NOSIGNAL, 1L);
    // Giving up must not wait for a name server that does not answer.
    curl.easySetopt(request, CURLOPT_QUICK_EXIT, 1L);
    curl.easySetopt(request, CURLOPT_WRITEFUNCTION, TakeBody);
    curl.easySetopt(request, CURLOPT_WRITEDATA, &response);
    curl.easySetopt(request, CURLOPT_HEADERFUNCTION, TakeHeader);
    curl.easySetopt(request, CURLOPT_HEADERDATA, &response);
}

/// Goes through the multi interface because only its wait can be broken off from another thread.
CURLcode Transfer(const CurlLibrary& curl, CURL* request, const std::stop_token& stop) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> driver(curl.multiInit(), curl.multiCleanup);
    if (!driver || curl.multiAddHandle(driver.get(), request) != CURLM_OK) return CURLE_FAILED_INIT;
    const std::stop_callback wake(stop, [&] { curl.multiWakeup(driver.get()); });

    int running = 0;
    while (!stop.stop_requested() && curl.multiPerform(driver.get(), &running) == CURLM_OK && running > 0) {
        curl.multiPoll(driver.get(), nullptr, 0, pollMilliseconds, nullptr);
    }
    int unread = 0;
    const CURLMsg* ending = curl.multiInfoRead(driver.get(), &unread);
    const CURLcode result = ending ? ending->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl.multiRemoveHandle(driver.get(), request);
    return result;
}

HttpResponse Fetch(const std::string& address, float timeoutSeconds, const std::stop_token& stop) {
    if (!IsWebAddress(address)) return {.error = "not an http or https address"};
    const CurlLibrary* curl = CurlLibrary::Load();
    if (!curl) return {.error = "libcurl could not be loaded"};
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> request(curl->easyInit(), curl->easyCleanup);
    if (!request) return {.error = curl->easyStrerror(CURLE_FAILED_INIT)};

    HttpResponse response;
    Configure(*curl, request.get(), address, timeoutSeconds, response);
    if (const CURLcode result = Transfer(*curl, request.get(), stop); result != CURLE_OK)
        return {.error = curl->easyStrerror(result)};
    long status = 0;
    curl->easyGetinfo(request.get(), CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    return response;
}

}  // namespace

std::string HttpResponse::Header(std::string_view name) const {
    const auto found = headers.find(name);
    return found == headers.end() ? "" : found->second;
}

bool IsWebAddress(std::string_view text) {
    const std::string lower = ToLower(text);
    return lower.starts_with("http://") || lower.starts_with("https://");
}

HttpGet::HttpGet(std::string address, float timeoutSeconds) {
    // Off the main thread, where loading libcurl and reading the system's certificates would cost several frames.
    worker = std::jthread([this, address = std::move(address), timeoutSeconds](const std::stop_token& stop) {
        response = Fetch(address, timeoutSeconds, stop);
        const std::scoped_lock lock(mutex);
        done = true;
        ended.notify_all();
    });
}

bool HttpGet::IsDone() const {
    std::unique_lock lock(mutex);
    if (DeviceClock::IsVirtual()) ended.wait_for(lock, frameLength, [this] { return done; });
    return done;
}

}  // namespace corvel
