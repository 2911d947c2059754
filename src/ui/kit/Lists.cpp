/*
 * Builds scrolling lists and strips, and the rows that go into them. The content node lays out its
 * children and takes its length from them, so a caller only adds rows to `content`. In a vertical
 * list, one component watches those rows and switches a notice, while another reads the scroll
 * position each frame and fades a panel at either end.
 */
#include "ui/kit/Lists.h"

#include "engine/layout/ContentSizeFitter.h"
#include "engine/layout/LinearLayout.h"

namespace corvel::kit {
namespace {

constexpr float rowSpacing = 32;

// Sits on the node whose children are the rows, and goes through all of them at each change. With
// no children at all, `empty` stays true and the notice shows.
class EmptyNotice : public Component {
public:
    explicit EmptyNotice(Node& notice) : notice(notice) {}

protected:
    void OnEnable() override { OnChildrenChanged(); }
    void OnChildrenChanged() override {
        bool empty = true;
        for (const Node& row : GetNode().Children()) empty = empty && !row.IsActive();
        notice->SetActive(empty);
    }

private:
    Ref<Node> notice;
};

/// Rows melt into the sheet at an end beyond which there are more, which tells that the list scrolls.
class SoftEnds : public Component {
public:
    SoftEnds(ScrollView& scroll, Shape& top, Shape& bottom) : scroll(scroll), top(top), bottom(bottom) {}

protected:
    void OnFrame() override {
        // A position of 1 is the top. With 1000 of content in a view of 600, 400 is hidden; at
        // 0.96, 384 of it is below and 16 above, so the top panel gets alpha 0.5 and the bottom
        // one 1. Content that fits hides 0, which clears both.
        const float hidden = std::max(0.0F, scroll->content->Size().y - GetNode().Size().y);
        const float below = hidden * scroll->NormalizedPosition().y;
        top->SetAlpha(Clamp01((hidden - below) / rowSpacing));
        bottom->SetAlpha(Clamp01(below / rowSpacing));
    }

private:
    Ref<ScrollView> scroll;
    Ref<Shape> top;
    Ref<Shape> bottom;
};

void AddSoftEnds(ScrollView& scroll) {
    constexpr float depth = 0.05F;
    const auto addEnd = [&scroll](float from) -> Shape& {
        const Place place = Area({0, from}, {1, from + depth});
        return AddPanel(scroll.GetNode(), cream.face.WithAlpha(0), 0, place).SetBottomColor(cream.face.WithAlpha(0));
    };
    Shape& bottom = addEnd(0);
    // Turned about its middle, so that the edge with the bottom colour points inward at this end
    // too.
    bottom.GetNode().SetRotation(180);
    scroll.GetNode().Add<SoftEnds>(scroll, addEnd(1 - depth), bottom);
}

}  // namespace

Node& AddEmptyNotice(Node& rows, Node& parent, const std::string& text, const Place& place) {
    Node& notice = AddSentence(parent, text, place).GetNode();
    rows.Add<EmptyNotice>(notice);
    return notice;
}

ScrollList AddScrollList(Node& parent, const std::string& emptyText, const Place& place) {
    Node& node = AddNode(parent, "List", place);
    ScrollView& scroll = ScrollView::AddVertical(node);
    Node& content = *scroll.content;
    auto& layout = content.Add<VerticalLayout>(rowSpacing);
    // Lips and badges reach a little beyond their rows.
    layout.SetChildSizes(ChildSize::Expanded, ChildSize::Kept).SetPadding({.top = 12, .bottom = 24});
    // Lets the height grow with the rows; `SoftEnds` measures it.
    content.Add<ContentSizeFitter>(SizeFit::Unconstrained, SizeFit::Preferred);
    AddSoftEnds(scroll);
    // Goes under `node`: as a child of `content`, the notice would count as a row.
    if (!emptyText.empty()) AddEmptyNotice(content, node, emptyText, Fill(margin));
    return {node, scroll, content};
}

ScrollList AddScrollStrip(Node& parent, const Place& place) {
    Node& node = AddNode(parent, "Strip", place);
    ScrollView& scroll = ScrollView::AddHorizontal(node);
    Node& content = *scroll.content;
    auto& layout = content.Add<HorizontalLayout>(rowSpacing);
    layout.SetChildSizes(ChildSize::Kept, ChildSize::Kept).SetPadding({.left = 12, .right = 12});
    content.Add<ContentSizeFitter>(SizeFit::Preferred, SizeFit::Unconstrained);
    return {node, scroll, content};
}

ListRow AddListRow(Node& parent, std::string name, std::string_view sprite, const std::string& title,
                   const std::optional<std::string>& detail, float height) {
    Node& node = AddNode(parent, std::move(name), Top({full, height}));
    auto& panel = node.Add<Shape>(sand, 44);
    const bool isIcon = sprite.starts_with("icon/");
    // At a height of 216 a picture is 150 and an icon 84; a height of 160 brings a picture down to
    // 128.
    const float side = std::min(isIcon ? 84.0F : 150.0F, height - 32);
    Image& picture = AddPicture(node, sprite, Left(Vec2(side), {36, 0}), isIcon ? ink : white);

    // Starts 30 beyond the picture and stops 16 short of `End`, which takes 260 + 30 on the right.
    Node& words = AddNode(node, "Words", Inset(side + 66, 306, 12, 12));
    LocalizationText& heading = AddLabel(words, title, 60, ink, detail ? Area({0, 0.42F}, {1, 1}) : Fill());
    heading.SetAlignment(detail ? Alignment::LowerLeft : Alignment::MiddleLeft);
    LocalizationText& line = AddSentence(words, detail.value_or(""), Area({0, 0}, {1, 0.42F}), 38);
    line.SetAlignment(Alignment::UpperLeft);
    return {node, panel, picture, heading, line, AddNode(node, "End", Right({260, touchSize}, {30, 4}))};
}

}  // namespace corvel::kit
