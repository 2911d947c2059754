/*
 * Plays word levels through CheckWord, GiveHint and StartingBees and reads the outcome in two
 * ways: as the events raised, which listeners turn into short texts, and as the state of the cells
 * on the panel. The texts keep the order and the flags of the events, so one comparison covers
 * both. Heard empties its list when read, and tests call it after their setup so that the next
 * reading holds just the step they check.
 */
#include <fmt/core.h>

#include "engine/scene/Template.h"
#include "game/session/PlayPort.h"
#include "game/session/SessionEvents.h"
#include "tests/game/PlayerData.h"
#include "tests/support/EngineTest.h"
#include "ui/tutorial/TutorialView.h"

namespace corvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Answers what a session asks of the play screen, with values the test sets. An empty `asked`
// means that no tutorial word is wanted.
struct FakePlay : PlayPort {
    FakePlay() { Install(*this); }
    int GetAmountOfInitHints(int /*levelID*/, int /*amountOfWords*/) override { return initialHints; }
    std::optional<std::string> SwipeTutorialWord() override { return asked; }

    int initialHints = 0;
    std::optional<std::string> asked;
};

class WordRules : public EngineTest, protected PlayerData {
protected:
    WordRules() {
        GEvent_Data_WordIsCorrect::RegisterListener(&flow, [this](GEvent_Data_WordIsCorrect& e) {
            // A delay below 0 is left out; a word completed by a rocket has one, as in "1/1".
            heard.push_back(
                fmt::format("correct {}{}{}", e.correctWord.FullWord(), e.isLastWord ? " last" : "",
                            e.Rocket_Delay < 0 ? "" : fmt::format(" {}/{}", e.Rocket_Delay, e.Max_Rocket_Delay)));
        });
        GEVent_Data_WordIsWrong::RegisterListener(&flow, [this](GEVent_Data_WordIsWrong& e) {
            heard.push_back("wrong " + e.wrongWord + (e.isRepeated ? " again" : "") + (e.WordData ? " listed" : ""));
        });
        GEvent_Data_WordIsHidden::RegisterListener(&flow, [this](GEvent_Data_WordIsHidden& e) {
            heard.push_back("hidden " + e.word + (e.isRepeated ? " again" : ""));
        });
        GEvent_Data_HintGiven::RegisterListener(&flow, [this](GEvent_Data_HintGiven& e) {
            heard.push_back(fmt::format("{} {}{}", e.HintType, e.letter.Value(), e.LaunchAnalytics ? " reported" : ""));
        });
        GEvent_Data_BeesTaken::RegisterListener(&flow,
                                                [this](GEvent_Data_BeesTaken& e) { heard.push_back(e.Description); });
    }

    void Start(std::vector<std::string> words) {
        session->StartSession(LevelParameters(1, WORDGAME_GAMESCENE, 1, std::move(words)), 1, 1, false);
    }

    void Submit(const std::vector<std::string>& words) {
        for (const std::string& word : words) session->CheckWord(word, *profile);
    }

    void Pick(int word, int position) { session->GiveHint("Bullseye", session->Words()[word].Letters()[position]); }

    /// A cell is "_" when hidden, "h" when hinted, "F" when found and "$" with a coin.
    std::string Panel() const {
        std::string panel;
        for (const WordData& word : session->Words()) {
            if (!panel.empty()) panel += ' ';
            // The state's number is the index into this text, so its characters must keep the
            // order of the enum.
            for (const LetterData& letter : word.Letters()) panel += "_hFC$"[static_cast<int>(letter.State())];
        }
        return panel;
    }

    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    FakePlay play;
    std::vector<std::string> heard;
};

