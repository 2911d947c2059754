#pragma once

#include <vector>

#include "core/util/Singleton.h"
#include "engine/scene/Template.h"
#include "game/profile/quests/Quest.h"
#include "progression/quests/QuestSlate.h"
#include "ui/popups/AdvancedPopUp.h"

namespace corvel {

class Template_Animation_UIPanel;

/// The quest popup. It lists the ordinary quests in three groups: to collect, active, and collected.
class QuestUIManager_Template : public SingletonNonPersistant<QuestUIManager_Template, AdvancedPopUp> {
public:
    Ref<Template_Animation_UIPanel> AnimPanel;
    Template<QuestSlate> OriginalSlate;
    Ref<Node> ContentToSpawnIn;
    Ref<corvel::ScrollView> ScrollView;
    Color QuestCompletedColor, QuestActiveColor, QuestToCollectColor;
    bool UseSeparators = true;
    /// Between the groups.
    Ref<Node> Separador1, Separador2;

    void InitializePopUp(const PopUpAdvanceConfig* config) override;
    void ClosePopUp() override { BackToMenuScene(); }
    /// Closes the popup, unless it is still entering. The scene stays.
    void BackToMenuScene();

    /// Rebuilds the list.
    void Initialize();
    bool Clickable() const { return clickable; }
    Color GetColorByState(QuestSlateState state) const;
    void WaitFor(float time, Action act) { After(Seconds(time), std::move(act)); }

protected:
    void OnEnable() override { clickable = false; }
    void OnDisable() override { QuitarTodosLosQuestSlates(); }

private:
    QuestSlate& DameUnQuestSlateLibre();
    QuestSlate& CreaUnNuevoSlate();
    static void QuitarQuestSlate(QuestSlate& slate);
    void QuitarTodosLosQuestSlates();
    void InstanciarSeparador(Node& separador) const;
    void InstanciarDesdeLista(const QuestList& list);
    void OnQuestSlateClickListener(Quest& quest, QuestSlate& slate);
    Task WaitForGoTop();

    /// Every row ever made. The free ones are switched off.
    std::vector<Ref<QuestSlate>> Pool;
    bool clickable = false;
};

}  // namespace corvel
