/*
 * Builds the look of the wheel: a gold base, a turning rotator with four layers of slices, and a
 * rim, hub and pointer that stay still. It hands the wheel its rotator, lights and timing, and
 * fills the spawner with templates from which slates are made on demand. The pointer moves by
 * itself, by watching the rotator's angle on each frame.
 */
#include "core/image_dictionary/ImageDictionary.h"
#include "engine/base/Time.h"
#include "game/currency/RewardData.h"
#include "rewards/roulette/Roulette.h"
#include "ui/kit/Kit.h"

namespace corvel {
namespace {

using kit::Center;

constexpr float rimWidth = 56;
/// The darker band along the edge, on which the amounts stand.
constexpr float bandWidth = 112;
constexpr int lightCount = 24;
/// In turns: wide enough to hide by how much one slice reaches over the next.
constexpr float spokeWidth = 0.011F;

/// Flicks the pointer aside whenever a spoke passes under it.
class Flapper : public Component {
public:
    Ref<Roulette> wheel;

protected:
    // The angle is noted even at rest, so the first frame of a spin compares with the frame just
    // before it.
    void OnFrame() override {
        constexpr float flick = 24;
        constexpr float recovery = 12;
        const float angle = wheel->Rotator->Rotation();
        const float before = std::exchange(lastAngle, angle);
        // Decay by elapsed time is the same at any frame rate: after 0.1 seconds about 30% of the
        // tilt is left, so 24 degrees become about 7.
        tilt *= std::exp(-recovery * Time::Delta());
        if (wheel->Rotating() != RotationState::Stopped && SliceAt(angle) != SliceAt(before)) {
            // The wrapped difference tells the direction even across zero: from 350 to 5 it is 15,
            // so the angle grew and the tilt is -24; from 5 to 350 it is 345, and the tilt is 24.
            // This holds while the wheel turns less than half a turn in a frame.
            tilt = Wrap(angle - before, 360) < 180 ? -flick : flick;
        }
        GetNode().SetRotation(std::round(tilt));
    }

private:
    // Finds the slice under the pointer, taking all slices as equal. With 8 slices, an angle of 90
    // gives 2 and an angle of 100 gives 1. Without slices the result stays 0, so no crossing is
    // seen.
    int SliceAt(float angle) const {
        return static_cast<int>(Wrap(180 - angle, 360) / 360 * static_cast<float>(wheel->SliceCount()));
    }

