/*
 * Builds the win popup and the animation states it moves through. Show brings in the cheer and the
 * card with the experience bar; when the bar is full it calls PopUpWin, whose NewLevel state
 * trades the cheer for the medal; the Drawer state then clears the card away for a drawer. The
 * cheer and the button adapt themselves in OnEnable, so they read the profile and the rank afresh
 * when they are switched on. Nodes that take each other's place share one place function.
 */
#include <array>

#include "engine/layout/LinearLayout.h"
#include "game/profile/ExperienceSystem.h"
#include "game/profile/Profile.h"
#include "game/profile/UIProgressionSystem.h"
#include "progression/unlocks/PopUpWin.h"
#include "progression/unlocks/RankViews.h"
#include "ui/kit/Kit.h"
#include "ui/popups/PopUp.h"
#include "ui/widgets/FadePopUp.h"

namespace corvel {
namespace {

using kit::Center;

/// The two lists differ in length, so that the same pair seldom comes again.
constexpr int praiseCount = 8;
// With 7 pictures against 8 words, a pair comes back only after 56 wins.
constexpr std::array heroes{"emoji/trophy",      "emoji/partying-face", "emoji/glowing-star",
                            "emoji/star-struck", "emoji/party-popper",  "emoji/smiling-face-with-sunglasses",
                            "emoji/crown"};
constexpr int mostLevelsInTile = 12;

// The cheer's disc, the rays and the medal share this centre, so the medal appears exactly where
// the disc was.
kit::Place HeroPlace(float side) {
    return Center(Vec2(side), {0, 170}).Wide(Center(Vec2(side), {-530, -40}));
}

kit::Place BannerPlace() {
    return Center({1000, 170}, {0, 610}).Wide(Center({1000, 170}, {360, 250}));
}

// The drawers open over the spot that the progress card leaves.
kit::Place CardPlace() {
    return Center(drawerSize, {0, -310}).Wide(Center(drawerSize, {360, -40}));
}

/// Gives every win its own word and picture.
class Cheer : public Component {
public:
    Ref<TileBanner> banner;
    Ref<Image> hero;
    Ref<Graphic> tint;

protected:
    void OnEnable() override {
        const auto profile = Profile::instance();
        // The history already holds this win, so one is taken off; the max keeps an empty history
        // from wrapping round below zero. With 10 entries the result is 9, which gives word 9 % 8
        // + 1 = 2 and picture 9 % 7 = 2, the glowing star.
        const size_t earlierWins = profile ? std::max<size_t>(profile->LevelHistory().size(), 1) - 1 : 0;
        banner->key = "<WIN_PRAISE_" + std::to_string(earlierWins % praiseCount + 1) + ">";
        hero->SetSprite(Sprite::Load(heroes[earlierWins % heroes.size()]));
        tint->SetColor(kit::CardTint(earlierWins));
    }
};

Node& AddCheer(Node& parent) {
    Node& node = kit::AddNode(parent, "Cheer");
    // Off until Show turns it on, which runs OnEnable. By then the references it writes through
    // have been set below.
    node.SetActive(false);
    auto& cheer = node.Add<Cheer>();
    kit::Slab& disc = kit::AddSlab(node, kit::cream, HeroPlace(540), kit::corners::round);
    cheer.tint = kit::AddPanel(disc.Face(), kit::sand, Shape::round, kit::Fill(22));
    cheer.hero = kit::AddPicture(disc.Face(), "", kit::Fill(88));
    cheer.banner = AddTileBanner(node, "", BannerPlace());

    Node& hero = cheer.hero->GetNode();
    auto& animator = hero.Add<Animator>();
    animator.AddState("leap", 0.45F)
        .Scale(disc.GetNode(), 0, 1, Ease::OutBack)
        .Rotate(hero, -40, 0, Ease::OutBack)
        .Event(0.25F, Bind(&kit::AddSparkles(hero, 440), &ParticleEmitter::Play));
    // The sway starts and ends upright and at scale 1, so it follows the leap and repeats without
    // a jump.
    animator.AddState("sway", 2)
        .Rotate(hero, {{0, 0}, {0.5F, 5, Ease::OutSine}, {1.5F, -5, Ease::InOutSine}, {2, 0, Ease::InSine}})
        .Scale(hero, {{0, 1}, {1, 1.06F, Ease::InOutSine}, {2, 1, Ease::InOutSine}})
        .Loop();
    animator.StartIn("leap").AddTransition("leap", "sway").AtEnd();
    return node;
}

/// On a new rank the button comes after the medal, or a player who taps on by habit would never see one.
class ButtonEntrance : public Component {
protected:
    void OnEnable() override { GetNode().Get<Animator>()->Play(ExperienceSystem::IsNewLevel() ? "late" : "soon"); }
};

TButton& AddContinueButton(Node& parent) {
    Node& node = kit::AddNode(parent, "Entrance", Center({620, 170}, {0, -620}).Wide(Center({620, 170}, {360, -340})));
    const kit::TextButton next = kit::AddButton(node, "Continue", "<CONTINUE>", kit::green, Center({620, 170}));
    auto& animator = node.Add<Animator>();
    // Each state lasts its delay plus the entrance itself: the button pops in after 0.4 seconds,
    // or after 2 on a new rank.
    for (const auto& [state, delay] : {std::pair("soon", 0.4F), std::pair("late", 2.0F)}) {
        kit::Enter(animator.AddState(state, delay + kit::enterSeconds), next.node, kit::Entrance::Pop, delay);
    }
    node.Add<ButtonEntrance>();
    return next.button;
}

Text& AddRankDisc(Node& parent, const kit::Tone& tone, const kit::Place& place) {
    return kit::AddLabel(kit::AddSlab(parent, tone, place, kit::corners::round).Face(), "", 64, tone.text,
                         kit::Fill(14));
}

UIProgressionSystem& AddExperienceBar(Node& parent, const kit::Place& place) {
    Node& node = kit::AddNode(parent, "Experience", place);
    auto& bar = node.Add<UIProgressionSystem>();
    bar.isAnimated = true;
    bar.levelsColors = {kit::cream.lip, kit::gold.lip, kit::orange.face};

    Node& track = kit::AddPanel(node, kit::sand, Shape::round, Center({kit::full - 220, 36})).GetNode();
    bar.expImage = kit::AddPanel(track, kit::gold.face, Shape::round, kit::Left({1, kit::full}));
    // With its pivot on the left edge the fill grows to the right only.
    bar.expImage->GetNode().SetPivot({0, 0.5F}).SetAnchoredPosition({0, 0});

    Node& steps = kit::AddNode(track, "Steps");
    steps.Add<HorizontalLayout>().SetChildSizes(ChildSize::Expanded, ChildSize::Kept);
    for (int index = 0; index < mostLevelsInTile; ++index) {
        Node& step = kit::AddNode(steps, "Step", Center({1, 1}));
        // The mark sits at the right end of its step: with 12 equal steps the first is a twelfth
        // along the track and the last at its end.
        bar.levelsPoints.emplace_back(kit::AddPanel(step, kit::cream.lip, Shape::round, kit::At({1, 0.5F}, {56, 56})));
    }
    bar.levelText = AddRankDisc(node, kit::violet, kit::Left({124, 124}));
    bar.nextLevelText = AddRankDisc(node, kit::gold, kit::Right({124, 124}));
    return bar;
}

}  // namespace

PopUpWin& BuildPopUpWin(Node& parent) {
    const kit::ScreenCanvas screen = kit::AddCanvas(parent, PopUp::WIN_ADV_POPUP, kit::layer::popUps);
    auto& popUp = screen.root.Add<PopUpWin>();
    popUp.AndroidBackClosable = true;
    popUp.timeToFade = 0.3F;
    popUp.fadePopUp = screen.root.Add<FadePopUp>();
    popUp.fadePopUp->myCG = screen.group;

    Node& veil = kit::AddVeil(screen.back).GetNode();
    Node& rays = kit::AddNode(screen.content, "Rays", HeroPlace(1400));
    kit::AddRays(rays, kit::Fill());
    Node& cheer = AddCheer(screen.content);
    ParticleEmitter& confetti = kit::AddConfetti(screen.content);

    Node& card = kit::AddNode(screen.content, "Progress", CardPlace());
    Node& face = kit::AddSlab(card, kit::cream, kit::Fill(), kit::corners::tile).Face();
    kit::AddLabel(face, "<LEVEL_COMPLETE>", 56, kit::ink, kit::Top({kit::full - 80, 80}, {0, 24}));
    UIProgressionSystem& bar = AddExperienceBar(face, kit::Bottom({kit::full - 80, 124}, {0, 40}));
    // The bar starts the new rank animation; the popup does not watch the experience by itself.
    bar.popUpWin = Bind(&popUp, &PopUpWin::PlayNewLevelAnimation);

    auto& animator = screen.root.Add<Animator>();
    popUp.animator = animator;
    Node& newRank = kit::AddNode(screen.content, "NewRank");
    // Hidden until the state NewLevel, and hidden again by Show in case the popup is opened once
    // more.
    newRank.SetActive(false);
    popUp.withUnlock = newRank.Add<PopUpNewLevel_Inner_Unlock>();
    popUp.withUnlock->RankText = AddRankMedal(newRank, HeroPlace(620));
    AddTileBanner(newRank, "<NEW_RANK>", BannerPlace());
    // Lets the drawers play the state that fades the card out of their place.
    AddDrawers(*popUp.withUnlock, CardPlace(), Bind(&animator, [&animator] { animator.Play("Drawer"); }));

    AddContinueButton(screen.content).OnClick.Add(&popUp, &PopUpWin::ContinueLevelClicked);

    AnimationClip& show = animator.AddState("Show", 0.8F);
    kit::Enter(show, veil, kit::Entrance::Fade);
    // NewLevel leaves the cheer faded out, so Show holds its opacity at 1; without this, the next
    // opening would have an invisible cheer.
    show.Alpha(cheer.Add<OpacityGroup>(), 1, 1);
    kit::Enter(show, card, kit::Entrance::FromBelow, 0.25F);
    show.Scale(rays, 0, 1)
        .Active(newRank, false)
        .Active(cheer, true)
        .Event(0.1F, Bind(&confetti, &ParticleEmitter::Play));

    // By its end the bar has emptied itself, and can show the new rank.
    kit::Exit(animator.AddState("NewLevel", 0.55F), cheer, kit::Entrance::Fade)
        .Scale(rays, 0.4F, 1, Ease::OutBack)
        .ActiveFrom(cheer, kit::exitSeconds, false)
        .Active(newRank, true)
        .Event(0.2F, Bind(&confetti, &ParticleEmitter::Play))
        .OnEnd(Bind(&bar, &UIProgressionSystem::InitExperienceData));
    kit::Exit(animator.AddState("Drawer", kit::exitSeconds), card, kit::Entrance::Fade);
    return popUp;
}

}  // namespace corvel
