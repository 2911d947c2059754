/*
 * Tests the small helpers for countdown texts, random draws, list ends, angles, node placement and
 * integer vectors. Most cases sit at the edges: negative times, empty lists, exclusions that leave
 * nothing, vectors without length and division by zero. The expected values fix what callers get
 * there in place of an error.
 */
#include <set>

#include "core/util/Extensions.h"
#include "core/util/IntVector.h"
#include "core/util/Ranged.h"
#include "engine/scene/Scenes.h"
#include "tests/support/EngineTest.h"

namespace corvel {
namespace {

using testing::ElementsAre;

TEST(Extensions, CountdownTexts) {
    // A negative time counts as zero. 26 * 3600 + 309 seconds are 1 day, 2 hours, 5 minutes and 9
    // seconds; the hours format folds the day into 26h. The two formats with unit letters leave
    // out units that are zero, except the seconds.
    const struct {
        int seconds;
        const char *digital, *hours, *days;
    } cases[] = {
        {-5, "00:00:00", "00s", "00s"},
        {59, "00:00:59", "59s", "59s"},
        {1800, "00:30:00", "30m 00s", "30m 00s"},
        {3600, "01:00:00", "01h 00s", "01h 00s"},
        {26 * 3600 + 309, "1d 02:05:09", "26h 05m 09s", "1d 02h 05m 09s"},
        {48 * 3600, "2d 00:00:00", "48h 00s", "2d 00s"},
    };
    for (const auto& expected : cases) {
        const TimeSpan span = TimeSpan::FromSeconds(expected.seconds);
        EXPECT_EQ(Extensions::ToString_DaysToSeconds_digitalFormat(span), expected.digital);
        EXPECT_EQ(Extensions::ToString_HourToSeconds_hmsFormat(span), expected.hours);
        EXPECT_EQ(Extensions::ToString_DaysToSeconds_hmsFormat(span), expected.days);
    }
}

TEST(Extensions, DrawsInARowCoverEveryOutcome) {
    const std::vector<char> list{'a', 'b', 'c'};
    std::set<int> dice, allowed, allExcluded;
    std::set<std::string> shuffles;
    // Enough draws to make a miss negligible: if the six shuffles are equally likely, a given one
    // stays away with a chance of (5/6)^200, about 1 in 10^16.
    for (int i = 0; i < 200; ++i) {
        dice.insert(RangedInt{1, 3}.GetRandomValue());
        allowed.insert(Extensions::RandomIndex(list, {0, 2}));
        allExcluded.insert(Extensions::RandomIndex(list, {0, 1, 2}));
        shuffles.insert(Extensions::Shuffle("ЯñA"));
    }
    EXPECT_THAT(dice, ElementsAre(1, 2, 3));
    EXPECT_THAT(allowed, ElementsAre(1));
    // When the exclusions rule out each index they are ignored, so the caller still gets a valid
    // one.
    EXPECT_THAT(allExcluded, ElementsAre(0, 1, 2));
    // Whole letters are moved, not bytes, so the two-byte ñ and Я stay intact. The set sorts the
    // results by their bytes: A, ñ, Я.
    EXPECT_THAT(shuffles, ElementsAre("AñЯ", "AЯñ", "ñAЯ", "ñЯA", "ЯAñ", "ЯñA"));
    // For an empty list 0 is not a valid index, so a caller has to test for emptiness before using
    // it.
    EXPECT_EQ(Extensions::RandomIndex(std::vector<int>(), {1}), 0);
}

TEST(Extensions, TakeLastStaysWithinTheList) {
    const std::vector list{1, 2, 3};
    EXPECT_THAT(Extensions::TakeLast(list, 2), ElementsAre(2, 3));
    EXPECT_EQ(Extensions::TakeLast(list, 9), list);
    // A negative count is treated as zero, and one beyond the list's size gives the whole list.
    EXPECT_THAT(Extensions::TakeLast(list, -1), ElementsAre());
}

TEST(Extensions, TheAngleIsNegativeDownwards) {
    EXPECT_FLOAT_EQ(Extensions::AngleBetweenVector2({1, 0}, {0, -1}), -90);
    EXPECT_FLOAT_EQ(Extensions::AngleBetweenVector2({1, 0}, {0, 1}), 90);
    // A vector without length has no direction, so the angle is defined as 0.
    EXPECT_EQ(Extensions::AngleBetweenVector2({0, 0}, {0, 1}), 0);
}

using ExtensionsOnNodes = EngineTest;

TEST_F(ExtensionsOnNodes, MoveThePivotAndAnchorsWithoutMovingTheRectangle) {
    Node& node = Scenes::AddNode("Parent").SetSize({400, 200}).AddChild("Child").SetSize({40, 20});
    Extensions::SetRightTopPosition(node, {10, 30});
    // The right top corner goes to (10, 30); with a size of 40 by 20 the opposite corner is (10 -
    // 40, 30 - 20) = (-30, 10).
    const Rect placed{{-30, 10}, {10, 30}};
    EXPECT_EQ(node.WorldBounds(), placed);

    Extensions::SetPivot(&node, {0, 1});
    Extensions::SetAnchors(node, {1, 0}, {1, 0});
    // Pivot and anchors decide how a position is read, so both setters must correct the position
    // for the rectangle to stay where it was.
    EXPECT_EQ(node.WorldBounds(), placed);
}

TEST(IntVector, DividesWithHalvesToEven) {
    // 5 / 2 = 2.5 goes down to 2 and 3 / 2 = 1.5 goes up to 2, each to the even neighbour.
    EXPECT_EQ((IntVector{5, 3} / IntVector{2, 2}).ToString(), "(2,2)");
    // -3.5 goes to -4, and dividing by zero gives 0 for that component.
    EXPECT_EQ((IntVector{-7, 3} / IntVector{2, 0}).ToString(), "(-4,0)");
}

}  // namespace
}  // namespace corvel
