#pragma once

#include <memory>

#include "debug/console/DebugEntries.h"
#include "ui/popups/AdvancedPopUp.h"

namespace corvel {

class Template_Animation_UIPanel;

/// The screen on which a tester works the `DebugOptions`.
class DebugConsole : public AdvancedPopUp {
public:
    static constexpr const char* alias = "DebugConsole";

    Ref<Template_Animation_UIPanel> animationPanel;
    /// The rows should show their values again.
    Signal<> OnRefresh;

    DebugOptions& Options() const { return *options; }
    void SetNumber(const DebugEntry::Number& number, std::int64_t value);
    void Run(const DebugEntry::Command& command);

    void InitializePopUp(const PopUpAdvanceConfig* config) override;
    void ClosePopUp() override;

protected:
    void OnCreate() override;

private:
    void OptionChanged(const std::string& name);

    std::shared_ptr<DebugOptions> options;
};

DebugConsole& BuildDebugConsole(Node& parent);

}  // namespace corvel
