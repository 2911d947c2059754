/*
 * Checks how records turn into JSON and back, and what is refused on the way. Each record lists
 * its members in one Describe method that serves both directions, so ToJson and FromJson cannot
 * disagree about names or order. Errors are expected as JsonError, and those about a record begin
 * with the path to the member at fault. The last test covers the map that keeps its order.
 */
#include <limits>

#include <gmock/gmock.h>

#include "engine/base/Random.h"
#include "engine/json/MathForms.h"
#include "engine/json/Members.h"

namespace corvel {
namespace {

using testing::ElementsAre;
using testing::ThrowsMessage;

// Zero is not a named value, so a default can be told from a zeroed member.
enum class Mood { Calm = 1, Cross = 5 };

struct Pet {
    int legs = 4;

    void Describe(Members& m) { m("legs", legs); }
};

struct Person {
    std::string name = "nobody";
    std::int64_t born = 1;

    void Describe(Members& m) {
        m("name", name);
        m("born", born);
    }
};

struct Hero : Person {
    float luck = 0.5F;
    Mood mood = Mood::Calm;
    char32_t initial = U'A';
    std::vector<bool> flags{true};
    Pet pet;
    std::optional<int> rank;
    std::shared_ptr<Pet> mount;
    OrderedMap<std::string, int> bag;

    void Describe(Members& m) {
        // The members of the base come first in the text because this call comes first.
        Person::Describe(m);
        m("luck", luck);
        m("mood", mood);
        m("initial", initial);
        m("flags", flags);
        m("pet", pet);
        m("rank", rank);
        m("mount", mount);
        m("bag", bag);
    }
};

TEST(Json, WritesARecordInDeclaredOrderAndReadsItBack) {
    Hero hero;
    hero.name = "Zoë \"Z\"\n";
    // This needs all 63 bits below the sign. A double holds whole numbers exactly only up to 2 to
    // the 53rd, so the value must not pass through one.
    hero.born = std::numeric_limits<std::int64_t>::min() + 1;
    hero.luck = 0.1F;
    hero.mood = Mood::Cross;
    hero.initial = U'Я';
    hero.mount = std::make_shared<Pet>(2);
    hero.bag = {{"rope", 1}, {"apple", 3}};

    const std::string text = ToJson(hero).Dump();
    EXPECT_EQ(text, R"({"name":"Zoë \"Z\"\n","born":-9223372036854775807,"luck":0.1,"mood":5,"initial":1071,)"
                    R"("flags":[true],"pet":{"legs":4},"rank":null,"mount":{"legs":2},"bag":{"rope":1,"apple":3}})");
    // The records have no comparison, so writing the copy again and comparing the texts stands for
    // comparing them.
    EXPECT_EQ(ToJson(FromJson<Hero>(Json::Parse(text))).Dump(), text);
}

TEST(Json, AnAbsentMemberKeepsItsValueInSettingsAndIsZeroInSaves) {
    const Json json = Json::Parse(R"({"born": 7, "unknown": [1], "mount": {}})");

    const auto settings = FromJson<Hero>(json, Absent::KeepsValue);
    EXPECT_EQ(settings.name, "nobody");
    EXPECT_EQ(settings.luck, 0.5F);
    // The mount is null by default, so the empty object has to create a record first, which then
    // keeps its own default of 4 legs.
    EXPECT_EQ(settings.mount->legs, 4);

    const auto saved = FromJson<Hero>(json, Absent::IsZero);
    EXPECT_EQ(saved.born, 7);
    EXPECT_EQ(saved.name, "");
    EXPECT_EQ(saved.luck, 0);
    EXPECT_TRUE(saved.flags.empty());
    EXPECT_EQ(saved.mount->legs, 0);
    EXPECT_EQ(saved.pet.legs, 4) << "a record that is absent as a whole has its own defaults";
}

TEST(Json, CallsTheHooksOfNestedRecords) {
    struct Doubled {
        int live = 0;
        int stored = 0;

        void Describe(Members& m) { m("stored", stored); }
        // Only the stored value is described. The hook fills it just before writing, 21 * 2 = 42,
        // and the one below restores the live value once the members are read.
        void OnBeforeSerialize() { stored = live * 2; }
        void OnAfterDeserialize() { live = stored / 2; }
    };
    const Json json = ToJson(std::vector{Doubled{.live = 21}});
    EXPECT_EQ(json.Dump(), R"([{"stored":42}])");
    EXPECT_EQ(FromJson<std::vector<Doubled>>(json).at(0).live, 21);
}

TEST(Json, NamesTheMemberThatDoesNotFit) {
    // The limits are passed by one: 2147483648 is just too large for an int. 9223372036854775808
    // is just too large for 64 bits with a sign and no longer counts as a whole number. 1e60 fits
    // a double but not a float, so it parses and fails only at the member.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"pet": {"legs": "four"}})", "pet: legs: expected a whole number"},
        {R"({"pet": {"legs": 4.5}})", "pet: legs: expected a whole number"},
        {R"({"rank": 2147483648})", "rank: number out of range"},
        {R"({"born": 9223372036854775808})", "born: expected a whole number"},
        {R"({"luck": 1e60})", "luck: number out of range"},
        {R"({"flags": true})", "flags: expected a list"},
        {"[]", "expected an object"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { FromJson<Hero>(Json::Parse(text)); }, ThrowsMessage<JsonError>(message));
    }
}

