#pragma once

#include <string>
#include <string_view>

#include "engine/widgets/ScrollView.h"
#include "ui/kit/Basics.h"

namespace corvel::kit {

struct ScrollList {
    Node& node;
    ScrollView& scroll;
    /// Its children are the rows. They keep their heights, and are made as wide as the list.
    Node& content;
};

/// A sentence under `parent` that is shown while no child of `rows` is active.
Node& AddEmptyNotice(Node& rows, Node& parent, const std::string& text, const Place& place);

/// For a cream ground. `emptyText` is shown while no row is active.
ScrollList AddScrollList(Node& parent, const std::string& emptyText = "", const Place& place = Fill());

/// The same from left to right, for children that keep their size.
ScrollList AddScrollStrip(Node& parent, const Place& place = Fill());

/// A sand row: a picture, a title over a smaller line, and room at its right end for a button or a switch.
struct ListRow {
    Node& node;
    Shape& panel;
    Image& picture;
    LocalizationText& title;
    LocalizationText& detail;
    /// 260 by 128.
    Node& end;
};

/// With no `detail` at all, the title has the middle of the row to itself; pass "" for one that is filled in later.
ListRow AddListRow(Node& parent, std::string name, std::string_view sprite, const std::string& title,
                   const std::optional<std::string>& detail = std::nullopt, float height = 216);

}  // namespace corvel::kit
