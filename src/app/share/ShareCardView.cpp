/*
 * Lays out the share card as a sheet and wires its close and copy buttons to the ShareCard on its
 * root. The component is given its text and animation panel here, since its own methods use both
 * without setting them.
 */
#include "app/share/ShareCard.h"
#include "game/game_flow/menu/MenuPanels.h"
#include "platform/Files.h"
#include "ui/kit/Kit.h"

namespace corvel {
namespace {

/// The shared picture, or else the game's own.
void AddPreview(Node& parent, const sdk::SharedItem& item, const kit::Place& place) {
    Node& frame = kit::AddPanel(parent, kit::CardTint(0), 44, place).GetNode();
    // Three cases end in the game's own picture: no file named, a file that can't be read, and
    // bytes that make no sprite.
    const std::optional<std::string> bytes = item.file.empty() ? std::nullopt : Files::TryRead(item.file);
    if (const SpritePtr picture = bytes ? Sprite::FromBytes(*bytes) : nullptr) {
        kit::AddPicture(frame, "", kit::Fill(24)).SetSprite(picture);
    } else {
        Node& room = kit::AddRoom(frame, {720, 480}, {720, 480});
        AddTitleCards(room, 320, kit::Center({700, 400}, {0, 10}));
        kit::AddPicture(room, "emoji/love-letter", kit::Center({190, 190}, {0, -140}));
    }
}

}  // namespace

ShareCard& BuildShareCard(Node& parent, const sdk::SharedItem& item) {
    const kit::Sheet sheet = kit::AddSheet(parent, "ShareCard", "<SETTINGS_SHARE>", {{920, 1240}, Vec2(1500, 780)},
                                           kit::layer::loading + 10);
    auto& card = sheet.root.Add<ShareCard>();
    card.text = item.text;
    card.animationPanel = kit::AddAnimationPanel(sheet);
    sheet.close.OnClick.Add(&card, &ShareCard::Close);

    AddPreview(sheet.body, item, kit::Top({kit::full, 480}).Wide(kit::Left({560, kit::full - 20}, {0, 10})));
    // Leaves a gap after the preview: that is 480 high and the words start at 500, or, in the wide
    // layout, 560 across and they start at 600.
    Node& words = kit::AddNode(sheet.body, "Words", kit::Inset(0, 0, 500, 16).Wide(kit::Inset(600, 0, 20, 20)));
    kit::AddLabel(words, item.subject, 68, kit::ink, kit::Top({kit::full, 100}));
    // The top inset of 100 clears the subject line, and the bottom inset of 180 leaves 30 above
    // the copy button, which is 150 high.
    kit::AddSentence(words, item.text, kit::Inset(10, 10, 100, 180), 44);
    kit::AddPictureButton(words, "Copy", "icon/copy", "<SHARE_COPY>", kit::green, kit::Bottom({620, 150}))
        .button.OnClick.Add(&card, &ShareCard::Copy);
    return card;
}

}  // namespace corvel
