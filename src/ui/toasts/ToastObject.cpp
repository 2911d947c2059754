/*
 * Runs one toast from its appearance to its end and breaks its text into lines. `Show` and `Renew`
 * start a countdown, whose end leads to `Leave`. With an animator, `Leave` only asks for the
 * hiding clip, and the clip's end closes the toast; without one it closes at once.
 */
#include "ui/toasts/ToastObject.h"

#include "engine/animation/Animator.h"
#include "engine/base/Time.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Screen.h"
#include "engine/layout/LayoutGroup.h"
#include "engine/text/Text.h"
#include "platform/Rounding.h"
#include "platform/Strings.h"
#include "platform/Unicode.h"

namespace corvel {
namespace {

constexpr int sideRoom = 100;

}  // namespace

void ToastObject::Show(const std::string& text) {
    MainPanel->SetActive(true);
    if (animator) animator->SetBool(AnimControlBool, true);
    // A countdown left from an earlier showing would cut this one short.
    waiting.Stop();
    if (MaxDuration > 0) waiting = Start(Finish(MaxDuration));
    ChangeText(text);
}

void ToastObject::Renew(const std::string& text) {
    // `Finish` counts in this field, so a running countdown starts over: at 2.5 of 3 seconds, the
    // toast gets 3 more.
    timer = 0;
    if (animator) {
        animator->SetBool(AnimControlBool, true);
        // A toast that is already leaving is put straight back into its shown state.
        if (!AnimShownState.empty() && !animator->IsInState(AnimShownState)) animator->Play(AnimShownState);
    }
    // A toast that is leaving because its time ran out has no countdown any more, and needs a new
    // one.
    if (MaxDuration > 0 && !waiting) waiting = Start(Finish(MaxDuration));
    if (!OldCalculations || text != oldText) ChangeText(text);
}

void ToastObject::Skip() {
    StopAllTasks();
    Leave();
}

void ToastObject::CloseToast() {
    // Keeps `OnFinished` from running for a toast that is hidden already.
    if (!InUse()) return;
    MainPanel->SetActive(false);
    CallOnce(OnFinished);
}

Task ToastObject::Finish(float time) {
    for (timer = 0; timer < time; timer += Time::RealDelta()) co_await NextFrame();
    Leave();
}

void ToastObject::Leave() {
    if (animator) {
        animator->SetBool(AnimControlBool, false);
    } else {
        CloseToast();
    }
}

void ToastObject::ChangeText(const std::string& text) {
    if (OldCalculations) {
        WrapWordByWord(text);
    } else {
        WrapByLetterWidths(text);
    }
}

// The width a line may take, in canvas units if there is a canvas. A reference width of 1080 with
// paddings of 52 on both sides gives 1080 - 104 - 100 = 876.
int ToastObject::RealScreenWidth() const {
    const auto* canvas = MainPanel->Get<Canvas>();
    const float width = canvas ? canvas->Scaler().CurrentReferenceSize().x : static_cast<float>(Screen::Width());
    return FloorToInt(width - HorizontalLayout->GetPadding().Total(Axis::Horizontal)) - sideRoom;
}

void ToastObject::WrapByLetterWidths(const std::string& text) {
    const TextStyle& style = MainText->Style();
    const auto limit = static_cast<float>(RealScreenWidth());
    // Whole code points, so that a letter of several bytes is measured once.
    std::u32string letters = ToCodePoints(text);
    char32_t* lastSpace = nullptr;
    float width = 0;
    for (char32_t& letter : letters) {
        if (style.font) width += style.font->Advance(letter, static_cast<float>(style.fontSize), style.fontStyle);
        if (letter == U' ') lastSpace = &letter;
        // Overwriting the space keeps the string's length, so `lastSpace` and the loop stay valid.
        // A first word that is too long has no space before it and runs on.
        if (width > limit && lastSpace) {
            *lastSpace = U'\n';
            width = 0;
        }
    }
    MainText->SetText(ToUtf8(letters));
}

void ToastObject::WrapWordByWord(const std::string& text) {
    oldText = text;
    Node& box = HorizontalLayout->GetNode();
    // Measures by really laying the trial out, which leaves it in `MainText`.
    const auto fits = [&](const std::string& trial) {
        MainText->SetText(trial);
        Layout::RebuildNow(box);
        return box.Size().x <= static_cast<float>(Screen::Width());
    };

    // Each line is tried on its own, so that a word wider than the screen costs only the line that it stands on.
    const std::vector<std::string> words = Split(text, ' ');
    std::vector<std::string> lines{words.front()};
    for (size_t i = 1; i < words.size(); ++i) {
        const std::string next = " " + words[i];
        if (!fits(lines.back() + next)) lines.emplace_back();
        lines.back() += next;
    }
    // Called for its effect: it replaces the last trial with the finished text.
    fits(Join(lines, "\n"));
}

}  // namespace corvel
