/*
 * Pairs the members of a key with their stored names, which differ from the C++ ones.
 */
#include "game/session/KeyData.h"

#include "engine/json/Members.h"

namespace corvel {

void KeyData::Describe(Members& m) {
    m("_Char", letter);
    m("_Selected", Selected);
    m("_Selected_Position", Selected_Position);
    m("_KeyBoard_Position", KeyBoard_Position);
    m("_IsFree", isFree);
    m("_ImageKey", ImageKey);
}

}  // namespace corvel
