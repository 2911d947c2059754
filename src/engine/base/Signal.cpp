/*
 * Keeps the ordered handler list behind `Signal` and edits it copy on write. Edits here go through
 * `Writable`, which first copies a list that a raise still holds, so that the raise can go on
 * iterating over its own. Handlers whose owner is gone may linger: `Count` passes over them, and
 * `Append` sweeps them out when the list is full.
 */
#include "engine/base/Signal.h"

#include <algorithm>

namespace corvel {

void SignalBase::Remove(Connection connection) {
    if (handlers) std::erase_if(Writable(), [&](const Handler& handler) { return handler.connection == connection; });
}

void SignalBase::RemoveAll(const Object* owner) {
    if (!handlers || !owner) return;
    std::erase_if(Writable(), [&](const Handler& handler) { return handler.key.owner == owner->Identity(); });
}

size_t SignalBase::Count() const {
    return handlers ? static_cast<size_t>(std::ranges::count_if(*handlers, &Handler::IsAlive)) : 0;
}

Connection SignalBase::Append(const Key& key, std::shared_ptr<const void> function) {
    // Incremented before use, so the first id is 1 and `Connection::None` is not handed out.
    static uint64_t connections = 0;
    std::vector<Handler>& list = Writable();
    // Sweeping only when the list would have to grow keeps adding cheap and the list bounded.
    if (list.size() == list.capacity()) std::erase_if(list, [](const Handler& handler) { return !handler.IsAlive(); });
    list.push_back({key, Connection{++connections}, std::move(function)});
    return list.back().connection;
}

void SignalBase::RemoveLast(const Key& key) {
    // Looking first avoids copying a shared list for nothing, and ensures that the search below
    // finds a match.
    if (!Holds(key)) return;
    std::vector<Handler>& list = Writable();
    // `base()` lies one past the element found, hence the - 1: in A, B, A, removing A erases index
    // 2.
    list.erase(std::ranges::find(list.rbegin(), list.rend(), key, &Handler::key).base() - 1);
}

bool SignalBase::Holds(const Key& key) const {
    return handlers && std::ranges::find(*handlers, key, &Handler::key) != handlers->end();
}

std::vector<SignalBase::Handler>& SignalBase::Writable() {
    if (!handlers) {
        handlers = std::make_shared<std::vector<Handler>>();
    } else if (handlers.use_count() > 1) {
        handlers = std::make_shared<std::vector<Handler>>(*handlers);
    }
    return *handlers;
}

}  // namespace corvel