TEST(Json, TellsWholeNumbersFromReals) {
    const Json json = Json::Parse(R"({"whole":7,"real":7.0})");
    EXPECT_TRUE(json["whole"].IsInteger());
    EXPECT_TRUE(json["real"].IsReal());
    // The real keeps its .0, without which it would be read back as a whole number.
    EXPECT_EQ(json.Dump(), R"({"whole":7,"real":7.0})");
}

TEST(Json, WhateverIsWrittenCanBeReadAgain) {
    // A cut UTF-8 sequence is replaced and NaN becomes null, as JSON has no form for either. The
    // zero byte inside the second string must survive, hence the explicit length.
    const Json json = Json::Array{"cut \xC3", std::string("a\0b", 3), std::nan(""), std::numeric_limits<float>::max()};
    const Json::Array items = Json::Parse(json.Dump()).AsArray();
    EXPECT_EQ(items.at(0).AsString(), "cut \uFFFD");
    EXPECT_EQ(items.at(1).AsString().size(), 3U);
    EXPECT_TRUE(items.at(2).IsNull());
    EXPECT_EQ(FromJson<float>(items.at(3)), std::numeric_limits<float>::max());
}

TEST(Json, BrokenTextsGiveErrors) {
    // Nesting this deep must end in an error and not in an overflow of the stack.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    for (const std::string& text : {deep, {}, {"{} x"}, {"{}\0x", 4}, {"\"\xFF\""}, {"1e999"}, {"{\"a\":"}}) {
        EXPECT_THROW(Json::Parse(text), JsonError) << text.substr(0, 20);
    }

    const std::string sound = ToJson(Hero()).Dump();
    for (int round = 0; round < 2000; ++round) {
        std::string text = sound;
        // One byte is changed in a fresh copy each round. Some of the results are still valid, so
        // both success and JsonError are accepted.
        text[Random::Index(text.size())] = static_cast<char>(Random::Bits());
        try {
            FromJson<Hero>(Json::Parse(text));
        } catch (const JsonError&) {  // NOLINT(bugprone-empty-catch): any other exception, or a crash, fails the test.
        }
    }
}

TEST(Json, ReadsColoursInBothForms) {
    EXPECT_EQ(FromJson<Color>("#ff8000"), Color::Hex(0xFF8000));
    EXPECT_EQ(FromJson<Color>("#ff800000"), Color::Hex(0xFF8000, 0));
    // These parts are not whole steps of 1/255, so writing them as hexadecimal digits would round
    // them and fail the comparison.
    EXPECT_EQ(FromJson<Color>(ToJson(Color{0.1F, 0.2F, 0.3F, 0.4F})), (Color{0.1F, 0.2F, 0.3F, 0.4F}));
    EXPECT_THROW(FromJson<Color>("#ff80zz"), JsonError);
}

TEST(OrderedMap, KeepsItsOrderThroughOverwritesAndRemovals) {
    OrderedMap<std::string, int> map{{"c", 1}, {"a", 2}, {"b", 3}};
    // Overwriting keeps the place of a key, while removing it and adding it again moves it to the
    // end.
    map.Set("a", 20);
    EXPECT_TRUE(map.Remove("c"));
    EXPECT_FALSE(map.Remove("c"));
    map.Add("c", 4);
    EXPECT_THAT(map.Keys(), ElementsAre("a", "b", "c"));
    EXPECT_EQ(map.At("a"), 20);
    // The removal of the first entry has moved this one, and the lookup must still find it.
    EXPECT_EQ(map.At("b"), 3);
    EXPECT_THROW(map.Add("b", 0), std::invalid_argument);
    EXPECT_THROW(map.At("z"), std::out_of_range);
}

}  // namespace
}  // namespace corvel
