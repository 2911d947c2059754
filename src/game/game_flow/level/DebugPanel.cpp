/*
 * Replaces the profile's level history by wins from level 1 up to a typed number. The input is
 * parsed and checked against the table first, and each new entry then passes through an
 * overridable hook.
 */
#include "game/game_flow/level/DebugPanel.h"

#include "core/util/Trace.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/TextInput.h"
#include "game/profile/Profile.h"
#include "game/puzzle_tables/DBReader.h"
#include "platform/Strings.h"

namespace corvel {

void DebugPanel_Template::DebugPanel_Activate() {
    MainPanel->SetActive(!MainPanel->IsActive());
}

void DebugPanel_Template::DebugPanel_FakeLevels() {
    const std::optional<int> count = ParseInt(FakeInput->Value());
    if (!count) return Trace::LogError("DEBUG_PANEL: NO ES UN NUMERO");
    // Zero is accepted: the history is emptied and the loop adds nothing.
    if (*count < 0 || *count > DBReader::GetMaxLevel()) return Trace::LogError("DEBUG_PANEL: Nivel no encontrado");
    FakeLevels(*count);
}

void DebugPanel_Template::FakeLevels(int levelToFakeTo) {
    const auto profile = Profile::instance();
    if (!profile) return Trace::LogError("DEBUG_PANEL: NO Encuentro GAMEFLOW");
    profile->SetLevelHistory({});
    for (int id = 1; id <= levelToFakeTo; ++id) {
        const auto level = DBReader::GetLevelParameters(id);
        // An id without parameters is skipped, so the history can end up shorter than the number
        // asked for.
        if (!level) continue;
        const PositionInTile place = DBReader::GetRelativeLevelAndTile(id).value_or(PositionInTile());
        profile->AppendWonLevel(*level, place.position, place.tile);
        // The win just appended is the last entry, and the hook's changed copy is written back
        // over it.
        LevelProfile& entry = profile->LevelHistory().back();
        entry = Fake_ModifyLevelProfile(entry);
    }
}

void DebugPanel_Template::OnFirstFrame() {
    if (keepAcrossScenes) Scenes::KeepAcrossScenes(GetNode());
    GetNode().SetActive(false);
}

}  // namespace corvel
