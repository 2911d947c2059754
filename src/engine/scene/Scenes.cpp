/*
 * Registers scenes, queues loads and swaps the loaded scenes. `AdvanceLoads` takes requests from
 * the front of the queue, first making them ready and then activating them. `Activate` unloads the
 * old scenes if asked, builds the new one under a root that is still inactive, and then refreshes
 * that root, so its nodes come to life together. The shared state sits in one `World`, and
 * `Lifecycle` runs the components' steps.
 */
#include "engine/scene/Scenes.h"

#include <algorithm>
#include <deque>

#include <fmt/format.h>

#include "engine/scene/Lifecycle.h"
#include "platform/Log.h"

namespace corvel {
namespace {

struct KnownScene {
    std::string name;
    SceneBuilder build;
};

struct World {
    // A scene's number is its position here, so entries are replaced in place and not removed.
    std::vector<KnownScene> known;
    std::deque<std::shared_ptr<SceneLoad>> loads;
    /// The first is the active scene.
    std::vector<std::unique_ptr<Node>> loaded;
    std::unique_ptr<Node> kept;
    std::string activeName;
};

World& TheWorld() {
    // Never destroyed: nodes are taken down by `Engine::Shutdown` or not at all, never among the static destructors.
    static World& world = *new World;
    return world;
}

}  // namespace

void Scenes::Register(std::string name, SceneBuilder build) {
    auto& known = TheWorld().known;
    if (const auto existing = std::ranges::find(known, name, &KnownScene::name); existing != known.end()) {
        existing->build = std::move(build);
    } else {
        known.push_back({std::move(name), std::move(build)});
    }
}

int Scenes::IndexOf(std::string_view name) {
    const auto& known = TheWorld().known;
    const auto found = std::ranges::find(known, name, &KnownScene::name);
    return found == known.end() ? -1 : static_cast<int>(found - known.begin());
}

std::string Scenes::NameOf(int index) {
    const auto& known = TheWorld().known;
    return index >= 0 && index < std::ssize(known) ? known[static_cast<size_t>(index)].name : "";
}

bool Scenes::Load(std::string_view name, LoadMode mode) {
    const auto load = LoadAsync(name, mode);
    // Skips the waiting stage, so the next `AdvanceLoads` that reaches this load can activate it.
    if (load) load->progress = SceneLoad::readyProgress;
    return load != nullptr;
}

bool Scenes::Load(int index, LoadMode mode) {
    return Load(NameOf(index), mode);
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string_view name, LoadMode mode) {
    if (IndexOf(name) < 0) {
        Log::Error(fmt::format("there is no scene \"{}\"", name));
        return nullptr;
    }
    auto load = std::make_shared<SceneLoad>();
    load->index = IndexOf(name);
    load->mode = mode;
    // The queue and the caller share the object, so `allowActivation` can still be changed while
    // the load waits.
    return TheWorld().loads.emplace_back(std::move(load));
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(int index, LoadMode mode) {
    return LoadAsync(NameOf(index), mode);
}

const std::string& Scenes::ActiveName() {
    return TheWorld().activeName;
}

bool Scenes::IsLoaded(std::string_view name) {
    return std::ranges::any_of(TheWorld().loaded, [&](const auto& scene) { return scene->Name() == name; });
}

Node& Scenes::AddNode(std::string name) {
    auto& loaded = TheWorld().loaded;
    // Before the first scene is loaded, a root is made to hold the node.
    if (loaded.empty()) Lifecycle::Refresh(*loaded.emplace_back(MakeRoot("")));
    return loaded.front()->AddChild(std::move(name));
}

void Scenes::KeepAcrossScenes(Node& node) {
    if (!node.IsWithin(Kept())) node.SetParent(Kept());
}

Node& Scenes::Kept() {
    auto& kept = TheWorld().kept;
    if (!kept) {
        // Stored before the `Refresh`, which makes the root active so that nodes moved here keep
        // running.
        kept = MakeRoot("Kept");
        Lifecycle::Refresh(*kept);
    }
    return *kept;
}

std::vector<Node*> Scenes::Roots() {
    std::vector<Node*> roots{&Kept()};
    for (const auto& scene : TheWorld().loaded) roots.push_back(scene.get());
    return roots;
}

std::unique_ptr<Node> Scenes::MakeRoot(std::string name) {
    std::unique_ptr<Node> root(new Node(std::move(name)));
    // With no size, a root adds no anchor span to its top nodes, and their anchors all fall on its
    // pivot.
    root->SetSize({0, 0});
    return root;
}

void Scenes::AdvanceLoads() {
    auto& loads = TheWorld().loads;
    // Loads that a scene asks for as it comes to life wait for the next frame.
    for (size_t due = loads.size(); due > 0; --due) {
        const std::shared_ptr<SceneLoad> load = loads.front();
        // A load from `LoadAsync` goes from 0 to 0.9 in one call and is activated in a later one;
        // one from `Load` starts at 0.9 and skips the first stage. Returning here, rather than
        // going on, keeps the order: a load that is held back also holds those behind it.
        const bool wasReady = std::exchange(load->progress, SceneLoad::readyProgress) == SceneLoad::readyProgress;
        if (!wasReady || !load->allowActivation) return;
        // Removed before activation, so the queue is consistent when the new scene asks for
        // further loads. The local pointer keeps the load alive.
        loads.pop_front();
        Activate(*load);
        load->progress = 1;
    }
}

void Scenes::Activate(const SceneLoad& load) {
    World& world = TheWorld();
    // A copy, because the builder may call `Register`, which can move the list or replace the
    // builder while it runs.
    const KnownScene scene = world.known[static_cast<size_t>(load.index)];
    const std::string previous = world.activeName;
    if (load.mode == LoadMode::Single) UnloadScenes();

    // True after a `Single` load, which has just emptied the list, and also for an `Additive` one
    // when nothing is loaded.
    const bool becomesActive = world.loaded.empty();
    if (becomesActive) world.activeName = scene.name;
    Node& root = *world.loaded.emplace_back(MakeRoot(scene.name));
    // The root is not active yet, so components added by the builder can have their fields filled
    // before `OnCreate`.
    Contained(scene.name, [&] { Call(scene.build, root); });
    Lifecycle::Refresh(root);
    if (becomesActive) Contained(scene.name, [&] { OnActiveSceneChanged.Raise(previous, scene.name); });
}

void Scenes::UnloadScenes() {
    auto& loaded = TheWorld().loaded;
    // Unloads the latest scene first. The name is copied because the signal is raised after the
    // node is gone.
    while (!loaded.empty()) {
        const std::string name = loaded.back()->Name();
        Lifecycle::Dismantle(*loaded.back());
        // Taken off the list before it is freed, so code run by the destructors does not find a
        // half-destroyed scene there.
        std::unique_ptr<Node> gone = std::move(loaded.back());
        loaded.pop_back();
        gone.reset();
        if (!name.empty()) Contained(name, [&] { OnSceneUnloaded.Raise(name); });
    }
}

void Scenes::UnloadEverything() {
    World& world = TheWorld();
    // Cleared first, so the unloading below raises its signals to no listeners.
    OnSceneUnloaded.Clear();
    OnActiveSceneChanged.Clear();
    UnloadScenes();
    Lifecycle::Dismantle(Kept());
    // `world.kept` is null before the node is freed, so it does not point at a node under
    // destruction.
    std::exchange(world.kept, nullptr).reset();
    world.loads.clear();
    world.activeName.clear();
}

}  // namespace corvel
