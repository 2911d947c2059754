#pragma once

#include <string>

#include "ui/kit/Kit.h"
#include "ui/tutorial/Tutorial.h"
#include "ui/tutorial/TutorialComponentBlock.h"
#include "ui/tutorial/TutorialComponent_Arrow.h"
#include "ui/tutorial/TutorialComponent_FinishButton.h"
#include "ui/tutorial/TutorialComponent_Focus.h"
#include "ui/tutorial/TutorialComponent_Label.h"
#include "ui/tutorial/TutorialComponent_RCMask.h"

namespace corvel {

/// A cream speech bubble, usually 900 by 220. It is not a part of a tutorial: `TutorialView::AddSpeech` makes one that
/// is.
struct SpeechBubble {
    /// Where the bubble's tail points.
    enum class Tail { None, Up, Down };

    Node& node;
    LocalizationText& text;
};
SpeechBubble AddSpeechBubble(Node& parent, const std::string& text, const kit::Place& place,
                             SpeechBubble::Tail tail = SpeechBubble::Tail::None);

/// Builds a tutorial in the game's look, on a canvas of its own. Parts are drawn in the order in which they are added,
/// stay on their targets, and may be given none until the tutorial is about to start.
///
///     const TutorialView view(scene, "HintTutorial");
///     view.AddFocus(hintButton);
///     view.AddMask(hintButton);
///     view.AddSpeech("<HINT_TUTORIAL>", kit::Center({900, 220}));
///     view.AddHand(hintButton);
class TutorialView {
public:
    TutorialView(Node& parent, const std::string& alias);

    Tutorial& tutorial;
    const kit::ScreenCanvas panel;

    /// Darkens everything but the target. It stops no taps. The soft one neither fades nor pulses.
    TutorialComponent_Focus& AddFocus(Ref<Node> target = nullptr, float radius = 56) const;
    TutorialComponent_Focus& AddSoftFocus(Ref<Node> target = nullptr, float radius = 56) const;
    /// Lets only the target be touched.
    TutorialComponent_RCMask& AddMask(Ref<Node> target = nullptr) const;

    TutorialComponent_Label& AddSpeech(const std::string& text, const kit::Place& place,
                                       SpeechBubble::Tail tail = SpeechBubble::Tail::None) const;

    /// A hand that taps the target. It points up at a tilt of 0, and turns anticlockwise: give it about 150 at the
    /// bottom edge of the screen and -30 at the right one.
    TutorialComponent_Arrow& AddHand(Ref<Node> target = nullptr, float tilt = 30) const;
    /// A hand that only does what `Part`, a kind of arrow, makes it do.
    template <class Part = TutorialComponent_Arrow>
    Part& AddPointer(float tilt = 30) const {
        auto& arrow = AddPart<Part>(panel.content, "Hand");
        DressAsHand(arrow, tilt);
        return arrow;
    }

    /// Nothing behind it can be touched, and a tap there counts as one on the background.
    TutorialComponent_FinishButton& AddFinishButton(const std::string& text, const kit::Place& place) const;
    TutorialComponent_NoButtonFinishButton& AddFinishOnTap() const;
    /// Add it last, so that it covers the tutorial's own button too.
    TutorialComponentBlock& AddBlock(bool throughTutorial = false) const;

    /// Any other part, on a node that fills `parent`.
    template <class Part>
    Part& AddPart(Node& parent, std::string name) const {
        auto& part = kit::AddNode(parent, std::move(name)).template Add<Part>();
        part.followsTarget = true;
        tutorial.Components.emplace_back(part);
        return part;
    }

private:
    static void DressAsHand(TutorialComponent_Arrow& arrow, float tilt);
};

}  // namespace corvel