    float lastAngle = 0;
    float tilt = 0;
};

Shape& AddDisc(Node& parent, Color color, const kit::Place& place = kit::Fill()) {
    return kit::AddPanel(parent, color, Shape::round, place);
}

Shape& AddWedge(Node& parent, Color color) {
    Shape& wedge = AddDisc(parent, color);
    wedge.SetFillMode(FillMode::Anticlockwise);
    return wedge;
}

Template<RouletteSlate> Background(Color color, float ring) {
    // The color and ring are captured by value, because the pool calls this long after the builder
    // has returned. The slate sits on the wedge's own node, so turning the slate turns the wedge.
    return [=](Node& parent) -> RouletteSlate& {
        Shape& wedge = AddWedge(parent, color).SetRing(ring);
        auto& slate = wedge.GetNode().Add<RouletteSlate>();
        slate.BackImage = wedge;
        return slate;
    };
}

// Two nested nodes split the turning: the outer one goes to the slice's edge, and "Middle" adds
// half a slice.
RouletteSlate_Text& AddSliceLabel(Node& parent) {
    Node& node = kit::AddNode(parent, "Prize");
    auto& label = node.Add<RouletteSlate_Text>();
    label.Middle = kit::AddNode(node, "Middle");
    return label;
}

Template<RouletteSlate_Text> PrizePicture(const RewardData& kind) {
    return [key = kind.RewardSprite_Key](Node& parent) -> RouletteSlate_Text& {
        RouletteSlate_Text& label = AddSliceLabel(parent);
        // Added to the outer node, which keeps it on the edge between two slices. It is 3.96
        // degrees wide and turned back by 1.98, so it lies evenly across that edge.
        Shape& spoke = AddWedge(label.GetNode(), kit::cream.face);
        spoke.SetFillAmount(spokeWidth);
        spoke.GetNode().SetRotation(-spokeWidth * 180);

        label.RewardImage = kit::AddPicture(*label.Middle, "", kit::Top({128, 128}, {0, bandWidth + 10}));
        // The picture for the currency, which the label later replaces only for coins.
        label.RewardImage->SetSprite(ImageDictionary::GetImage(key));
        // The order matters, as the label picks by tier: few for 1, pile for 2 and heap for 3.
        for (const char* coins : {"art/coins/few", "art/coins/pile", "art/coins/heap"}) {
            label.CoinsSprites.push_back(Sprite::Load(coins));
        }
        return label;
    };
}

Template<RouletteSlate_Text> PrizeAmount(const RewardData& kind) {
    // A discount's amount is hours, and what tempts is the price.
    const bool isDiscount = kind.Currency_Key == RewardData::DISCOUNT_CURR_KEY;
    return [isDiscount](Node& parent) -> RouletteSlate_Text& {
        RouletteSlate_Text& label = AddSliceLabel(parent);
        Text& text =
            kit::AddLabel(*label.Middle, isDiscount ? "-50%" : "", 72, kit::white, kit::Top({210, 96}, {0, 14}));
        // For a discount the reference stays empty, so the label's Initialize leaves the "-50%"
        // alone.
        if (!isDiscount) label.RewardText = text;
        return label;
    };
}

// The layers are separate nodes, made from the lowest to the highest, so that slates added later
// still fall into the right layer whatever their order.
void FillPools(RoulettePoolSpawner& spawner, Node& rotator) {
    Node& backs = kit::AddNode(rotator, "Slices");
    Node& bands = kit::AddNode(rotator, "Bands");
    for (const auto& [tier, tone] :
         {std::pair{"T1", kit::blue}, {"T2", kit::pink}, {"T3", kit::violet}, {"TD", kit::green}}) {
        spawner.BackPool.push_back({tier, Background(tone.face, 0), backs});
        spawner.BackTextPool.push_back({tier, Background(tone.lip, bandWidth), bands});
    }

    Node& pictures = kit::AddNode(rotator, "Pictures");
    Node& amounts = kit::AddNode(rotator, "Amounts");
    for (const auto make : {RewardData::GetCoinsRewards, RewardData::GetHintRewards, RewardData::GetBullseyeRewards,
                            RewardData::GetRocketRewards, RewardData::GetBeesRewards, RewardData::GetDiscountRewards,
                            RewardData::GetBoosterRewards}) {
        // Made only for its keys, so the amounts do not matter.
        const RewardData kind = make(0, 0);
        spawner.FrontPool.push_back({kind.Currency_Key, PrizePicture(kind), pictures});
        spawner.FrontTextPool.push_back({kind.Currency_Key, PrizeAmount(kind), amounts});
    }
}

RouletteLight AddLight(Node& parent, Vec2 position) {
    Shape& bulb = AddDisc(parent, kit::gold.lip, Center({26, 26}, position));
    Shape& glow = AddDisc(bulb.GetNode(), kit::white.WithAlpha(0.8F), Center({46, 46})).SetSoftness(26);
    return {.BackLight = bulb, .FrontLight = glow, .offColor = kit::gold.lip, .onColor = kit::white};
}

void AddRim(Roulette& wheel) {
    Node& node = wheel.GetNode();
    // The ring runs from 50 to 60 inside the edge and so covers the line at 56 where the slices
    // begin.
    AddDisc(node, kit::gold.lip, kit::Fill(rimWidth - 6)).SetRing(10);
    for (int index = 0; index < lightCount; ++index) {
        // 24 lights stand 15 degrees apart, and the list follows them around the rim. They belong
        // to the wheel's node and do not turn with the slices.
        const Vec2 direction = Direction(360.0F * static_cast<float>(index) / lightCount);
        wheel.Lights.push_back(AddLight(node, direction * (rouletteSize.x / 2 - 25)));
    }
}

void AddHubAndPointer(Roulette& wheel) {
    const kit::Slab& hub = kit::AddSlab(wheel.GetNode(), kit::cream, Center({150, 150}, {0, 4}), kit::corners::round);
    kit::AddPicture(hub.Face(), "emoji/star", kit::Fill(24));

    Node& pin = kit::AddNode(wheel.GetNode(), "Pointer", kit::At({0.5F, 1}, {112, 112}, {0, -8}));
    kit::AddPicture(pin, "art/wheel_pointer", Center({112, 144}, {0, -16}));
    // The flapper tilts the pin, and the picture goes with it as its child.
    pin.Add<Flapper>().wheel = wheel;
}

}  // namespace

Roulette& AddRoulette(Node& parent, const kit::Place& place) {
    Node& node = kit::AddNode(parent, "Roulette", place);
    auto& wheel = node.Add<Roulette>();
    // It is at rest a moment before the spin ends, so that a prize is seen before a chest covers it.
    wheel.Curves = {Curve{{0, 0}, {0.88F, 1, Ease::OutCubic}}};
    wheel.AmountOfSpins = {4, 5};
    // As the curve is done at 0.88 of the time, a spin of 4.4 seconds rests for about the last
    // half second.
    wheel.TimeToSpin = {4.4F, 4.9F};
    wheel.default_SpinDirection = RouletteDirection_internal::Left;

    kit::AddSlab(node, kit::gold, kit::Fill(), kit::corners::round);
    // Upside down, which brings the point at 180 degrees to the top.
    Node& frame = kit::AddNode(node, "Frame", kit::Fill(rimWidth)).SetRotation(180);
    // Set before the pools are filled, since the layers hang on it, and turned inside the frame,
    // which itself keeps its 180 degrees.
    wheel.Rotator = kit::AddNode(frame, "Rotator");
    FillPools(wheel.spawner, *wheel.Rotator);
    AddRim(wheel);
    AddHubAndPointer(wheel);
    return wheel;
}

}  // namespace corvel
