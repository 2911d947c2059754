/*
 * Shared pieces for the testers' screens: a tab button, a boxed number input, and a helper node
 * that switches a tool on at the end of its first frame.
 */
#include "debug/TesterPieces.h"

#include <utility>

#include "engine/widgets/TextInput.h"

namespace corvel {
namespace {

// Sits on a node of its own, so its first frame comes even while the tool is inactive.
class Revealer : public Component {
public:
    explicit Revealer(Node& tool) : tool(tool) {}

protected:
    void OnFirstFrame() override {
        After(EndOfFrame(), [this] { tool->SetActive(true); });
    }

private:
    Ref<Node> tool;
};

}  // namespace

TButton& AddTesterTab(Node& content, std::string name, std::string_view icon, int slot) {
    // Tabs stand one touch size apart, 20 to the left of their slot: slot 0 is at -20 and slot 1
    // at touchSize - 20.
    const kit::Place place = kit::Top({112, 48}, {static_cast<float>(slot) * kit::touchSize - 20, 2});
    const kit::SlabButton tab = kit::AddSlabButton(content, std::move(name), kit::orange, place);
    kit::AddPicture(tab.slab.Face(), icon, kit::Center({38, 38}));
    return tab.button;
}

TextInput& AddNumberField(Node& parent, const kit::Place& place) {
    Shape& box = kit::AddPanel(parent, kit::white, 28, place);
    box.catchesHits = true;
    box.hitMargin = {0, 16};
    Node& node = box.GetNode();
    node.SetName("Value");
    auto& field = node.Add<TextInput>();
    // The longest run of digits, 9999999, still fits a 32-bit int.
    field.maxLength = 7;
    field.label = kit::AddLabel(node, "", 52, kit::ink, kit::Fill(10));
    field.label->SetWraps(false);
    field.label->SetRichText(false);
    return field;
}

void ShowAfterStart(Node& scene, Node& tool) {
    scene.AddChild("Revealer").Add<Revealer>(tool);
}

}  // namespace corvel
