/*
 * Startup modules that each load one dictionary asset and pass it to its class as the shared
 * instance. They share one template and differ only in dictionary class, module name and scripting
 * symbol.
 */
#pragma once

#include "core/bootstrap/VortanInitializer.h"
#include "core/image_dictionary/CorvelImageDictionary.h"
#include "core/image_dictionary/ImageDictionary.h"

namespace corvel {

/// Loads the shared instance of one dictionary class.
template <class Dictionary>
class DictionaryInitializer : public VortanInitializer {
public:
    using VortanInitializer::VortanInitializer;

    void Initialize(const VortanInitParameters& parameters) override {
        // An earlier lookup may already have made `instance()` load the asset from this same path;
        // the setter then replaces that instance.
        parameters.LoadThenReport<Dictionary>(Dictionary::PrefsPathFromResources, Dictionary::SetSingletonInstanceTo);
    }
};

class ImageDictionaryInitialize : public DictionaryInitializer<ImageDictionary> {
public:
    ImageDictionaryInitialize()
        : DictionaryInitializer({.vortanName = "ImageDictionary", .scriptingSymbols = {"V_IDC"}}) {}
};

class CorvelImageDictionaryInitialize : public DictionaryInitializer<CorvelImageDictionary> {
public:
    CorvelImageDictionaryInitialize()
        : DictionaryInitializer({.vortanName = "Corvel Image Dictionary", .scriptingSymbols = {"V_CIDC"}}) {}
};

}  // namespace corvel
