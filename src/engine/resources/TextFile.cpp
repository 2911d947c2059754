/*
 * Finds a text by trying `.csv` before `.txt`, so the first wins when both exist, and an empty
 * file still counts as found.
 */
#include "engine/resources/TextFile.h"

#include "engine/resources/Resources.h"

namespace corvel {

std::shared_ptr<TextFile> TextFile::LoadResource(const std::string& name) {
    for (const char* extension : {".csv", ".txt"}) {
        if (auto text = Resources::ReadFile("texts/" + name + extension)) {
            return std::make_shared<TextFile>(std::move(*text));
        }
    }
    return nullptr;
}

}  // namespace corvel
