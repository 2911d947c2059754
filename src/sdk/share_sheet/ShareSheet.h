#pragma once

#include <filesystem>
#include <string>

#include "engine/base/Seam.h"

namespace corvel::sdk {

struct SharedItem {
    std::string subject;
    std::string title;
    std::string text;
    /// A picture, or empty.
    std::filesystem::path file;
};

/// Draws the stand-in's card. Without one, nothing is seen.
class SharePresenter : public Seam<SharePresenter> {
public:
    virtual void Show(const SharedItem& /*item*/) {}
};

/// The system's share sheet. The stand-in is a card whose only destination is the clipboard.
class ShareSheet {
public:
    static void Open(const SharedItem& item);
    /// For the card, when the player chooses the clipboard.
    static void Copy(const std::string& text);
};

}  // namespace corvel::sdk
