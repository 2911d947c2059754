/*
 * Lists which fields of a module record and its build codes are stored, and under which keys.
 * `initializer` is absent because it exists only once the module has registered.
 */
#include "core/bootstrap/VortanLinker.h"

#include "engine/json/Members.h"

namespace corvel {

void VortanScriptingSymbol::Describe(Members& m) {
    m("_symbol", symbol);
    m("_startEnabled", startEnabled);
}

void VortanLinker::Describe(Members& m) {
    m("needsInitialization", needsInitialization);
    m("required", required);
    m("vortanName", vortanName);
    m("active", active);
    m("updatedAt", updatedAt);
    m("outdated", outdated);
    m("_hasWarnings", hasWarnings);
    m("_scriptingSymbols", scriptingSymbols);
    m("_dependencies", dependencies);
}

}  // namespace corvel
