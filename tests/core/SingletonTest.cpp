/*
 * Creates two instances of each singleton kind and checks which survive, which one is answered as
 * the instance, and what a scene change leaves. The last test does the same for the game link,
 * whose defaults return once an implementation is gone.
 */
#include "core/util/Singleton.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FakeGameFlow.h"

namespace corvel {
namespace {

struct Manager : OneInstance<Manager> {};
struct Lasting : SingletonPersistant<Lasting> {};
struct Tolerant : SingletonNonPersistant<Tolerant> {};
struct Latest : Singleton<Latest> {};

class SingletonTest : public EngineTest {
protected:
    template <class T>
    static std::pair<Ref<T>, Ref<T>> MakeTwo() {
        const Ref<T> first = Scenes::AddNode("First").Add<T>();
        const Ref<T> second = Scenes::AddNode("Second").Add<T>();
        // A duplicate is gone only after frames have run; its Ref then tests false, which the
        // tests rely on.
        RunFrames();
        return {first, second};
    }
};

TEST_F(SingletonTest, ADuplicateDestroysItself) {
    const auto [first, second] = MakeTwo<Manager>();
    ASSERT_TRUE(first);
    EXPECT_EQ(Manager::i(), first);
    EXPECT_FALSE(second);
}

TEST_F(SingletonTest, OnlyThePersistentKindOutlivesItsScene) {
    Scenes::Register("Room", [](Node&) {});
    Scenes::Load("Room");
    RunFrames();
    // Made in the same scene as the persistent pair, to show that this kind goes with the scene.
    MakeTwo<Manager>();
    const auto [first, second] = MakeTwo<Lasting>();
    Scenes::Load("Room");
    RunFrames();
    EXPECT_FALSE(Manager::i());
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
}

TEST_F(SingletonTest, TheNonPersistentKindsLetBothLive) {
    const auto [older, newer] = MakeTwo<Latest>();
    EXPECT_TRUE(older);
    // Here the newest instance takes over, while Tolerant below stays with the first until that is
    // destroyed.
    EXPECT_EQ(Latest::i(), newer);

    const auto [first, second] = MakeTwo<Tolerant>();
    EXPECT_EQ(Tolerant::i(), first);
    first->GetNode().Destroy();
    RunFrames();
    ASSERT_TRUE(second);
    EXPECT_EQ(Tolerant::i(), second) << "a lost instance is searched for";
}

TEST(Seam, TheDefaultsAnswerAgainOnceTheImplementationIsGone) {
    {
        // The fake is installed only for the life of this block.
        FakeGameFlow flow;
        flow.inLevel = true;
        EXPECT_TRUE(GameFlowLink::Current().IsGameScene());
    }
    EXPECT_FALSE(GameFlowLink::IsInstalled());
    EXPECT_FALSE(GameFlowLink::Current().IsGameScene());
}

}  // namespace
}  // namespace corvel
