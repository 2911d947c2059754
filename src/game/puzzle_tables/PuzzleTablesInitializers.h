/*
 * Declares two required startup modules: one loads the puzzle tables, the other makes the level
 * orders follow the remote configuration.
 */
#pragma once

#include "core/bootstrap/VortanInitializer.h"

namespace corvel {

class ScriptableBBDD_Initializer : public VortanInitializer {
public:
    ScriptableBBDD_Initializer();
    void Initialize(const VortanInitParameters& parameters) override;
};

class LevelReorderDicInitializer : public VortanInitializer {
public:
    LevelReorderDicInitializer();
    void Initialize(const VortanInitParameters& parameters) override;
};

}  // namespace corvel
