/*
 * Tests the panel that shows a level's words as rows of letter cells, together with the flying
 * letters and the bees that act on it. The fixture builds these parts on a bare canvas, without
 * the game scene, and starts a session whose words the panel then lays out. Words entered in the
 * session raise events, which the fixture passes on so that letters fly from a preview node to
 * their cells. Tests read the board back as text while time runs, since much of what matters is
 * the order in which cells change.
 */
#include "engine/text/Text.h"
#include "game/profile/Profile.h"
#include "game/session/LevelSession.h"
#include "game/session/SessionEvents.h"
#include "platform/Strings.h"
#include "play/PlayEvents.h"
#include "play/wordgame/WordGameEvents.h"
#include "play/wordgame/panel/WordsPanelView.h"
#include "tests/support/PuzzleFixture.h"
#include "tests/support/ScreenTest.h"
#include "ui/kit/Kit.h"

namespace corvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* sixWords = "PLANET PEN TEA ANT LANE PLATE";

class WordsPanel : public ScreenTest {
protected:
    WordsPanel() {
        UseShippedPuzzles();
        const BuildScope scope;
        const kit::ScreenCanvas screen = kit::AddCanvas(Scenes::AddNode("Level"), "Board");
        kit::AddBackground(screen.back, kit::moods[2]);
        panel = AddWordsPanel(screen.content, kit::Top({1000, 600}, {0, 230}).Wide(kit::Left({880, 700}, {40, 0})));
        preview = kit::AddNode(screen.content, "Preview", kit::Center({400, 100}));
        AddFlyingLetters(screen.content);
        bees = AddBees(screen.content, kit::Center({800, 100}));

        // Stands in for the word preview: it turns the session's verdict into the event that sends
        // the letters off, with the preview node as their starting point. Without it, found words
        // would not fly to their row here.
        GEvent_Data_WordIsCorrect::RegisterListener(panel.Get(), [this](GEvent_Data_WordIsCorrect& found) {
            GEvent_Controller_PreviewController_WordCorrect{.wordIndex = found.wordIndex,
                                                            .correctWord = found.correctWord,
                                                            .PreviewTransform = preview,
                                                            .Rocket_Delay = found.Rocket_Delay}
                .FireEvent();
        });
    }

    void Open(const std::string& words) {
        session = std::make_shared<LevelSession>();
        session->WordGameStartSession(LevelParameters(1, "Game", 1, Split(words, ' ')), 1, 1, false);
        RunFrames();
        panel->Initialize(session);
    }

    // Judges the word against the fixture's own profile.
    void Enter(const std::string& word) { session->CheckWord(word, profile); }
    UILetter& Cell(size_t row, size_t index) { return *panel->Rows().at(row)->myLetters.at(index); }

    /// What a row shows: '_' is an empty cell and '$' a coin.
    std::string Row(size_t row) {
        std::string shown;
        for (const Ref<UILetter>& cell : panel->Rows().at(row)->myLetters) {
            // Text takes precedence, so a cell that has both a letter and a coin reads as the
            // letter.
            shown += cell->myText->IsLive() ? cell->myText->GetText() : cell->CoinObj->IsActive() ? "$" : "_";
        }
        return shown;
    }

    // Requires square cells of one common size that lie within the panel. The least side is
    // compared after scaling, so it limits what the player sees and not the layout size.
    void ExpectCellsFit(float leastSide) {
        const Rect room = panel->GetNode().WorldBounds();
        const Vec2 size = Cell(0, 0).GetNode().Size();
        EXPECT_NEAR(size.x, size.y, 0.01);
        EXPECT_GE(size.x * UIWordsPanelController::CurrentScale, leastSide);
        for (const UILetter* cell : panel->GetNode().GetAllInChildren<UILetter>()) {
            const Rect bounds = cell->GetNode().WorldBounds();
            EXPECT_LT(glm::distance(cell->GetNode().Size(), size), 0.01);
            // Clamping leaves a point unchanged exactly when it already lies inside the limits, so
            // this checks both axes at once, with a small tolerance for rounding.
            EXPECT_EQ(glm::clamp(bounds.min, room.min - 0.001F, room.max + 0.001F), bounds.min);
            EXPECT_EQ(glm::clamp(bounds.max, room.min - 0.001F, room.max + 0.001F), bounds.max);
        }
    }

    Profile profile;
    std::shared_ptr<LevelSession> session;
    Ref<UIWordsPanelController> panel;
    Ref<BeesParticleManager> bees;
    Ref<Node> preview;
};

