#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/scene/Node.h"

namespace corvel {

/// Builds a scene's nodes under `scene`. They come to life together afterwards.
using SceneBuilder = std::function<void(Node& scene)>;

enum class LoadMode {
    /// Replaces every loaded scene and becomes the active one.
    Single,
    /// Joins the loaded scenes.
    Additive,
};

/// A scene on its way in.
class SceneLoad {
public:
    static constexpr float readyProgress = 0.9F;

    /// While this is off, the load stops at `readyProgress`.
    bool allowActivation = true;

    float Progress() const { return progress; }
    bool IsDone() const { return progress >= 1; }

private:
    friend class Scenes;

    int index = 0;
    LoadMode mode = LoadMode::Single;
    float progress = 0;
};

/// The known scenes, the loaded ones, and the nodes that are kept across them. Loads complete at the start of a frame,
/// in the order asked; the new scene's first-frame steps run in that same frame.
class Scenes {
public:
    /// With the previous and the new scene's name, after the new scene was enabled.
    static inline Signal<const std::string&, const std::string&> OnActiveSceneChanged;
    /// After the scene's nodes were destroyed, before the next scene is enabled.
    static inline Signal<const std::string&> OnSceneUnloaded;

    /// Scenes are numbered from 0 in the order of registration. A name registered again gets the new builder.
    static void Register(std::string name, SceneBuilder build);
    /// -1 for an unknown name.
    static int IndexOf(std::string_view name);
    /// Empty for an unknown index.
    static std::string NameOf(int index);

    /// Completes in the next frame. An unknown scene is logged and gives false.
    static bool Load(std::string_view name, LoadMode mode = LoadMode::Single);
    static bool Load(int index, LoadMode mode = LoadMode::Single);
    /// Ready in the next frame; completes in the first later one that finds activation allowed. Null when unknown.
    static std::shared_ptr<SceneLoad> LoadAsync(std::string_view name, LoadMode mode = LoadMode::Single);
    static std::shared_ptr<SceneLoad> LoadAsync(int index, LoadMode mode = LoadMode::Single);

    /// Empty and -1 before the first scene.
    static const std::string& ActiveName();
    static int ActiveIndex() { return IndexOf(ActiveName()); }
    static bool IsLoaded(std::string_view name);

    /// A new node at the top of the active scene.
    static Node& AddNode(std::string name);
    /// Moves a node, with all below it, out of its scene to where scene changes do not touch it.
    static void KeepAcrossScenes(Node& node);
    /// The parent of the nodes that are kept across scenes.
    static Node& Kept();
    /// `Kept()`, then each loaded scene.
    static std::vector<Node*> Roots();

    /// The first `T` on an active node of any scene. A component can be found from its own `OnCreate` on.
    template <class T>
    static T* Find() {
        // Singletons that are absent get asked for in every frame.
        static uint64_t searchedVersion = 0;
        static T* found = nullptr;
        if (searchedVersion != Node::TreeVersion()) {
            searchedVersion = Node::TreeVersion();
            found = nullptr;
            for (const Node* root : Roots()) {
                if (!found) found = root->GetInChildren<T>();
            }
        }
        return found;
    }

    template <class T>
    static std::vector<T*> FindAll(Inactive inactive = Inactive::Skip) {
        std::vector<T*> all;
        for (const Node* root : Roots()) {
            for (T* match : root->GetAllInChildren<T>(inactive)) all.push_back(match);
        }
        return all;
    }

private:
    friend class Engine;

    static std::unique_ptr<Node> MakeRoot(std::string name);
    static void AdvanceLoads();
    static void Activate(const SceneLoad& load);
    static void UnloadScenes();
    static void UnloadEverything();
};

}  // namespace corvel
