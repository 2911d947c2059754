/*
 * Opening builds a backdrop and one button for each option, and closing destroys them again, so
 * the rows match the options of the moment. The backdrop's existence is what marks the list as
 * open. Choosing a row closes the list and then goes through SetValue, which updates the caption
 * and tells the listeners.
 */
#include "engine/widgets/DropDown.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/draw/Canvas.h"
#include "engine/draw/HitArea.h"
#include "engine/scene/Node.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"

namespace corvel {
namespace {

constexpr int openSortOrder = 30'000;

}  // namespace

void DropDown::SetOptions(std::vector<std::string> texts) {
    Close();
    options = std::move(texts);
    value = 0;
    ShowCaption();
}

void DropDown::SetValue(int index) {
    // The order matters for an empty list: the upper bound is then -1, and max applied last brings
    // the index to 0.
    index = std::max(0, std::min(index, static_cast<int>(options.size()) - 1));
    if (index == value) return;
    value = index;
    ShowCaption();
    OnValueChanged.Raise(index);
}

void DropDown::Open() {
    if (IsOpen() || options.empty() || !IsLive()) return;
    AddBackdrop();
    AddRows();
    panel->GetOrAdd<Canvas>().sortOrder = openSortOrder;
    panel->SetActive(true);
    // 1 is the top of the list and 0 its bottom: of five options, the first gives 1, the second
    // 0.75 and the last 0.
    list->SetVerticalNormalizedPosition(
        InverseLerp(static_cast<float>(options.size() - 1), 0, static_cast<float>(value)));
}

void DropDown::Close() {
    // Done even when the list is not open, so that OnEnable also hides a panel that was left
    // switched on.
    if (panel) panel->SetActive(false);
    if (!IsOpen()) return;
    std::exchange(backdrop, {})->Destroy();
    if (list) list->content->DestroyChildren();
}

void DropDown::OnEnable() {
    Close();
    ShowCaption();
}

void DropDown::AddBackdrop() {
    Canvas* canvas = Canvas::RootOf(GetNode());
    // Placed under the root canvas to cover all of it, not just the drop-down's own node.
    backdrop = (canvas ? canvas->GetNode() : GetNode()).AddChild("DropDownBackdrop").Stretch();
    backdrop->Add<Canvas>().sortOrder = openSortOrder - 1;
    backdrop->Add<HitArea>();
    backdrop->Add<Button>().OnClick.Add(this, &DropDown::Close);
}

void DropDown::AddRows() {
    Node& content = *list->content;
    const int count = static_cast<int>(options.size());
    content.SetSizeDelta({0, rowHeight * static_cast<float>(count)});
    for (int index = 0; index < count; ++index) {
        Node& row = content.AddChild(fmt::format("Option{}", index));
        row.SetAnchors({0, 1}, {1, 1}).SetPivot({0.5F, 1}).SetSizeDelta({0, rowHeight});
        // Rows hang down from the top edge: at a height of 128, row 2 sits at -256.
        row.SetAnchoredPosition({0, -rowHeight * static_cast<float>(index)});
        row.Add<Button>().OnClick.Add(this, [this, index] {
            Close();
            SetValue(index);
        });
        Call(dressRow, row, options[index], index == value);
    }
}

void DropDown::ShowCaption() {
    if (caption) caption->SetText(options.empty() ? "" : options[value]);
}

}  // namespace corvel
