/*
 * Drives the localization module from startup to what is drawn on screen. Small tables replace the
 * game's own where a test needs known keys, and they have to be provided before the module loads.
 * The tests then follow a language change outward: to translated strings, to labels that
 * retranslate themselves, to switched pictures and to underlines laid out from the label's
 * letters. Failures are checked in two places, the captured reports and the engine's own error
 * list.
 */
#include "core/bootstrap/VortanController.h"
#include "core/localization/LocalizableString.h"
#include "core/localization/Localization.h"
#include "core/localization/LocalizationImageSwitcher.h"
#include "core/localization/LocalizationInitializer.h"
#include "core/localization/LocalizationPrefs.h"
#include "core/localization/LocalizationText.h"
#include "core/localization/Underline.h"
#include "engine/device/Settings.h"
#include "engine/scene/Scenes.h"
#include "tests/support/CapturedReports.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FakeGameFlow.h"

namespace corvel {
namespace {

using enum LanguageId;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class LocalizationTest : public EngineTest {
protected:
    // The template has a German column with one key, and the child has English and Spanish.
    // <GERMAN> therefore exists without an English text, and <TWICE> has an empty Spanish cell. In
    // the raw string the \n of <TWICE> is a backslash and an n, not a line break.
    static void ProvideTables() {
        Resources::Provide("Localization_Template", std::make_shared<TextFile>(TextFile{"KEY,DE\n<GERMAN>,Hallo"}));
        Resources::Provide("Localization_Child", std::make_shared<TextFile>(TextFile{R"(KEY,EN,ES
<HELLO>,Hello,Hola
<COUNT>,#1# of #2#,#1# de #2#
<TWICE>,#1#\n#1#,
)"}));
    }

    static void Start() {
        ProvideTables();
        Localization::Initialize(nullptr, English, false);
    }

    static LocalizationText& AddLabel(std::string key) {
        return Scenes::AddNode("Label").SetSize({900, 300}).Add<LocalizationText>(std::move(key));
    }

    CapturedReports reports;
};

// One start of the game: the device's language, whether the profile is new, and the language and
// label text that must result.
struct Launch {
    const char* name;
    const char* device;
    bool newProfile;
    LanguageId expected;
    const char* play;
};

class LocalizationStartTest : public LocalizationTest, public testing::WithParamInterface<Launch> {};

TEST_P(LocalizationStartTest, ShowsTheGamesOwnTextsInTheRightLanguage) {
    const Launch& launch = GetParam();
    FakeGameFlow game;
    game.newProfile = launch.newProfile;
    // The language already stored in the profile. Only the returning player keeps it; a new
    // profile takes the device's language, or English when that is Italian, and is saved once.
    game.language = Russian;
    Settings::Set("device.language", launch.device);
    // Created before the module starts, so the label has to pick up its text and font when loading
    // completes.
    const LocalizationText& label = AddLabel("<PLAY>");

    AttachToInitialization<LocalizationInitializer>();
    Scenes::AddNode("Loader").Add<VortanController>();
    RunFrames(10);

    EXPECT_EQ(label.GetText(), launch.play);
    EXPECT_EQ(label.Style().font, Font::Load("Nunito-Black"));
    EXPECT_EQ(game.language, launch.expected);
    EXPECT_EQ(game.saves, launch.newProfile ? 1 : 0);
    EXPECT_THAT(reports.Errors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Launches, LocalizationStartTest,
                         testing::Values(Launch{"NewInSpain", "es", true, Spanish, "Jugar"},
                                         Launch{"NewInItaly", "it", true, English, "Play"},
                                         Launch{"Returning", "es", false, Russian, "Играть"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(LocalizationTest, TranslatesWithSlotsFallbacksAndMarkers) {
    // Before initialization a marker is returned in place of a text, and the error is reported.
    EXPECT_EQ(Localization::Translate("<HELLO>"), "[er0]");
    EXPECT_THAT(reports.Errors(), ElementsAre("LOC: Localization NOT PROPERLY INITIALIZED"));
    Start();

    EXPECT_EQ(Localization::Translate("<COUNT>", Spanish, {"3", "5"}), "3 de 5");
    // A slot without an argument stays visible in the result.
    EXPECT_EQ(Localization::Translate("<COUNT>", {"3"}), "3 of #2#");
    // An argument fills only the first occurrence of its slot, and the table's backslash and n
    // become a real line break.
    EXPECT_EQ(Localization::Translate("<TWICE>", {"x"}), "x\n#1#");
    // The tables have no French column, so the English text is used.
    EXPECT_EQ(Localization::Translate("<HELLO>", French), "Hello");
    // The markers tell two failures apart: er1 for a key with no text in the language, er2 for a
    // key that is in no table.
    EXPECT_EQ(Localization::Translate("<GERMAN>"), "[er1]");
    EXPECT_EQ(Localization::Translate("<NONE>"), "[er2]");
    // This variant returns the cell as stored, with slots and backslash untouched, and gives back
    // the key itself where Translate would return a marker.
    EXPECT_EQ(Localization::TranslateNoError("<TWICE>"), "#1#\\n#1#");
    EXPECT_EQ(Localization::TranslateNoError("<GERMAN>"), "<GERMAN>");
    EXPECT_EQ(LocalizableString("<HELLO>").GetString(), "Hello");
    EXPECT_EQ(LocalizableString("<NONE>").GetString(), "<NONE>");
    // With false as the second argument the string is taken literally, even though it is a known
    // key.
    EXPECT_EQ(LocalizableString("<HELLO>", false).GetString(), "<HELLO>");
}

TEST_F(LocalizationTest, AnswersQuestionsAboutItsTables) {
    Start();
    // The child table's columns come first, then the one that only the template adds.
    EXPECT_THAT(Localization::GetAllLanguages(), ElementsAre("EN", "ES", "DE"));
    // The three-letter code is accepted although the column is headed ES.
    EXPECT_TRUE(Localization::IsLanguagePresent("SPA"));
    // German is listed above but does not count as present.
    EXPECT_FALSE(Localization::IsLanguagePresent(German));
    // The flag makes the prefix search ignore case; without it "<ger" does not match <GERMAN>.
    EXPECT_THAT(Localization::GetAllKeysAs("<ger", true), ElementsAre("<GERMAN>"));
    EXPECT_THAT(Localization::GetAllKeysAs("<ger", false), IsEmpty());
    EXPECT_EQ(Localization::CompareToAllLanguages("<HELLO>", "HOLA"), Spanish);
    EXPECT_THAT(Localization::GetRawKeyValue("<HELLO>").value(),
                ElementsAre(ElementsAre("EN", "ES"), ElementsAre("Hello", "Hola")));
}

TEST_F(LocalizationTest, MissingAssetsAreReportedAndKeysStandIn) {
    Resources::Provide<LocalizationPrefs>("LocalizationPrefs", nullptr);
    Resources::Provide<TextFile>("Localization_Child", nullptr);
    // The callback must not run when loading fails, so reaching it fails the test.
    Localization::Initialize(nullptr, English, true, [](LanguageId) { ADD_FAILURE(); });

    EXPECT_FALSE(Localization::Initilized());
    // After a failed load the key is shown, unlike the er0 marker given before any initialization.
    EXPECT_EQ(Localization::Translate("<PLAY>"), "<PLAY>");
    EXPECT_THAT(reports.Errors(), ElementsAre(HasSubstr("LocalizationPrefs"), "No Dict"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("LocalizationPrefs")));
}

TEST_F(LocalizationTest, ReachedEarlyItLoadsInTheBackground) {
    ProvideTables();
    const LocalizationText& label = AddLabel("<HELLO>");
    // A label destroyed while the tables are still loading must not disturb the load or be
    // reported.
    AddLabel("<NONE>").GetNode().Destroy();
    RunFrames();

    // One frame is not enough to finish loading, and questions asked meanwhile get empty answers
    // instead of errors.
    EXPECT_FALSE(Localization::KeyExists("<HELLO>"));
    EXPECT_EQ(Localization::Local().MyPreferences(), nullptr);
    RunFrames(3);
    EXPECT_EQ(label.GetText(), "Hello");
    // The helper node that did the loading removes itself afterwards.
    EXPECT_EQ(Scenes::Kept().Find("_LocLoader"), nullptr);
}

TEST_F(LocalizationTest, FontsFallBackInOrder) {
    // _keys and _values are parallel lists, and an empty value means no font, so the search goes
    // on. The three aliases reach Nunito-Bold by different routes, while DefaultFont is
    // Nunito-Black, which shows that the alias's own fonts are tried before the default.
    const auto prefs = FromJson<LocalizationPrefs>(Json::Parse(R"({
        "DefaultFont": "Nunito-Black", "defaultLanguage": 15, "FontFormats": [
            {"formatAlias": "any", "fonts": {"_keys": [15, 42, 34], "_values": ["", "Nunito-Bold", "Nunito-Black"]}},
            {"formatAlias": "german", "fonts": {"_keys": [34, 15], "_values": ["", "Nunito-Bold"]}},
            {"formatAlias": "first", "fonts": {"_keys": [34], "_values": ["Nunito-Bold"]}}]})"));
    for (const char* alias : {"any", "german", "first"}) {
        EXPECT_EQ(prefs.FontFor(French, alias), Font::Load("Nunito-Bold")) << alias;
    }
    EXPECT_EQ(prefs.FontFor(Spanish, "any"), Font::Load("Nunito-Black"));
    EXPECT_EQ(prefs.FontFor(French, "unknown"), Font::Load("Nunito-Black"));
}

TEST_F(LocalizationTest, FillerLettersCoverTheSelectedAlphabet) {
    Start();
    for (const auto& [language, letters] :
         {std::pair{Russian, 33}, {German, 30}, {Portuguese, 39}, {French, 27}, {Spanish, 27}, {Japanese, 26}}) {
        Localization::ChangeLanguage(language);
        std::set<char32_t> drawn;
        // The set keeps distinct letters only. If letters are equally likely, 2000 draws leave
        // practically no chance of missing one of even 39, so the size equals that of the
        // alphabet.
        for (int i = 0; i < 2000; ++i) drawn.insert(Localization::GetRandomCharacter());
        EXPECT_EQ(std::ssize(drawn), letters);
    }
}

TEST_F(LocalizationTest, LabelFollowsTheLanguageWhileEnabledAndKeepsItsArguments) {
    Start();
    LocalizationText& label = AddLabel("<COUNT>");
    // Until arguments are given, the slots show arg1 and arg2.
    EXPECT_EQ(label.GetText(), "arg1 of arg2");

    label.ForceAllCaps = true;
    // Unknown keeps the language in use. The arguments are remembered and used again after each
    // language change below; the accented letter shows that capitals are not limited to ASCII.
    label.Translate(Unknown, {"é", "5"});
    Localization::ChangeLanguage(Spanish);
    EXPECT_EQ(label.GetText(), "É DE 5");

    label.SetEnabled(false);
    Localization::ChangeLanguage("EN");
    EXPECT_EQ(label.GetText(), "É DE 5");
    // A disabled label misses language changes, so enabling it has to translate again.
    label.SetEnabled(true);
    EXPECT_EQ(label.GetText(), "É OF 5");

    // An empty list is still a list of arguments: it replaces the old ones, and the slots show as
    // written rather than as arg1 and arg2.
    label.Translate(Unknown, {});
    Localization::ChangeLanguage(Spanish);
    EXPECT_EQ(label.GetText(), "#1# DE #2#");
}

TEST_F(LocalizationTest, LabelKeepsItsTextWhenThereIsNoTranslation) {
    Start();
    LocalizationText& label = AddLabel("");
    label.Translate("<HELLO>");
    // The unknown key is passed over without an error and the label stays with <HELLO>, but the
    // language is applied, which turns Hello into Hola.
    label.Translate("<NONE>", Spanish);
    EXPECT_THAT(TakeErrors(), IsEmpty());

    label.Translate("<GERMAN>");
    // Setting the field directly skips that check, so the next Translate reports the key as
    // missing and leaves the text alone.
    label.Key = "<NONE>";
    label.Translate(Unknown);
    EXPECT_EQ(label.GetText(), "Hola");
    EXPECT_THAT(TakeErrors(), ElementsAre("Localization Error: Language not found: English",
                                          "Localization Error: Key not found: <NONE>"));
}

TEST_F(LocalizationTest, PictureFollowsTheLanguage) {
    Start();
    const SpritePtr spanish = Sprite::FromBitmap(Bitmap({1, 1}));
    const SpritePtr russian = Sprite::FromBitmap(Bitmap({1, 1}));
    Node& node = Scenes::AddNode("Flag");
    const Image& image = node.Add<Image>();
    node.Add<LocalizationImageSwitcher>().Images = {{Spanish, spanish}, {Russian, russian}, {French, nullptr}};
    // The component was added before its pictures were assigned, hence the warning.
    EXPECT_THAT(reports.Warnings(), ElementsAre(HasSubstr("I dont have a Dictionary")));

    Localization::ChangeLanguage(Russian);
    EXPECT_EQ(image.GetSprite(), russian);
    Localization::ChangeLanguage(French);
    // French has an entry without a picture, and the Spanish one is shown instead of leaving the
    // Russian one in place.
    EXPECT_EQ(image.GetSprite(), spanish);
}

TEST_F(LocalizationTest, UnderlineHasOneLineForEachLineOfText) {
    Start();
    LocalizationText& label = AddLabel("");
    Node& node = label.GetNode();
    node.Add<Underline>();
    label.SetText("one\ntwo\nthree");
    RunFrames();
    EXPECT_NE(node.Find("Underline2"), nullptr);

    label.SetText("one\ntwo");
    RunFrames();
    // The surplus third line has to go when the text gets shorter.
    ASSERT_EQ(node.ChildCount(), 2);
    const Rect line = node.Find("Underline1")->WorldBounds();
    // The line break counts as letter 3, so "two" takes letters 4 to 6 and its underline runs
    // between the cursors of those two.
    EXPECT_NEAR(line.min.x, node.ToWorld(label.GetLayout().letters[4].cursor).x, 0.01);
    EXPECT_NEAR(line.max.x, node.ToWorld(label.GetLayout().letters[6].cursor).x, 0.01);
    EXPECT_NEAR(line.Center().y, node.WorldPosition().y - 48, 0.01);
}

}  // namespace
}  // namespace corvel
