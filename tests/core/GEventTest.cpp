/*
 * Exercises an event class through a listener that writes down what it hears, so each test can
 * compare one vector with the expected deliveries. An event reaches the handlers registered for
 * its own class, a second firing of the same object throws, and registrations changed inside a
 * handler apply from the next event.
 */
#include <thread>

#include "core/events/CommonEvents.h"
#include "tests/support/EngineTest.h"

namespace corvel {
namespace {

using testing::ElementsAre;

using HintSales = GEvent_RoulettePopUp_HintSales;

struct Listener : Object {
    std::vector<int> heard;

    void Hear(HintSales& event) { heard.push_back(event.amount); }
    void HandOver(HintSales& event) {
        // Stored negated to show which handler ran: amounts 1 and 2 end up as -1, 2.
        heard.push_back(-event.amount);
        HintSales::UnregisterListener(this, &Listener::HandOver);
        HintSales::RegisterListener(this, &Listener::Hear);
    }
};

class GEventTest : public EngineTest {
protected:
    Listener listener;
};

TEST_F(GEventTest, AnEventReachesTheListenersOfItsOwnClassOnce) {
    HintSales::RegisterListener(&listener, &Listener::Hear);
    // Same class name in another namespace: its amount 1 must not appear in the list.
    gevent::roulette::GEvent_RoulettePopUp_HintSales{.amount = 1}.FireEvent();
    HintSales event{.amount = 2};
    event.FireEvent();
    EXPECT_THROW(event.FireEvent(), std::logic_error);
    EXPECT_THAT(listener.heard, ElementsAre(2));
}

TEST_F(GEventTest, ChangesDuringADeliveryCountFromTheNext) {
    HintSales::RegisterListener(&listener, &Listener::HandOver);
    HintSales{.amount = 1}.FireEvent();
    HintSales{.amount = 2}.FireEvent();
    EXPECT_THAT(listener.heard, ElementsAre(-1, 2));
}

TEST_F(GEventTest, AnotherThreadMayRegister) {
    std::thread([&] { HintSales::RegisterListener(&listener, &Listener::Hear); }).join();
    RunFrames();
    HintSales{.amount = 3}.FireEvent();
    EXPECT_THAT(listener.heard, ElementsAre(3));
}

}  // namespace
}  // namespace corvel
