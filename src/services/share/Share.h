#pragma once

#include "core/bootstrap/VortanInitializer.h"
#include "services/share/Share_Template.h"

namespace corvel {

/// Recommends this game. Every share is announced on the bus, and counts for the quests that ask for one.
class Share : public Share_Template {
public:
    static void DoShareTEXT();
    /// Does nothing before the module has started.
    static void DoShareWithSCREENSHOT();

    // For buttons.
    static void ShareTEXT() { DoShareTEXT(); }
    static void ShareWithSCREENSHOT() { DoShareWithSCREENSHOT(); }
    /// Lets the sharing tutorial close first, if it is showing.
    static void ShareText_Tutorial();
};

class ShareInitializer : public VortanInitializer {
public:
    ShareInitializer()
        : VortanInitializer({.vortanName = "Share",
                             .scriptingSymbols = {"V_SHR"},
                             .dependencies = {"Linker", "Localization", "Basic Tools"}}) {}

    void Initialize(const VortanInitParameters& parameters) override;
};

}  // namespace corvel
