#include "app/Modules.h"

#include "core/accents/AccentsInitializer.h"
#include "core/basic_tools/BasicToolsInitializer.h"
#include "core/image_dictionary/ImageDictionaryInitializers.h"
#include "core/localization/LocalizationInitializer.h"
#include "core/remote_config/RemoteConfigInitializer.h"
#include "core/service_core/ServiceInitializers.h"
#include "core/sound/SoundSystemInitializer.h"
#include "core/time_system/TimeSystemInitialize.h"
#include "debug/console/DebugConsoleInitialize.h"
#include "game/currency/CurrencyManager.h"
#include "game/game_flow/GameFlowInitializers.h"
#include "game/profile/ExperienceSystem.h"
#include "game/puzzle_tables/PuzzleTablesInitializers.h"
#include "play/PlayLink.h"
#include "play/corvel/KeyTiles.h"
#include "play/hints/RotatoryHintManager.h"
#include "progression/levels_menu/LevelsMenuInitializer.h"
#include "progression/quests/QuestManager.h"
#include "progression/unlocks/ProgressionManager.h"
#include "rewards/chest/ChestPorts.h"
#include "rewards/daily_gift/CalendarGift.h"
#include "rewards/daily_gift/DailyGiftInitialize.h"
#include "rewards/roulette/RouletteInitializer.h"
#include "rewards/shop/StoreInitializer.h"
#include "rewards/streak/StreakInitializer.h"
#include "services/ads/AdInitializer.h"
#include "services/analytics/AnalyticsInitialize.h"
#include "services/analytics/Social_Controller.h"
#include "services/linker/Linker.h"
#include "services/notifications/NotificationInitializer.h"
#include "services/rate/RateManager.h"
#include "services/share/Share.h"
#include "ui/background/BackgroundInitializers.h"
#include "ui/particles/ParticleSystemInitializer.h"
#include "ui/popups/PopUpInitializer.h"
#include "ui/resolution/ResolutionCheckerInitializer.h"
#include "ui/toasts/ToastInitializer.h"

namespace corvel {

// Each module comes after those that it depends on. Modules that can start in the same frame do so in this order.
void AttachModules() {
    // Features that need no start of their own.
    FeatureUnlocks::InstallNew<ProgressionManager>();
    InstallChestPorts();
    InstallRoulettePort();
    PlayPort::InstallNew<PlayLink>();
    KeyTilePainter::InstallNew<KeyTiles>();

    // These wait for nothing.
    AttachToInitialization<ServiceCore_TemplateInitializer>();
    AttachToInitialization<SocialInitializer>();
    AttachToInitialization<LinkerInitialize>();
    AttachToInitialization<AccentsInitializer>();
    AttachToInitialization<BasicToolsInitializer>();
    AttachToInitialization<ToastInitializer>();
    AttachToInitialization<ImageDictionaryInitialize>();
    AttachToInitialization<CorvelImageDictionaryInitialize>();
    AttachToInitialization<ParticleSystemInitializer>();
    AttachToInitialization<ScriptableBBDD_Initializer>();

    // Once the outside services have been checked.
    AttachToInitialization<CrashReportsInitializer>();
    AttachToInitialization<RemoteConfigInitializer>();

    // Once the remote configuration is in place: the wallet, the level order and the player's data.
    AttachToInitialization<CurrencyInitializer>();
    AttachToInitialization<LevelReorderDicInitializer>();
    AttachToInitialization<GameFlowInitializer_ProfileLoad>();

    // Once the player's data is loaded.
    AttachToInitialization<ExpSystemInitializer>();
    AttachToInitialization<LocalizationInitializer>();
    AttachToInitialization<SoundSystemInitializer>();
    AttachToInitialization<BackgroundCanvasInitializer>();
    AttachToInitialization<ResolutionCheckerInitializer>();
    AttachToInitialization<StoreInitializer>();
    AttachToInitialization<DebugConsoleInitialize>();

    // Once texts can be translated. Analytics must be listening before a tapped notification is announced.
    AttachToInitialization<PopUpInitializer>();
    AttachToInitialization<AnalyticsInitialize>();
    AttachToInitialization<NotificationInitializer>();
    AttachToInitialization<ShareInitializer>();

    // Once popups can be shown.
    AttachToInitialization<TimeSystemInitialize>();
    AttachToInitialization<AdInitializer>();
    AttachToInitialization<RateInitializer>();
    AttachToInitialization<QuestInitialize>();
    AttachToInitialization<RouletteInitializer>();

    // Once the time is known.
    AttachToInitialization<CalendarGiftInitialize>();
    AttachToInitialization<DailyGiftInitialize>();
    AttachToInitialization<RotatoryHintInitializer>();
    AttachToInitialization<StreakInitializer>();

    // Once every required module is ready.
    AttachToInitialization<GameFlowInitializer_StartGame>();
    AttachToInitialization<BasicSceneesInitializer>();
    AttachToInitialization<LevelsMenuInitializer>();
}

}  // namespace corvel
