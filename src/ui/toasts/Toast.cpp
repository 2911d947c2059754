/*
 * Turns a request for a toast into a pooled view that shows the text. `Initialize` keeps the
 * settings it is given, or has a temporary component on the pool's node wait for them, and the
 * pool is then filled from their entries. `ShowToast` looks the alias up in those settings and
 * takes a view from the pool. Settings, pool and node are shared by all callers.
 */
#include "ui/toasts/Toast.h"

#include <optional>

#include "core/util/Trace.h"
#include "engine/scene/Scenes.h"
#include "platform/Log.h"
#include "ui/popups/ViewPool.h"
#include "ui/toasts/ToastObject.h"
#include "ui/toasts/ToastSettings.h"

namespace corvel {
namespace {

std::shared_ptr<ToastSettings> toastSettings;
Ref<Node> poolNode;
std::optional<ViewPool<ToastObject>> pool;

Node& PoolNode() {
    if (!poolNode) poolNode = Scenes::Kept().AddChild("ToastPool");
    return *poolNode;
}

// Fills the pool once: a second call finds it and leaves the views as they are.
void Initialize_Pools() {
    if (pool) return;
    pool.emplace(PoolNode(), "Toast");
    if (!toastSettings) return Trace::LogError("Toast Initialization Failed: Settings may be corrupted");
    if (toastSettings->Prefabs.empty()) return Trace::LogError("Toast Initialization Failed: No Prebas to create");

    for (ToastPrefab& entry : toastSettings->Prefabs) {
        if (!entry.Prefab.Get()) {
            Trace::LogError("ToastPrefab Initialization Failed: the Prefab Setting " + entry.Alias +
                            " Does not have a prefab!\n Ignoring this ConfigSpawning");
            continue;
        }
        // `TakeView` hands out the front view of a unique entry, so more than one would lie idle.
        if (entry.Unique) entry.ToastToInitialize = 1;
        if (!pool->Fill(entry.Alias, entry.Prefab, entry.ToastToInitialize)) {
            Trace::LogError(pool->NoViewMessage(entry.Alias));
        }
    }
}

ToastObject* TakeView(const std::string& alias) {
    const ToastPrefab* entry = toastSettings ? toastSettings->GetPrefab(alias) : nullptr;
    if (!entry || !pool) {
        Log::Error("Toast Error: Prefab with alias " + alias + " Does not Exits.");
        return nullptr;
    }
    const auto* views = pool->Find(alias);
    // A unique entry gives its one view even while that is showing, which is why `ShowToast` must
    // ask whether it is in use.
    ToastObject* view = entry->Unique && views ? views->front().Get() : pool->TakeFree(alias, entry->Prefab);
    if (!view) Log::Error(pool->NoViewMessage(alias));
    return view;
}

}  // namespace

void Toast::ShowToast(const std::string& text, const std::string& alias) {
    ToastObject* view = TakeView(alias);
    if (!view) return;
    if (view->InUse()) {
        view->Renew(text);
    } else {
        view->Show(text);
    }
}

void Toast::Initialize(std::shared_ptr<ToastSettings> settings) {
    if (settings) {
        toastSettings = std::move(settings);
        return Initialize_Pools();
    }
    // The component is there to receive the callback, and destroys itself in `OnSettingsLoaded`.
    auto& waiter = PoolNode().Add<Toast>();
    Resources::LoadAsync<ToastSettings>(ToastSettings::resourceName, Bind(&waiter, &Toast::OnSettingsLoaded));
}

const std::vector<Ref<ToastObject>>* Toast::GetConfigPool(const std::string& alias) {
    return pool ? pool->Find(alias) : nullptr;
}

void Toast::OnSettingsLoaded(std::shared_ptr<ToastSettings> settings) {
    toastSettings = std::move(settings);
    if (!toastSettings) Trace::LogError("Toast Initialization Failed: Settings couldnt be loaded");
    // Runs after a failed load too. The pool then exists but stays empty, and `TakeView` answers
    // each request with an error and null.
    Initialize_Pools();
    Destroy();
}

}  // namespace corvel
