/*
 * Exercises coroutine tasks owned by a component: when each kind of wait ends, what stops a task,
 * and how errors and other threads are handled. The helper tasks append characters to one string,
 * which then shows both what ran and in which order. Start runs a task at once up to its first
 * unfinished wait; the rest runs inside later frames.
 */
#include <thread>

#include "engine/Engine.h"
#include "engine/base/MainThread.h"
#include "engine/base/Time.h"
#include "engine/scene/Scenes.h"
#include "tests/support/EngineTest.h"

namespace corvel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TaskTest : public EngineTest {
protected:
    Task Mark(Waiter wait, char mark) {
        co_await wait;
        marks += mark;
    }

    /// Marks a dot in each step, running `midway` in its second.
    Task Tick(Action midway = nullptr) {
        for (int step = 0;; ++step) {
            if (step == 1) Call(midway);
            marks += '.';
            co_await NextFrame();
        }
    }

    Task Nest(Task inner) {
        marks += '(';
        co_await std::move(inner);
        marks += ')';
    }

    Node& node = Scenes::AddNode("owner");
    Ref<Component> owner = node.Add<Component>();
    std::string marks;
};

TEST_F(TaskTest, EachWaitEndsInItsFrame) {
    bool go = false;
    owner->Start(Mark(Until([] { return true; }), 'a'));
    owner->Start(Nest(Mark(EndOfFrame(), 'e')));
    owner->Start(Mark(Seconds(0), 'z'));
    const TaskHandle half = owner->Start(Mark(Seconds(0.5F), 'h'));
    owner->Start(Mark(Finished(half), 'f'));
    owner->Start(Mark(Until([&] { return go; }), 'g'));
    EXPECT_EQ(marks, "a(");

    Engine::RunFrame(1.0 / 60, [&] { marks += '|'; });
    // With the frame before, 29 frames of 1/60 s make 0.483 s, just short of the half second. The
    // thirtieth completes it, and f follows h in that same frame.
    RunFrames(28);
    EXPECT_EQ(marks, "a(z|e)");
    go = true;
    RunFrames();
    EXPECT_EQ(marks, "a(z|e)hfg");
    EXPECT_FALSE(half);
}

TEST_F(TaskTest, OnlyScaledTimeStopsAndIsCapped) {
    owner->Start(Mark(Seconds(1), 's'));
    owner->Start(Mark(RealSeconds(1), 'r'));
    owner->Start(Mark(RealSeconds(50), 'l'));
    Time::SetScale(0);
    RunSeconds(2);
    EXPECT_EQ(marks, "r");

    Time::SetScale(1);
    // Real time takes the whole 60 s, which ends the 50 s wait. Scaled time gains less than 1 s
    // from this frame, but about 0.3 s or more, since another 0.7 s ends the last wait.
    Engine::RunFrame(60);
    EXPECT_EQ(marks, "rl");
    RunSeconds(0.7);
    EXPECT_EQ(marks, "rls");
}

TEST_F(TaskTest, ATaskEndedFromWithinRunsToItsNextWait) {
    TaskHandle handle;
    // Each ending runs in the task's second step, a frame after Start, so the handle is already
    // assigned. Destroying the owner must come last, because the loop starts each task through it.
    const Action endings[] = {
        [&] { handle.Stop(); },
        [&] { owner->StopAllTasks(); },
        [&] {
            node.SetActive(false);
            node.SetActive(true);
        },
        [&] { owner->Destroy(); },
    };
    for (const Action& ending : endings) {
        marks.clear();
        handle = owner->Start(Nest(Tick(ending)));
        RunFrames(5);
        EXPECT_EQ(marks, "(..");
        EXPECT_FALSE(handle);
        handle.Stop();
    }
}

TEST_F(TaskTest, TasksOutlastTheComponentsSwitchButNeedAnActiveNode) {
    owner->Start(Tick());
    owner->SetEnabled(false);
    RunFrames(2);
    node.SetActive(false);
    // A refused start gives an empty handle and does not run even the first step, so no dot is
    // added.
    EXPECT_FALSE(owner->Start(Tick()));
    RunFrames(2);
    EXPECT_EQ(marks, "...");
}

TEST_F(TaskTest, AnErrorEndsTheWholeTaskAndNoOther) {
    const TaskHandle failing = owner->Start(Nest(Tick([] { throw std::runtime_error("broken"); })));
    owner->Start(Mark(NextFrame(), 'n'));
    RunFrames(3);
    // The error passes from the inner task through the outer one, so no closing bracket is written
    // and it is logged once.
    EXPECT_EQ(marks, "(.n");
    EXPECT_FALSE(failing);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(TaskTest, WorkFromAnotherThreadRunsInTheNextFrame) {
    std::thread([this] {
        for (const char mark : {'1', '2'}) MainThread::Run([this, mark] { marks += mark; });
    }).join();
    // On the main thread Run calls the work at once, so m comes before the two pieces that the
    // other thread has already queued.
    MainThread::Run([this] { marks += 'm'; });
    EXPECT_EQ(marks, "m");
    RunFrames();
    EXPECT_EQ(marks, "m12");
}

}  // namespace
}  // namespace corvel
