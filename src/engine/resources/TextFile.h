#pragma once

#include <memory>
#include <string>

namespace corvel {

/// A text asset. The resource named N is the file `texts/N.csv` or `texts/N.txt`.
struct TextFile {
    std::string text;

    static std::shared_ptr<TextFile> LoadResource(const std::string& name);
};

}  // namespace corvel