struct Board {
    const char* name;
    const char* words;
    size_t inSecondColumn;
};

class WordsPanelLayout : public WordsPanel, public testing::WithParamInterface<Board> {};

TEST_P(WordsPanelLayout, FitsAndStaysReadableWhenTheScreenTurns) {
    Open(GetParam().words);
    EXPECT_EQ(panel->Column2GO->GetAllInChildren<UIWord>().size(), GetParam().inSecondColumn);
    const std::vector<std::string> words = Split(GetParam().words, ' ');
    // Finds every other word, beginning with the second, so the board shows found and open rows
    // side by side.
    for (size_t index = 1; index < words.size(); index += 2) Enter(words[index]);
    session->StartingBees(1);
    RunSeconds(5);
    ExpectCellsFit(52);
    Shot(std::string("words_") + GetParam().name);

    Resize(1920, 1080);
    RunFrames(3);
    // The turned screen has less height for the rows, so the smallest accepted side drops from 52
    // to 48.
    ExpectCellsFit(48);
    Shot(std::string("words_") + GetParam().name + "_wide");
}

// The last value of each board is the number of words in the second column: none for up to four
// words, two of six, and six of thirteen.
INSTANTIATE_TEST_SUITE_P(
    Boards, WordsPanelLayout,
    testing::Values(Board{"two", "КОТ ТОК", 0}, Board{"four", "ÉCRITES CRI ÉTÉ RÉCIT", 0}, Board{"six", sixWords, 2},
                    Board{"thirteen",
                          "MASTERS ARM SEA TEAM MAST STARE SMART STREAM MASTER TAMERS SMEARS ASSERT STREAMS", 6},
                    Board{"cyrillic", "ЖУРНАЛЫ ЖАР ЛУЖ УРА ЛУНА ЛУЖА ЛЫЖА УРНА РУНА УРНЫ ЛУНЫ РУНЫ ЖУРНАЛ", 6}),
    [](const auto& board) { return board.param.name; });

TEST_F(WordsPanel, NoWordsAndASingleCellDoNoHarm) {
    // This session was never started, so it has no words and the panel must end up without rows.
    panel->Initialize(std::make_shared<LevelSession>());
    EXPECT_THAT(panel->Rows(), IsEmpty());
    Open("A");
    ExpectCellsFit(100);
}

TEST_F(WordsPanel, LettersLandOneByOneAndBackwardsInTheSecondColumn) {
    Open(sixWords);
    // Enters the word, watches its row for 90 frames and keeps a stage only when it differs from
    // the one before. The first stage is the row before a letter has landed.
    const auto stagesOf = [&](const std::string& word, size_t row) {
        Enter(word);
        std::vector<std::string> stages;
        for (int frame = 0; frame < 90; ++frame, RunFrames()) {
            if (stages.empty() || stages.back() != Row(row)) stages.push_back(Row(row));
        }
        return stages;
    };
    EXPECT_THAT(stagesOf("PEN", 1), ElementsAre("___", "P__", "PE_", "PEN"));
    // LANE is the fifth of six words and so stands in the second column, where the letters fill
    // the row from its right end.
    EXPECT_THAT(stagesOf("LANE", 4), ElementsAre("____", "___E", "__NE", "_ANE", "LANE"));

    // Entering a found word again animates its own row and leaves the others still.
    Enter("PEN");
    EXPECT_TRUE(Cell(1, 2).TemplateAnimator->IsPlaying());
    EXPECT_FALSE(Cell(4, 0).TemplateAnimator->IsPlaying());
}

TEST_F(WordsPanel, AHiddenWordShakesItsButtonWhenTheFirstLetterArrives) {
    Open(sixWords);
    int shakes = 0;
    GEvent_Data_OnHiddenAdded::RegisterListener(panel.Get(), [&](GEvent_Data_OnHiddenAdded&) { ++shakes; });
    GEvent_Controller_UILetterController_WordHidden{
        .word = "ЁЖИК", .PreviewTransform = preview, .TargetTransform = panel->GetNode(), .keys_AnimationTime = 0.5F}
        .FireEvent();
    // The flight takes 0.5 seconds, so the first letter has just arrived. The button shakes once
    // for the whole word, while all four letters are still visible; they are gone 0.6 seconds
    // later.
    RunSeconds(0.55);
    EXPECT_EQ(shakes, 1);
    EXPECT_THAT(Texts(), ElementsAre("Ё", "Ж", "И", "К"));
    RunSeconds(0.6);
    EXPECT_THAT(Texts(), IsEmpty());
}

