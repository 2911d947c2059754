#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/widgets/Control.h"

namespace corvel {

class Text;
class ScrollView;

/// Shows one of its options, and on a click a list to choose another from.
class DropDown : public Control {
public:
    /// Shows the chosen option.
    Ref<Text> caption;
    /// Switched on, above everything else, while the list is open. It holds `list`.
    Ref<Node> panel;
    /// A vertical one.
    Ref<ScrollView> list;
    float rowHeight = 128;
    /// Gives a row its look, with a graphic that catches hits. The row is placed and made a button already.
    std::function<void(Node& row, const std::string& option, bool chosen)> dressRow;

    Signal<int> OnValueChanged;

    const std::vector<std::string>& Options() const { return options; }
    /// Chooses the first of them, without notice.
    void SetOptions(std::vector<std::string> texts);

    /// The index of the chosen option; 0 when there are none.
    int Value() const { return value; }
    /// An index out of range chooses the nearest option. Raises `OnValueChanged` if the value is a new one.
    void SetValue(int index);

    bool IsOpen() const { return static_cast<bool>(backdrop); }
    void Open();
    void Close();

protected:
    void OnEnable() override;
    void OnDisable() override { Close(); }
    void Clicked() override { Open(); }

private:
    void AddBackdrop();
    void AddRows();
    void ShowCaption();

    std::vector<std::string> options;
    int value = 0;
    /// Lies behind the open list, and closes it when clicked.
    Ref<Node> backdrop;
};

}  // namespace corvel
