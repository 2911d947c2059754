/*
 * Drives the tutorials of a level through the running game and checks which ones are on show after
 * quests, screen turns and dismissals. Each test opens a level first, which waits for the scene to
 * start, and then compares the aliases of the active tutorials. An alias on show ends in the
 * orientation, while completion is stored in the profile without that ending. The last test checks
 * the key that the first-letter arrow aims at.
 */
#include "core/time_system/TimeSystem.h"
#include "engine/draw/Screen.h"
#include "game/game_flow/GameFlow_Template.h"
#include "game/game_flow/ports/QuestsPort.h"
#include "game/profile/Profile.h"
#include "game/session/LevelSession.h"
#include "platform/Unicode.h"
#include "play/corvel/CorvelTutorialManager.h"
#include "play/corvel/KeyBoardController.h"
#include "tests/support/GameTest.h"
#include "ui/tutorial/Tutorial.h"

namespace corvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ReadyQuests : public QuestsPort {
public:
    bool isANYQuestReadyToCollect() const override { return true; }
};

class CorvelTutorials : public GameTest {
protected:
    void OpenLevel(int level) {
        Launch();
        Player().Progression().Starter_Kit_Gotten = true;
        Player().CompleteTutorial("InitTutorial");
        Player().SetLastGivenGiftTime(TimeSystem::CreateFakeGMTTime());
        GameFlow_Template::i()->GoToGame(level);
        RunUntil(
            [] { return CorvelTutorialManager::i() && CorvelTutorialManager::currentSession()->IsGameSceneStarted; });
        // The stub is a member of the fixture, so it exists for the whole test body. It is
        // installed after the scene has started and reports a collectable quest from then on.
        QuestsPort::Install(quests);
    }

    static void CompleteAQuest() {
        Quest quest;
        CorvelTutorialManager::i()->QuestCompletedListener(quest);
        RunSeconds(1);
    }

    // Swaps width and height, so an even number of turns brings back the starting orientation. The
    // second that follows gives the tutorials time to be exchanged.
    static void Turn() {
        const Vec2 size = Screen::Size();
        Screen::SetSize({size.y, size.x});
        RunSeconds(1);
    }

    void Dismiss(const std::string& button) {
        Tap(button);
        RunSeconds(1);
    }

    static std::vector<std::string> Showing() {
        std::vector<std::string> aliases;
        for (const Tutorial* tutorial : Tutorial::ActiveTutorials()) aliases.push_back(tutorial->Alias);
        return aliases;
    }

private:
    ReadyQuests quests;
};

TEST_F(CorvelTutorials, TheQuestTutorialFollowsTheScreenAndComesOnce) {
    OpenLevel(3);
    CompleteAQuest();
    EXPECT_THAT(Showing(), ElementsAre("TutorialQuest1_Portrait"));
    // A second completed quest while the tutorial is showing must not add another entry, which the
    // exact match after the turn would reveal.
    CompleteAQuest();
    Turn();
    EXPECT_THAT(Showing(), ElementsAre("TutorialQuest1_Landscape"));

    CorvelTutorialManager::i()->FinishActiveTutorial();
    CompleteAQuest();
    EXPECT_THAT(Showing(), IsEmpty());
    EXPECT_TRUE(Player().IsTutorialCompleted("TutorialQuest1"));
}

TEST_F(CorvelTutorials, TheHintTutorialDoesNotComeBackAtEachTurn) {
    OpenLevel(2);
    CorvelTutorialManager::i()->RunTutorials(2);
    Turn();
    EXPECT_THAT(Showing(), ElementsAre("TutorialHint_Landscape"));
    Dismiss("FinishTutorial");
    Turn();
    EXPECT_THAT(Showing(), IsEmpty());
    EXPECT_TRUE(Player().IsTutorialCompleted("TutorialHint"));
}

TEST_F(CorvelTutorials, TheFirstLevelsPairComesInOrderHoweverOftenTheScreenTurns) {
    OpenLevel(1);
    // On the first level a completed quest brings up no tutorial; the pair comes from RunTutorials
    // alone.
    CompleteAQuest();
    EXPECT_THAT(Showing(), IsEmpty());

    CorvelTutorialManager::i()->RunTutorials(1);
    Turn();
    Turn();
    EXPECT_THAT(Showing(), ElementsAre("Tutorial0_Portrait"));
    Dismiss("FinishTutorial");
    // Dismissing the first tutorial brings up the second without another call to RunTutorials, and
    // the second is not yet marked as completed.
    EXPECT_THAT(Showing(), ElementsAre("Tutorial1_Portrait"));
    EXPECT_FALSE(Player().IsTutorialCompleted("Tutorial1"));
    Dismiss("FinishTutorial");
    EXPECT_THAT(Showing(), IsEmpty());
}

TEST_F(CorvelTutorials, TheFirstLetterArrowFindsNoKeyWhenEveryLetterIsGiven) {
    OpenLevel(1);
    const auto session = CorvelTutorialManager::currentSession();
    const std::u32string word = ToCodePoints(session->Parameters().Word);
    const Ref<SingleKeyUI> aimed = KeyBoardController::i()->GetNextChar();
    ASSERT_TRUE(aimed);
    // The count of free letters doubles as the index of the next one: with two given, the key
    // aimed at is word[2]. Accents and Cyrillic take several bytes, hence the indexing by code
    // point.
    EXPECT_EQ(aimed->myData.Char(), ToUtf8(word.at(session->FreeChars_list().size())));

    // With as many free letters as the word has, that index would lie past the end, so the result
    // is an empty reference.
    session->SetFreeChars_list(std::vector<KeyData>(word.size()));
    EXPECT_FALSE(KeyBoardController::i()->GetNextChar());
}

}  // namespace
}  // namespace corvel
