/*
 * Builds the history panel: a tab, and a hidden sheet with a number field and a button to apply
 * it. The panel component does the work, and is given the sheet as MainPanel and the field as
 * FakeInput.
 */
#include "debug/cheats/DebugPanelView.h"

#include "debug/TesterPieces.h"
#include "engine/widgets/TextInput.h"
#include "ui/input/BackKeyCloser.h"

namespace corvel {

DebugPanel& BuildDebugPanel(Node& scene) {
    Node& root = scene.AddChild("DebugPanel");
    auto& panel = root.Add<DebugPanel>();
    Node& tabs = kit::AddCanvas(root, "Tab", testerTabLayer).content;
    // The same method is hooked to this tab, to the close button and to the back key, so it has to
    // serve both for showing the sheet and for hiding it.
    AddTesterTab(tabs, "OpenHistory", "icon/list-numbers-bold", 1)
        .OnClick.Add(&panel, &DebugPanel::DebugPanel_Activate);

    const kit::Sheet sheet = kit::AddSheet(root, "History", "<DEBUG_HISTORY>", {{860, 680}}, testerPanelLayer);
    sheet.root.SetActive(false);
    sheet.close.OnClick.Add(&panel, &DebugPanel::DebugPanel_Activate);
    CloseOnBack(sheet.root, Bind(&panel, &DebugPanel::DebugPanel_Activate));
    panel.MainPanel = sheet.root;

    kit::AddSentence(sheet.body, "<DEBUG_LEVELS_WON>", kit::Top({kit::full, 110}));
    Node& frame = kit::AddPanel(sheet.body, kit::sand, 40, kit::Top({400, 152}, {0, 130})).GetNode();
    panel.FakeInput = AddNumberField(frame, kit::Fill(12));
    TButton& apply =
        kit::AddButton(sheet.body, "Apply", "<DEBUG_APPLY>", kit::green, kit::Bottom({520, 150}, {0, 20})).button;
    // Handlers are added in the order they should run: the levels are faked first, and the panel
    // is switched after that.
    apply.OnClick.Add(&panel, &DebugPanel::DebugPanel_FakeLevels);
    apply.OnClick.Add(&panel, &DebugPanel::DebugPanel_Activate);
    return panel;
}

}  // namespace corvel
