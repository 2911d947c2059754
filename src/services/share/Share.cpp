/*
 * Composes the game's translated share texts with a store link and hands them to the share
 * template, with or without a screenshot. Both ways fire a share event and validate the share
 * quests.
 */
#include "services/share/Share.h"

#include "core/localization/Localization.h"
#include "game/game_flow/ports/QuestsPort.h"
#include "services/linker/Linker_Template.h"
#include "services/share/ShareEvents.h"
#include "ui/tutorial/Tutorial.h"

namespace corvel {
namespace {

constexpr const char* questKind = "SHARE";

std::string StoreLink(const char* fallback) {
    const Ref<Linker_Template> linker = Linker_Template::i();
    return linker ? linker->AndroidBrowserURL() : fallback;
}

void Announce(bool hasScreenshot) {
    GEvent_Share shared{.HasScreenshot = hasScreenshot};
    shared.Description = "Share ocurred";
    shared.FireEvent();
}

}  // namespace

void Share::DoShareTEXT() {
    const std::string name = Localization::Translate("<GAME_NAME>");
    Share_Template::Share(name, name, Localization::Translate("<SHARE_TEXT>", {name, StoreLink("This link is BAD!")}));
    Announce(false);
    QuestsPort::Current().ValidateAllConditions(questKind);
}

void Share::DoShareWithSCREENSHOT() {
    auto* share = Scenes::Find<Share>();
    if (!share) return;
    // Quests are validated as soon as the share is requested, before the picture is taken.
    QuestsPort::Current().ValidateAllConditions(questKind);
    const std::string name = Localization::Translate("<GAME_NAME>");
    const std::string text = Localization::Translate("<SHARE_TEXT_SS>", {StoreLink("")});
    // A size of -1 is not positive, so the cut covers the whole screen from corner 0, 0.
    share->ShareScreenshot({}, {}, name, name, text, -1, -1, 0, 0);
    // The event marks the request, not its outcome: the capture task is not awaited here.
    Announce(true);
}

void Share::ShareText_Tutorial() {
    Tutorial* tutorial = Tutorial::GetTutorial("ShareTutorial");
    if (!tutorial || !tutorial->isActive()) return DoShareTEXT();
    // The share is handed over as the tutorial's continuation instead of being called here.
    tutorial->FinishTutorial(DoShareTEXT);
}

void ShareInitializer::Initialize(const VortanInitParameters& parameters) {
    parameters.gameObject->Add<Share>();
    // There are no settings to load, so completion is reported at once.
    Call(parameters.Callback);
}

}  // namespace corvel
