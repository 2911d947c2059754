/*
 * Prepares the text, popup and toast modules for tests that run popups in their own process. The
 * constructor sets up the language and the templates, and StartPopUps, which a test calls when it
 * is ready, provides the screens and starts the managers.
 */
#include "tests/support/PopUpTest.h"

#include "core/localization/Localization.h"
#include "engine/draw/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Text.h"
#include "ui/FlowPort.h"
#include "ui/popups/PopUpViews.h"
#include "ui/toasts/Toast.h"
#include "ui/toasts/ToastObject.h"

namespace corvel {

PopUpTest::PopUpTest() {
    Localization::Initialize(nullptr, LanguageId::English, false);
    ProvidePopUpTemplates();
    ProvideToastTemplates();
}

void PopUpTest::StartPopUps(AdvancedPopUpSettings::Templates screens) {
    Resources::Provide(AdvancedPopUpSettings::resourceName,
                       std::make_shared<AdvancedPopUpSettings>(std::move(screens)));
    Toast::Initialize();
    PopUp::Initialize(nullptr);
    RunFrames(4);
}

void PopUpTest::PressBack() {
    FlowPort::OnAndroidBackButtonPress.Raise(PopUp::IsAnyPopUpActive());
}

void PopUpTest::ExpectFitsBothWays(const std::string& shotName) {
    // The wide pass comes first, so the window is left at 540 by 960 afterwards.
    for (const bool wide : {true, false}) {
        Resize(wide ? 960 : 540, wide ? 540 : 960);
        RunFrames(2);
        const std::string name = shotName + (wide ? "-wide" : "-upright");
        for (const Text* text : Scenes::FindAll<Text>()) {
            EXPECT_FALSE(text->Overflows() || text->LacksGlyph()) << name << ": " << text->GetText();
            // A shown text that begins with '<' counts as markup that was not taken out.
            EXPECT_FALSE(text->ShownText().starts_with('<')) << name << ": " << text->GetText();
        }
        Shot(name);
    }
}

}  // namespace corvel
