/*
 * Builds the console's screen from the table of entries, with a heading for each category and a
 * row for each entry. The kind of control held by an entry picks the AddRow overload, which ties
 * the row to the console. Rows keep no value of their own: they write through the console, and
 * read the options again whenever OnRefresh is raised.
 */
#include "debug/TesterPieces.h"
#include "debug/console/DebugConsole.h"
#include "engine/widgets/TextInput.h"
#include "platform/Strings.h"
#include "ui/kit/Kit.h"

namespace corvel {
namespace {

kit::Place RowPlace() {
    return kit::Top({kit::full, kit::touchSize});
}

/// For a button that is pressed many times over, and must miss none of them.
TButton& Prompt(TButton& button) {
    button.waitTime_anim_click = 0;
    return button;
}

void AddHeading(Node& list, std::string_view category) {
    kit::AddLabel(list, std::string(category), 46, kit::violet.face, kit::Top({kit::full, 60}))
        .SetAlignment(Alignment::LowerLeft);
}

/// Leaves `room` free at its right end.
Node& AddCaptionedRow(Node& list, const DebugEntry& entry, float room) {
    Node& row = kit::AddPanel(list, kit::sand, 40, RowPlace()).GetNode();
    row.SetName(std::string(entry.name));
    kit::AddLabel(row, std::string(entry.displayName), 46, kit::ink, kit::Inset(32, room, 8, 8))
        .SetAlignment(Alignment::MiddleLeft);
    return row;
}

// The number is taken by value and copied into the handlers, because they outlive the list of
// entries, which is gone once the screen is built.
void AddRow(Node& list, DebugConsole& console, const DebugEntry& entry, DebugEntry::Number number) {
    Node& row = AddCaptionedRow(list, entry, 500);
    const auto value = [&console, number] { return std::invoke(number.get, console.Options()); };
    const auto addStepper = [&](const char* name, std::string_view icon, float gap, std::int64_t step) {
        // The value is read at each press, so quick presses add up: with a step of 50, 100 becomes
        // 150 and then 200.
        Prompt(kit::AddIconButton(row, name, icon, kit::blue, kit::Right({92, 92}, {gap, 4})).button)
            .OnClick.Add(&console, [=, &console] { console.SetNumber(number, value() + step); });
    };
    // Measured from the right end, More covers 22 to 114, the field 134 to 370 and Less 390 to
    // 482, which fits in the 500 left free by the caption.
    addStepper("Less", "icon/minus-bold", 390, -number.step);
    addStepper("More", "icon/plus-bold", 22, number.step);

    TextInput& field = AddNumberField(row, kit::Right({236, 96}, {134, 0}));
    field.OnEndEdit.Add(&console, [=, &console](const std::string& typed) {
        // Text that is no number sets the present value again, and the refresh that follows puts
        // it back into the field.
        console.SetNumber(number, ParseInt64(typed).value_or(value()));
    });
    console.OnRefresh.Add(&field, [value, &field] { field.SetValue(std::to_string(value())); });
}

void AddRow(Node& list, DebugConsole& console, const DebugEntry& entry, DebugEntry::Switch flag) {
    Toggle& toggle = kit::AddToggle(AddCaptionedRow(list, entry, 220), "Switch", kit::Right({176, 96}, {22, 0}));
    toggle.OnValueChanged.Add(&console, [flag, &console](bool on) { std::invoke(flag.set, console.Options(), on); });
    // Set without notice, because a notice would call the setter, which raises another refresh,
    // and so on without end.
    console.OnRefresh.Add(
        &toggle, [flag, &console, &toggle] { toggle.SetOnWithoutNotice(std::invoke(flag.get, console.Options())); });
}

void AddRow(Node& list, DebugConsole& console, const DebugEntry& entry, DebugEntry::Command command) {
    // The colour tells the two kinds apart: green commands close the console, orange ones leave it
    // open.
    const kit::Tone& tone = command.closesConsole ? kit::green : kit::orange;
    Prompt(kit::AddButton(list, std::string(entry.name), std::string(entry.displayName), tone, RowPlace()).button)
        .OnClick.Add(&console, [command, &console] { console.Run(command); });
}

}  // namespace

DebugConsole& BuildDebugConsole(Node& parent) {
    const kit::Sheet sheet =
        kit::AddSheet(parent, DebugConsole::alias, "<DEBUG_CONSOLE>", {{960, 1400}, Vec2(1100, 900)});
    auto& console = sheet.root.Add<DebugConsole>();
    console.AndroidBackClosable = true;
    console.animationPanel = kit::AddAnimationPanel(sheet);
    sheet.close.OnClick.Add(&console, &DebugConsole::ClosePopUp);

    Node& list = kit::AddScrollList(sheet.body).content;
    std::string_view category;
    for (const DebugEntry& entry : DebugEntries()) {
        // The exchange stores the new category and returns the one before, so a heading is added
        // only where the two differ. This relies on the entries being sorted by category;
        // otherwise a heading would appear more than once.
        if (std::exchange(category, entry.category) != entry.category) AddHeading(list, category);
        // A new kind of control in the variant needs an AddRow overload of its own, or this does
        // not compile.
        std::visit([&](auto control) { AddRow(list, console, entry, control); }, entry.control);
    }
    return console;
}

}  // namespace corvel