TEST_F(WordRules, TheMainWordLeadsAndTheShortestFollow) {
    // ÉÉ has four bytes but two letters, so it comes before ACE only when letters are counted. It
    // also stays before FA, which is as long but was given later.
    Start({"CAFÉ", "FACE", "ÉÉ", "ACE", "FA"});
    std::vector<std::string> order;
    for (const WordData& word : session->Words()) order.push_back(std::to_string(word.WordID()) + word.FullWord());
    EXPECT_THAT(order, ElementsAre("0CAFÉ", "1ÉÉ", "2FA", "3ACE", "4FACE"));
    EXPECT_EQ(session->Words()[0].Letters()[3].ToString(), "É((0,3))");
    EXPECT_EQ(session->MainWord, "CAFE");
    EXPECT_THAT(session->MainWord_Shuffled, testing::UnorderedElementsAre('C', 'A', 'F', 'E'));

    std::vector<std::string> many;
    for (int length = 15; length > 0; --length) many.emplace_back(length, 'A');
    Start(many);
    // Of the 15 words 13 are kept: the first, with 15 letters, and the twelve shortest, so those
    // of 13 and 14 letters are left out.
    ASSERT_EQ(session->WordsRemaining(), 13);
    EXPECT_EQ(session->Words().front().Letters().size(), 15U);
    EXPECT_EQ(session->Words().back().Letters().size(), 12U);
}

TEST_F(WordRules, EachWordGetsOneVerdict) {
    Start({"CAFÉ", "ACE"});
    // This copy is taken before play and must still show the word as completed afterwards, so
    // copies have to share their progress.
    const WordData keptByAView = session->Words()[1];
    Submit({"ACE", "ACE", "", "ace", "AT", "TSAR", "TSAR", "CAFE"});
    EXPECT_THAT(Heard(), ElementsAre("correct ACE", "wrong ACE again listed", "wrong ", "wrong ace", "wrong AT",
                                     "hidden TSAR", "hidden TSAR again", "correct CAFÉ last"));
    EXPECT_THAT(profile->HiddenSet, ElementsAre("TSAR"));
    EXPECT_TRUE(keptByAView.IsCompleted());
    EXPECT_EQ(session->WordsRemaining(), 0);
}

TEST_F(WordRules, WordsThatDifferOnlyInAccentsCanAllBeFound) {
    Start({"CÔTÉ", "CÔTE", "COTE"});
    for (int position = 0; position < 4; ++position) Pick(2, position);
    EXPECT_EQ(Panel(), "____ ____ FFFF") << "hints complete their own word";
    Heard();
    // COTE fits all three words, and the third is complete from the hints. Each try takes the
    // first word still open, so only the last one is a repeat.
    Submit({"COTE", "COTE", "COTE"});
    EXPECT_THAT(Heard(), ElementsAre("correct CÔTÉ", "correct CÔTE last", "wrong COTE again listed"));
}

TEST_F(WordRules, TheSwipeTutorialTakesOnlyItsWord) {
    const auto build = [](Node& scene) -> Tutorial& {
        const TutorialView view(scene, "SwipeTutorial");
        view.AddSpeech("Swipe", kit::Center({900, 220}));
        return view.tutorial;
    };
    Instantiate(build, Scenes::Kept()).StartTutorial();
    Start({"TEA", "EAT"});
    play.asked = "EAT";
    // While the tutorial waits for EAT, TEA is refused although the level lists it, and ATE is not
    // taken as a hidden word.
    Submit({"TEA", "ATE", "EAT"});
    EXPECT_THAT(Heard(), ElementsAre("wrong TEA listed", "wrong ATE", "correct EAT"));
    EXPECT_THAT(profile->HiddenSet, IsEmpty());
    EXPECT_EQ(Panel(), "___ FFF");
}

TEST_F(WordRules, HintsFillThePanelFromTheLeft) {
    Start({"STAR", "AT", "RAT"});
    session->GiveHint("Rocket");
    EXPECT_EQ(Panel(), "h___ h_ h__");
    for (const char* nothing : {"", "Bees", "Bullseye"}) session->GiveHint(nothing);
    // Hints go down the words before they move right, so three of them fill the second letter of
    // each word and complete AT.
    for (int hint = 0; hint < 3; ++hint) session->GiveHint("Hint");
    EXPECT_EQ(Panel(), "hh__ FF hh_");

    Submit({"RAT"});
    Heard();
    // STAR has two hidden letters left, so the rocket brings A and R. Just the last one is
    // reported, and the delay of the word is that letter's place counted from 0.
    session->GiveHint("Rocket");
    EXPECT_THAT(Heard(), ElementsAre("Rocket A", "Rocket R reported", "correct STAR last 1/1"));
    session->GiveHint("Hint");
    session->GiveHint("Rocket");
    EXPECT_THAT(Heard(), IsEmpty());

    Start({"ABCDEFGHIJKL"});
    // Twelve letters are hidden and 99 are asked for, but one call gives no more than 10.
    EXPECT_EQ(session->GiveHiddenLetter(99).size(), 10U);
}

