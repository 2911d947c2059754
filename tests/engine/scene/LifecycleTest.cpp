/*
 * Pins down the order in which components are created, enabled, run and destroyed, and how scene
 * loads fit into a frame. Probes write their steps into one static journal, which the tests
 * compare and empty between phases. Hooks on the probes act from inside a step, to switch a node
 * off, throw an error or keep a node.
 */
#include "engine/scene/Template.h"
#include "tests/engine/scene/Probe.h"

namespace corvel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using LifecycleTest = EngineTest;

TEST_F(LifecycleTest, StepsComeInOrderAndCreationWaitsForTheFirstActivation) {
    Node& a = Scenes::AddNode("a");
    a.SetActive(false);
    a.Add<Probe>();
    const Ref<Probe> b = a.AddChild("b").Add<Probe>();
    RunFrames();
    EXPECT_THAT(Probe::TakeJournal(), IsEmpty());

    a.SetActive(true);
    // Creation runs through both nodes before the first enable, so a parent's enable step already
    // finds its child created.
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("a create", "b create", "a enable", "b enable"));
    RunFrames();
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("a first", "b first", "a frame", "b frame"));

    b->SetEnabled(false);
    b->SetEnabled(true);
    a.Destroy();
    // Destroy waits for the frame: the reference still holds here, and both probes get one more
    // frame step before they are disabled and destroyed.
    EXPECT_TRUE(b);
    RunFrames();
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("b disable", "b enable", "a frame", "b frame", "a disable",
                                                  "b disable", "a destroy", "b destroy"));
    EXPECT_FALSE(b);
    EXPECT_THROW(b->IsLive(), std::logic_error);
}

TEST_F(LifecycleTest, ATemplateIsWiredBeforeItComesToLifeAndMaySwitchItselfOff) {
    Probe* foundWhileCreated = nullptr;
    const Template<Probe> build = [&](Node& parent) -> Probe& {
        Node& node = parent.AddChild("a");
        auto& probe = node.Add<Probe>();
        // The hook is set after Add, under an active parent, and still runs, because Instantiate
        // holds creation back until the template has returned. Switching the node off here stops
        // the rest: a is not enabled and b is not even created.
        probe.onCreate = [&] {
            foundWhileCreated = Scenes::Find<Probe>();
            node.SetActive(false);
        };
        node.AddChild("b").Add<Probe>();
        return probe;
    };
    EXPECT_EQ(Scenes::Find<Probe>(), nullptr);

    Probe& probe = Instantiate(build, Scenes::AddNode("parent"));

    EXPECT_EQ(foundWhileCreated, &probe);
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("a create"));
    EXPECT_EQ(Scenes::Find<Probe>(), nullptr);
    EXPECT_EQ(Scenes::FindAll<Probe>(Inactive::Include).size(), 2U);
}

TEST_F(LifecycleTest, AnErrorInOneStepIsLoggedAndTheFrameGoesOn) {
    auto& faulty = Scenes::AddNode("a").Add<Probe>();
    // Using an empty reference throws. The log must name the node whose step threw, and b, which
    // comes later, must still get its frame.
    faulty.onFrame = [] { Ref<Node>()->Destroy(); };
    Scenes::AddNode("b").Add<Probe>();

    RunFrames();

    EXPECT_EQ(Probe::journal.back(), "b frame");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("/a: an empty corvel::Node")));
}

TEST_F(LifecycleTest, AHeldLoadWaitsAndThenReplacesAllButTheKeptNodes) {
    Scenes::Register("One", [](Node& scene) { scene.AddChild("old").Add<Probe>(); });
    Scenes::Register("Beside", [](Node& scene) {
        Node& node = scene.AddChild("kept");
        node.Add<Probe>().onCreate = [&node] { Scenes::KeepAcrossScenes(node); };
    });
    Scenes::Register("Two", [](Node& scene) { scene.AddChild("new").Add<Probe>(); });
    Scenes::Load(0);
    Scenes::Load("Beside", LoadMode::Additive);
    RunFrames();
    EXPECT_EQ(Scenes::ActiveName(), "One");
    Scenes::OnSceneUnloaded.Add([](const std::string& name) { Probe::journal.push_back(name + " unloaded"); });
    Scenes::OnActiveSceneChanged.Add(
        [](const std::string& from, const std::string& to) { Probe::journal.push_back(from + " to " + to); });

    const auto load = Scenes::LoadAsync("Two");
    load->allowActivation = false;
    RunFrames(10);
    EXPECT_EQ(load->Progress(), 0.9F);
    EXPECT_EQ(Scenes::ActiveName(), "One");

    Probe::journal.clear();
    load->allowActivation = true;
    RunFrames();
    EXPECT_TRUE(load->IsDone());
    // The swap comes before the frame's own steps, so old gets no last frame. Beside unloads
    // without a disable or destroy because its one node was kept, and that probe just goes on.
    EXPECT_THAT(Probe::TakeJournal(),
                ElementsAre("Beside unloaded", "old disable", "old destroy", "One unloaded", "new create", "new enable",
                            "One to Two", "new first", "kept frame", "new frame"));

    EXPECT_FALSE(Scenes::Load("Nowhere"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Nowhere")));
}

}  // namespace
}  // namespace corvel
