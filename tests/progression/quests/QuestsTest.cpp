/*
 * Follows quests from being added, through the validation of their conditions, to the payment of
 * their coins, and checks the popup that lists them. Conditions are grouped by kind, and
 * validating a kind moves forward the conditions registered under it, whichever quest they belong
 * to. A quest becomes ready when its conditions are met, and pays when it is collected. The tests
 * go through the manager, the port that other code uses, or the game flow's own events.
 */
#include <gmock/gmock.h>

#include "core/localization/Localization.h"
#include "engine/widgets/ScrollView.h"
#include "game/game_flow/GameFlow_Template.h"
#include "game/profile/Profile.h"
#include "progression/quests/QuestManager.h"
#include "progression/quests/QuestUIManager.h"
#include "tests/support/GameTest.h"

namespace corvel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Quests : public GameTest {
protected:
    void SetUp() override { Launch(); }

    static QuestManager_Template& Manager() { return *QuestManager::i(); }

    /// Pays 50 coins, and has a condition of each of these kinds.
    static std::shared_ptr<Quest> MakeQuest(int id, const std::vector<std::string>& kinds, int target = 1) {
        auto quest = std::make_shared<Quest>(id, "OPTIONAL", 0, "<QUEST_PATH_TITLE>", "", 50, 0);
        // The unique ID must be set before the conditions are made, as each of them stores it to
        // find its quest.
        quest->SetUniqueID(QuestProfile::GenerateUniqueID(*quest));
        for (const std::string& kind : kinds) {
            // The condition is registered with the profile here, before the quest itself is added
            // to the manager.
            QuestProfile::AddCondition(kind)->SET_QuestCondition(1, quest->UniqueID(), kind, *quest, "",
                                                                 "<QUEST_WIN_LEVELS>", target, 0);
        }
        return quest;
    }

    static std::shared_ptr<Quest> Add(int id, const std::vector<std::string>& kinds, int target = 1) {
        auto quest = MakeQuest(id, kinds, target);
        Manager().AddQuest(quest, true);
        return quest;
    }

    static void OpenList() {
        PopUp::ShowAdvancedPopUp(PopUp::QUEST_ADV_POPUP);
        Settle();
    }

    static std::vector<std::string> Rows() {
        std::vector<std::string> names;
        for (const Node& row : QuestUIManager::i()->ContentToSpawnIn->Children()) {
            // Rows can stay in the container while inactive, so only what the player would see is
            // listed.
            if (row.IsActive()) names.push_back(row.Name());
        }
        return names;
    }
};

TEST_F(Quests, AQuestCompletesOnceWithItsLastConditionAndIsPaidOnce) {
    const auto quest = Add(7, {"SHARE", "HINT"}, 2);
    int completions = 0;
    Manager().OnQuestCompleted.AddUnowned([&](Quest&) { ++completions; });

    QuestsPort::Current().ValidateAllConditions("SHARE");
    Manager().ValidateAllConditions("HINT");
    EXPECT_FALSE(QuestsPort::Current().isANYQuestReadyToCollect());
    // HINT is validated four times in all, but its progress stops at the target of 2 and the quest
    // completes only once.
    for (int i = 0; i < 3; ++i) Manager().ValidateAllConditions("HINT");
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Player().Quests.list_hint.at(0)->CurrentProgress, 2);
    EXPECT_TRUE(QuestManager::ActiveQuests().empty());
    EXPECT_TRUE(QuestsPort::Current().isANYQuestReadyToCollect());
    EXPECT_TRUE(Player().QuestLightActive);

    const int coins = Coins();
    // The second call finds the quest already collected and pays nothing, so just 50 coins arrive.
    for (int i = 0; i < 2; ++i) QuestManager::CollectThisQuest(*quest);
    EXPECT_EQ(Coins(), coins + 50);
    EXPECT_FALSE(QuestsPort::Current().isANYQuestReadyToCollect());
}

// Starting and finishing a session without a win completes neither quest. Loading the menu is what
// completes the PLAY quest.
TEST_F(Quests, EachKindIsValidatedAtItsOwnMoment) {
    const auto days = Add(2, {"PLAY"});
    const auto tile = Add(3, {"TILE", "RUSH"});
    const auto flow = GameFlow_Template::i();
    flow->FireOnStartSession();
    flow->OnBeforeSessionFinish.Raise();
    EXPECT_FALSE(days->isCompleted());
    EXPECT_FALSE(tile->isCompleted()) << "no level was won";
    flow->FireOnMenuSceneLoaded();
    EXPECT_TRUE(days->isCompleted());
}

