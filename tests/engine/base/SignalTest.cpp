/*
 * Checks which handlers a signal calls after additions and removals, also when these happen during
 * a raise, and that references to a destroyed object go dead. Handlers append letters to a string
 * passed by reference, so Hear returns the calls in their order.
 */
#include <gmock/gmock.h>

#include "engine/base/Ref.h"
#include "engine/base/Signal.h"

namespace corvel {
namespace {

struct Listener : Object {
    void A(std::string& heard) { heard += 'a'; }
    void B(std::string& heard) { heard += 'b'; }
};

std::string Hear(const Signal<std::string&>& signal) {
    std::string heard;
    signal.Raise(heard);
    return heard;
}

TEST(SignalTest, RemovalTakesTheLastEqualHandler) {
    Listener listener;
    Listener other;
    Signal<std::string&> signal;
    signal.Add(&listener, &Listener::A);
    signal.Add(&listener, &Listener::B);
    signal.Add(&listener, &Listener::A);
    // Adds nothing, because B is already there. The removal below names another owner and changes
    // nothing either.
    signal.AddUnique(&listener, &Listener::B);
    signal.Remove(&other, &Listener::A);
    EXPECT_EQ(Hear(signal), "aba");

    signal.Remove(&listener, &Listener::A);
    // The later of the two equal handlers went; removing the earlier would leave "ba".
    EXPECT_EQ(Hear(signal), "ab");
}

TEST(SignalTest, ARaiseKeepsItsListButSkipsOwnersThatAreGone) {
    Listener stays;
    auto goes = std::make_unique<Listener>();
    Signal<std::string&> signal;
    Connection first = Connection::None;
    // Changes the list while it is being raised. In that raise the removed A is still called and
    // the added B is not yet, but the destroyed owner is skipped. The next raise finds only B.
    first = signal.Add(&stays, [&](std::string&) {
        signal.Remove(first);
        signal.Remove(&stays, &Listener::A);
        signal.Add(&stays, &Listener::B);
        goes.reset();
    });
    signal.Add(&stays, &Listener::A);
    signal.Add(goes.get(), &Listener::A);

    EXPECT_EQ(Hear(signal), "a");
    EXPECT_EQ(Hear(signal), "b");
}

TEST(SignalTest, AnObjectThatTakesOverASlotInheritsNoReferences) {
    auto first = std::make_unique<Listener>();
    const Ref<Listener> reference = first.get();
    const auto bound = Bind(first.get(), &Listener::A);
    first.reset();
    // Created right after the first one was destroyed, so it may take over its slot; the old
    // binding and reference must not reach it.
    const Listener second;

    std::string heard;
    bound(heard);
    EXPECT_EQ(heard, "");
    EXPECT_FALSE(reference);
}

}  // namespace
}  // namespace corvel
