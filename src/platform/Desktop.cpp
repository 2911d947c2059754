/*
 * Answers questions about the user's system from environment variables, the list of network
 * interfaces and a spawned helper process. Only the network answer is kept between calls.
 */
#include "platform/Desktop.h"

#include <array>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/HttpGet.h"
#include "platform/Strings.h"
#include "platform/Unicode.h"

namespace corvel {
namespace {

/// Reads a name such as "pt_BR.UTF-8" or "de_DE@euro".
Locale ParseLocale(std::string_view name) {
    // Encoding and modifier are cut off before the split: "pt_BR.UTF-8" leaves "pt" and "BR", and
    // "C.UTF-8" leaves "C", which counts as English below.
    const std::vector<std::string> codes = Split(name.substr(0, name.find_first_of(".@")), '_');
    if (codes[0] == "C" || codes[0] == "POSIX") return {.language = "en"};
    return {.language = ToLower(codes[0]), .region = codes.size() > 1 ? ToUpper(codes[1]) : ""};
}

bool AnyInterfaceIsUp() {
    ifaddrs* first = nullptr;
    // Not knowing is no reason to keep the game from trying.
    if (::getifaddrs(&first) != 0) return true;
    const std::unique_ptr<ifaddrs, decltype(&::freeifaddrs)> interfaces(first, ::freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // An interface may be listed without an address, so the pointer is tested before its
        // family is read.
        const bool hasAddress =
            entry->ifa_addr && (entry->ifa_addr->sa_family == AF_INET || entry->ifa_addr->sa_family == AF_INET6);
        if (hasAddress && (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK)) return true;
    }
    return false;
}

}  // namespace

Locale Desktop::UserLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* name = std::getenv(variable);
        // A variable that is set but empty counts as unset, and the next one is tried.
        if (name && *name) return ParseLocale(name);
    }
    return {.language = "en"};
}

bool Desktop::HasNetwork() {
    using Clock = std::chrono::steady_clock;
    // Listing the interfaces is left to one call every two seconds; the calls between repeat this
    // answer. There is no lock, so they belong on one thread.
    static bool up = false;
    static Clock::time_point nextLook;
    if (Clock::now() >= nextLook) {
        up = AnyInterfaceIsUp();
        nextLook = Clock::now() + std::chrono::seconds(2);
    }
    return up;
}

bool Desktop::OpenInBrowser(const std::string& address) {
    if (!IsWebAddress(address)) return false;
    std::string opener = "xdg-open";
    std::string argument = address;
    // The spawn call takes pointers to writable characters, hence the local copies, and needs the
    // null at the end.
    const std::array<char*, 3> arguments{opener.data(), argument.data(), nullptr};
    pid_t child = 0;
    // Success means that the opener started, not that a page appeared; its exit status is
    // collected but not looked at.
    if (::posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) return false;
    // The opener may live as long as the browser does.
    std::thread([child] { ::waitpid(child, nullptr, 0); }).detach();
    return true;
}

}  // namespace corvel