TEST_F(Quests, AddingValidatesWhatMayBeAndRefusesWhatIsWrong) {
    EXPECT_TRUE(Manager().AddQuest(MakeQuest(2, {"SHOP"}), false));
    // FLASH is refused as a kind, 999 as an ID, and the first quest of the levels menu because it
    // may not be added this way. Only the SHOP quest stays active.
    EXPECT_FALSE(Manager().AddQuest(MakeQuest(3, {"FLASH"}), false));
    EXPECT_FALSE(Manager().AddQuest(999, false));
    EXPECT_FALSE(Manager().AddQuest(Manager().FirstLevelsMenuQuestID(), false));
    EXPECT_EQ(QuestManager::ActiveQuests().size(), 1U);

    Manager().ValidateAllConditions("NO_SUCH_KIND");
    const auto orphaned = MakeQuest(4, {"SHARE"});
    // Cuts the link to the quest, so validation meets a condition without a parent. The condition
    // still completes, and the broken link is reported.
    orphaned->Conditions().front()->SetMyParentQuest(nullptr);
    Manager().AddQuest(orphaned, true);
    Manager().ValidateAllConditions("SHARE");
    EXPECT_TRUE(orphaned->Conditions().front()->isCompleted());
    // Matches exactly these three reports in the order they were raised, so an additional one
    // would fail the test too.
    EXPECT_THAT(TakeReports(), ElementsAre(HasSubstr("AddQuest()"), HasSubstr("PARAMETRO"), HasSubstr("ERROR")));
}

TEST_F(Quests, ThePopupGroupsItsRowsAndCollectsFromThem) {
    OpenList();
    EXPECT_THAT(Rows(), testing::IsEmpty());
    EXPECT_THAT(Texts(), testing::Contains(HasSubstr("No quests")));

    Add(9, {"HINT"}, 5);
    Add(8, {"SHOP"});
    Add(10, {});
    Add(6, {"SHARE"});
    Add(5, {"SHARE"});
    Manager().ValidateAllConditions("HINT");
    Manager().ValidateAllConditions("SHARE");
    // The list is open while the quests are validated, so there is no need to light the sign that
    // calls the player to it.
    EXPECT_FALSE(Player().QuestLightActive) << "the player is looking";
    OpenList();
    // The quests were added out of order, but rows are sorted by ID within their group. Quests
    // ready to collect come first, then the active ones, and quest 10 without conditions counts
    // among the latter.
    EXPECT_THAT(Rows(), ElementsAre("Quest5", "Quest6", "Separator", "Quest8", "Quest9", "Quest10"));
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"Collect 50", "Win 5 levels", "1/5", "First steps"}));

    const int coins = Coins();
    Tap("Quest6");
    Settle();
    EXPECT_EQ(Coins(), coins + 50);
    // Once collected, quest 6 moves to a third group at the end behind a separator of its own.
    EXPECT_THAT(Rows(), ElementsAre("Quest5", "Separator", "Quest8", "Quest9", "Quest10", "Separator", "Quest6"));

    // A drag that starts on a row scrolls, and collects nothing.
    const Vec2 row = CenterOf(*QuestUIManager::i()->ContentToSpawnIn->Find("Quest5"));
    // Starts on quest 5, which is ready to collect: taken for a tap, the gesture would pay another
    // 50 coins.
    Drag({row, row + Vec2(0, 60), row + Vec2(0, 120)});
    RunSeconds(2);
    EXPECT_LT(QuestUIManager::i()->ScrollView->NormalizedPosition().y, 0.9F);
    EXPECT_EQ(Coins(), coins + 50);

    Back();
    Settle();
    EXPECT_FALSE(IsOpen(PopUp::QUEST_ADV_POPUP));
}

TEST_F(Quests, ThePopupFitsInLongLanguages) {
    OpenList();
    ExpectFitsBothWays("quests_empty");
    // This quest is collected below, 4 stands at one of its 4 and 5 is untouched, so that rows of
    // different states and widths are measured together.
    const auto collected = Add(2, {"SHARE"}, 3);
    Add(3, {"SHARE"}, 10);
    Add(4, {"HINT"}, 4);
    Add(5, {"SHOP"}, 25);
    for (const char* kind : {"SHARE", "HINT"}) Manager().ValidateAllConditions(kind);
    QuestManager::CollectThisQuest(*collected);
    for (const LanguageId language : {LanguageId::English, LanguageId::German, LanguageId::Russian}) {
        Localization::ChangeLanguage(language);
        // Shown again after each change, so that the rows are built in the new language.
        OpenList();
        ExpectFitsBothWays("quests_" + PrimaryCode(language));
    }
}

}  // namespace
}  // namespace corvel