TEST_F(WordRules, AnOldOrStrayLetterChangesNothing) {
    Start({"TEA", "EAT"});
    // A copy from before the find, so its own state may be out of date when the hint comes.
    const LetterData old = session->Words()[1].Letters()[0];
    Submit({"EAT"});
    session->GiveHint("Bullseye", old);
    // X is the word and Y the letter: these cells lie just past the last word, before the first,
    // past the end of TEA and before its start.
    for (const IntVector cell : {IntVector{2, 0}, {-1, 0}, {0, 3}, {0, -1}}) {
        LetterData stray;
        stray.Initialize("T", cell);
        session->GiveHint("Bullseye", stray);
    }
    EXPECT_EQ(Panel(), "___ FFF");
}

TEST_F(WordRules, BeesVisitOnlyWordsThatAreStillBare) {
    Start({"STAR", "AT", "RAT", "TAR"});
    Submit({"AT"});
    // A hint on the first letter leaves STAR open to bees, but one in the middle closes RAT, so
    // with AT found two words remain.
    Pick(0, 0);
    Pick(2, 1);
    Heard();
    EXPECT_EQ(session->AmountOfWordsAceptingBees(), 2);
    EXPECT_EQ(session->StartingBees(5), 2);
    EXPECT_EQ(session->StartingBees(5), 0);
    EXPECT_EQ(Panel(), "h$$$ FF _h_ h$$");
    EXPECT_TRUE(session->StartBeesLaunched);
    EXPECT_THAT(Heard(), ElementsAre("Data: Bees Taken on 2 words"));

    std::vector<std::string> changes;
    // Cuts the 31 characters before the change itself.
    GEvent_Data_OnLetterStatusChanged::RegisterListener(
        &flow, [&](GEvent_Data_OnLetterStatusChanged& e) { changes.push_back(e.Description.substr(31)); });
    // The cell had a coin, so TAR now has two hinted letters and one coin, and finding the word
    // reports one change for each.
    Pick(3, 1);
    Submit({"TAR"});
    EXPECT_THAT(changes, ElementsAre("Hinted from Coin", "Found from Hinted", "Found from Hinted", "Found from Coin"));
}

TEST_F(WordRules, InitialHintsAreBeesWithoutTheFuss) {
    // Set before Start, because the hints are given as the level starts. Either word may get the
    // bee.
    play.initialHints = 1;
    Start({"TEA", "EAT"});
    EXPECT_THAT(Panel(), testing::AnyOf("h$$ ___", "___ h$$"));
    EXPECT_FALSE(session->StartBeesLaunched);
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(WordRules, TheSessionOutlivesTheOperationThatReplacesIt) {
    Start({"TEA"});
    // Emptying the fixture's pointer leaves the flow holding the session, and the listener below
    // lets go of it at the first hint. GiveHint must therefore keep the session alive until its
    // last event is out and release it afterwards, which expired() shows.
    const std::weak_ptr<LevelSession> playing = std::exchange(session, nullptr);
    GEvent_Data_HintGiven::RegisterListener(&flow, [&](GEvent_Data_HintGiven&) { flow.CurrentSession = nullptr; });

    flow.CurrentSession->GiveHint("Rocket");
    EXPECT_THAT(Heard(), ElementsAre("Rocket T", "Rocket E", "Rocket A reported", "correct TEA last 2/2"));
    EXPECT_TRUE(playing.expired());
}

}  // namespace
}  // namespace corvel
