/*
 * Checks that easing curves are continuous and hold their end values outside the range, and that
 * curves built from keys survive a trip through JSON. Malformed JSON has to raise JsonError.
 */
#include <gtest/gtest.h>

#include "engine/animation/CurveForm.h"

namespace corvel {
namespace {

Curve Parsed(std::string_view text) {
    return FromJson<Curve>(Json::Parse(text));
}

TEST(Curve, EveryEasingRunsFromZeroToOneWithoutAJump) {
    for (int index = 0; index <= static_cast<int>(Ease::OutBounce); ++index) {
        const auto ease = static_cast<Ease>(index);
        const Curve curve = ease;
        // Begins before 0 and ends after 1, so a jump at either end would be caught too.
        for (float t = -0.01F; t < 1.01F; t += 0.001F) {
            ASSERT_NEAR(curve.Evaluate(t), curve.Evaluate(t + 0.001F), 0.02) << EaseName(ease) << " at " << t;
        }
        EXPECT_EQ(curve.Evaluate(0), 0);
        EXPECT_EQ(curve.Evaluate(1.5F), 1);
    }
    EXPECT_GT(Curve(Ease::OutBack).Evaluate(0.6F), 1);
}

TEST(Curve, ReadsEasingsAndKeysInAnyOrderFromJson) {
    EXPECT_EQ(Parsed(R"("InQuad")").Evaluate(0.5F), 0.25F);

    // Keys are sorted by time, and an easing shapes the stretch leading to its key: at 1, halfway
    // from 2 to 6, InQuad gives 2 + 4 * 0.25 = 3. At 2.5 the plain stretch from 6 to 0 also gives
    // 3.
    const Curve keys = FromJson<Curve>(ToJson(Parsed(R"([[3, 0], [0, 2], [2, 6, "InQuad"]])")));
    for (const auto& [time, value] : {std::pair(-1.F, 2.F), {1, 3}, {2.5F, 3}, {3, 0}}) {
        EXPECT_EQ(keys.Evaluate(time), value) << time;
    }
    for (const char* bad : {R"("Wobbly")", "[[1]]", "[1, 2]", "7"}) EXPECT_THROW(Parsed(bad), JsonError) << bad;
}

}  // namespace
}  // namespace corvel