TEST_F(WordsPanel, ARocketRevealsItsCellsInTurnAndAResumedLevelShowsThem) {
    Open(sixWords);
    session->GiveHint("Rocket");
    RunSeconds(0.25);
    // One cell is showing by now, and each further delay adds one more.
    for (const size_t shown : {1, 2, 3}) {
        EXPECT_EQ(Texts().size(), shown);
        RunSeconds(UILetter::ROCKET_DELAY);
    }
    const std::vector<std::string> before = Texts();
    // Building the panel again from the same session must bring back the revealed cells, which
    // shows that they are stored there and not just in the cells.
    panel->Initialize(session);
    RunSeconds(0.5);
    EXPECT_EQ(Texts(), before);
}

TEST_F(WordsPanel, TheBullseyeTakesOnlyUnrevealedCellsAndOnlyWhilePicking) {
    Open(sixWords);
    std::vector<std::string> picks;
    GEvent_Bullseye_LetterSelected::RegisterListener(
        panel.Get(), [&](GEvent_Bullseye_LetterSelected& pick) { picks.push_back(pick.Data->Value()); });
    // Picking is not switched on yet, so this tap must not be recorded.
    Tap(Cell(0, 1).GetNode());

    GEvent_Bullseye_Button_Clicked{.Active = true}.FireEvent();
    // The found word's cells are already revealed: they get no highlight, and tapping one picks
    // nothing.
    Enter("TEA");
    RunSeconds(1);
    Shot("words_picking");
    EXPECT_FALSE(Cell(2, 0).SelectionHightlight->IsLive());
    Tap(Cell(2, 0).GetNode());
    Tap(Cell(0, 0).GetNode());

    // Ends the picking and names the chosen cell. Later taps are ignored, while that cell keeps
    // its highlight a little longer for the animation.
    GEvent_Bullseye_Button_Clicked{.AnimateClicked = Cell(0, 0).MyData}.FireEvent();
    Tap(Cell(0, 0).GetNode());
    Tap(Cell(0, 1).GetNode());
    EXPECT_THAT(picks, ElementsAre("P"));
    EXPECT_TRUE(Cell(0, 0).SelectionHightlight->IsLive());
    RunSeconds(1.1);
    EXPECT_FALSE(Cell(0, 0).SelectionHightlight->IsLive());
}

TEST_F(WordsPanel, FreeBeesLeaveFirstAndEachBeeDropsItsCoinsFromTheRight) {
    Open("PLATE TEA PEA");
    std::vector<bool> free;
    std::vector<int> redrawn;
    GEvent_UI_BeeFired::RegisterListener(panel.Get(), [&](GEvent_UI_BeeFired& bee) { free.push_back(bee.WasFree); });
    // ID.X is the row and ID.Y the cell within it, so this records the order in which the first
    // word's cells are redrawn.
    GEvent_Game_UpdateLetter::RegisterListener(panel.Get(), [&](GEvent_Game_UpdateLetter& cell) {
        if (cell.ID.X == 0) redrawn.push_back(cell.ID.Y);
    });
    GEvent_Controller_FreeBees_Given{.amountOfFreeBees = 2}.FireEvent();
    EXPECT_EQ(bees->GetAmountOfFreeBeesActive(), 2);
    RunSeconds(0.5);
    Shot("bees_waiting");

    // Three bees start with two free ones waiting, so the free ones go first and the third is
    // reported as not free.
    session->StartingBees(3);
    RunSeconds(2.1);
    Shot("bees_crossing");
    RunSeconds(3);
    EXPECT_THAT(free, ElementsAre(true, true, false));
    EXPECT_THAT(redrawn, ElementsAre(4, 3, 2, 1, 0));
    // The first cell is redrawn too, but it shows its letter; the other four hold coins.
    EXPECT_EQ(Row(0), "P$$$$");
    EXPECT_EQ(bees->GetAmountOfFreeBeesActive(), 0);
}

TEST_F(WordsPanel, AWordFoundUnderItsBeeEndsUpFound) {
    Open("PLATE TEA");
    session->StartingBees(2);
    RunSeconds(1.9);
    // The word is found while the bee is still at work. Its letters must win over the coins,
    // whichever reaches a cell later, and end in the colour of a found word.
    Enter("PLATE");
    RunSeconds(3);
    EXPECT_EQ(Row(0), "PLATE");
    EXPECT_FALSE(Cell(0, 4).CoinObj->IsActive());
    EXPECT_EQ(Cell(0, 0).myText->GetColor(), kit::white);
}

}  // namespace
}  // namespace corvel
