/*
 * Tests the lookups for accents, pictures, colours and letter tiles, mostly against small
 * resources provided under the names the dictionaries ask for. These have to be in place before
 * the lookup that needs them. What matters throughout is what a lookup answers when something is
 * missing: the word unchanged, null or black, and only in one case with a report.
 */
#include <gmock/gmock.h>

#include "core/accents/AccentsDictionary.h"
#include "core/image_dictionary/CorvelImageDictionary.h"
#include "core/image_dictionary/ImageDictionary.h"
#include "tests/support/CapturedReports.h"

namespace corvel {
namespace {

// Builds a settings object from JSON and provides it as a resource, so that a test can write its
// table in place.
template <class T>
void Author(const char* name, const char* json) {
    Resources::Provide(name, std::make_shared<T>(FromJson<T>(Json::Parse(json))));
}

SpritePtr ProvideSprite(const std::string& name) {
    const SpritePtr sprite = Sprite::Generated({1, 1}, nullptr, name);
    Resources::Provide(name, sprite);
    return sprite;
}

TEST(AccentsDictionary, LoadsItsTableAtTheFirstLookup) {
    Author<AccentsSettings>("AccentsDictionary", R"({"accents": {"á": "a", "ñ": "n", "œ": "oe"}})");
    // One letter may become two, as œ does, so the result can be longer than the word. The é has
    // no entry and stays.
    EXPECT_EQ(AccentsDictionary::GetWordWithoutAccents("añá œé"), "ana oeé");
}

TEST(AccentsDictionary, LeavesWordsAloneWithoutATable) {
    // A null resource stands for a missing table; the lookup must cope with it and hand the word
    // back.
    Resources::Provide<AccentsSettings>("AccentsDictionary", nullptr);
    EXPECT_EQ(AccentsDictionary::GetWordWithoutAccents("AÑÁ"), "AÑÁ");
}

TEST(ImageDictionary, ReportsOnlyAnUnknownColour) {
    const CapturedReports reports;
    Author<ImageDictionary>("ImageDictionary",
                            R"({"ImagesDictionary": {"Money": "coin"}, "ColorsDictionary": {"Gold": "#ffcc00"}})");
    const SpritePtr coin = ProvideSprite("coin");

    EXPECT_EQ(ImageDictionary::GetImage("Money"), coin);
    // A missing picture gives null without a report, as the single error expected at the end
    // shows.
    EXPECT_FALSE(ImageDictionary::GetImage("Gems"));
    EXPECT_EQ(ImageDictionary::GetColor("Gold"), Color::Hex(0xFFCC00));
    // An empty name means black without a report; an unknown name also gives black but is
    // reported.
    EXPECT_EQ(ImageDictionary::GetColor(""), Color::Black());
    EXPECT_EQ(ImageDictionary::GetColor("Teal"), Color::Black());
    EXPECT_THAT(reports.Errors(), testing::ElementsAre("ImageDictionary: Color Teal not present on dictionary"));
}

TEST(ImageDictionary, EveryAuthoredKeyHasItsSprite) {
    // No table is provided here, so this reads the project's own dictionary.
    const std::vector<std::string> keys = ImageDictionary::instance()->ImagesDictionary.Keys();
    ASSERT_FALSE(keys.empty());
    for (const std::string& key : keys) EXPECT_TRUE(ImageDictionary::GetImage(key)) << key;
}

TEST(CorvelImageDictionary, FindsPicturesByRuleAndPaintsEachTileOnce) {
    struct Painter : KeyTilePainter {
        SpritePtr Paint(const std::string& key) override { return Sprite::Generated({1, 1}, nullptr, key); }
    };
    // The dictionary puts the folder in front of the key, so "fixture" finds this sprite without
    // being listed anywhere.
    const SpritePtr picture = ProvideSprite("puzzle/fixture");
    EXPECT_EQ(CorvelImageDictionary::GetTwoImagesImage("fixture"), picture);
    // Without a painter there is no tile. This null must not be remembered, or the same key would
    // still fail once a painter is installed.
    EXPECT_FALSE(CorvelImageDictionary::GetLetterImage("g_A"));

    KeyTilePainter::InstallNew<Painter>();
    const SpritePtr tile = CorvelImageDictionary::GetLetterImage("g_A");
    ASSERT_TRUE(tile);
    // The painter makes a new sprite at each call, so getting the same pointer proves that the
    // tile was kept.
    EXPECT_EQ(CorvelImageDictionary::GetLetterImage("g_A"), tile);
}

}  // namespace
}  // namespace corvel
