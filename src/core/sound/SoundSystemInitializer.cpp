/*
 * Puts the sound store and the sound system on one kept node, then asks for the settings of each.
 * Both loads share one countdown, so ready is reported once both components have been initialized,
 * whichever asset comes first.
 */
#include "core/sound/SoundSystemInitializer.h"

#include <memory>
#include <utility>

#include "core/bootstrap/GameFlowLink.h"
#include "core/sound/SoundStore.h"
#include "core/sound/SoundSystem.h"

namespace corvel {

SoundSystemInitializer::SoundSystemInitializer()
    : VortanInitializer(
          {.vortanName = "SoundSystem", .scriptingSymbols = {"V_SND"}, .dependencies = {"GameFlow: Data Load"}}) {}

void SoundSystemInitializer::Initialize(const VortanInitParameters& parameters) {
    if (!GameFlowLink::IsInstalled()) return;

    Node& node = Scenes::Kept().AddChild("_SoundSystem");
    const Ref<SoundStore> store = node.Add<SoundStore>();
    const Ref<SoundSystem> system = node.Add<SoundSystem>();

    // The count sits on the heap because each loading callback holds its own copy of this lambda.
    // It goes from 2 to 1 with the first asset and to 0 with the second.
    const auto assetArrived = [missing = std::make_shared<int>(2), ready = parameters.Callback] {
        if (--*missing == 0) Call(ready);
    };
    parameters.LoadSettingsOrDefaults<SoundSettings>(SoundSystem::prefsPathFromResources, [=](auto settings) {
        const GameFlowLink& gameFlow = GameFlowLink::Current();
        system->Initialize(std::move(settings), store.Get());
        system->InitializeVolumes(gameFlow.MasterSoundVolume(), gameFlow.MasterMusicVolume());
        assetArrived();
    });
    parameters.LoadSettingsOrDefaults<SoundStoreSettings>(SoundStore::prefsPathFromResources, [=](auto settings) {
        store->Initialize(std::move(settings));
        assetArrived();
    });
}

}  // namespace corvel
