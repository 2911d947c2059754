/*
 * Describes the version's settings asset and writes the version into the label on the component's
 * node.
 */
#include "core/basic_tools/VersionCode.h"

#include "engine/json/Members.h"
#include "engine/scene/Node.h"
#include "engine/text/Text.h"

namespace corvel {

void VersionCodeSettings::Describe(Members& m) {
    m("Version", Version);
}

void VersionCode::UpdateText() {
    Text* label = GetNode().Get<Text>();
    // A node without a Text is left alone.
    if (label && settings) label->SetText(Version_Prefix + versionCode() + Version_Sufix);
}

}  // namespace corvel
