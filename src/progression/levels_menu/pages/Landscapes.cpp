/*
 * Binds the landscape settings to their JSON names and fetches them as a shared, read-only
 * resource. The description goes down by level: the root names its pages, a page its scenery, a
 * prop its own fields. A string here must match the settings file's key.
 */
#include "progression/levels_menu/pages/Landscapes.h"

#include "engine/json/MathForms.h"
#include "engine/json/Members.h"
#include "engine/resources/Resources.h"

namespace corvel {

void Landscape::Prop::Describe(Members& m) {
    m("Sprite", Sprite);
    m("At", At);
    m("Size", Size);
}

void Landscape::Describe(Members& m) {
    m("Name", Name);
    m("SkyTop", SkyTop);
    m("SkyBottom", SkyBottom);
    m("Specks", Specks);
    m("Ground", Ground);
    m("Shore", Shore);
    m("Patch", Patch);
    m("Path", Path);
    m("Outline", Outline);
    m("Jagged", Jagged);
    m("Tiles", Tiles);
    m("QuestAfter", QuestAfter);
    m("QuestAt", QuestAt);
    m("Scenery", Scenery);
}

std::shared_ptr<const Landscapes> Landscapes::Load() {
    return Resources::Load<Landscapes>("Landscapes");
}

void Landscapes::Describe(Members& m) {
    m("Pages", Pages);
}

}  // namespace corvel
