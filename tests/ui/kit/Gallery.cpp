/*
 * Lays out four sample screens, each under the parent it is given. A builder first calls AddScreen
 * for the canvas, background, gear button and coin counter, then fills the content with its own
 * pieces or puts a sheet in front. Many places carry a second version, given through Wide, for
 * windows that are wider than high. The texts mix Latin and Cyrillic letters and several
 * languages, so the screens also try out glyphs and label widths.
 */
#include "tests/ui/kit/Gallery.h"

#include <array>

#include "ui/kit/Kit.h"

namespace corvel::gallery {

using namespace kit;

namespace {

const Vec2 roundButton{124, 124};

// The picture goes into the back part and the controls into the content, which is where callers
// add their own pieces.
ScreenCanvas AddScreen(Node& parent, std::string name, std::string_view mood) {
    const ScreenCanvas screen = AddCanvas(parent, std::move(name));
    AddBackground(screen.back, mood);
    AddIconButton(screen.content, "Settings", "icon/gear", cream, TopLeft(roundButton, {margin, 46}));
    AddCounter(screen.content, "Coins").label.SetText("240");
    return screen;
}

void AddTiles(Node& row, const std::vector<std::string>& letters, float side) {
    // Colours go by position, and an empty slot uses up its turn: in a row of five with the fourth
    // empty, the last has index 4, and 4 modulo 4 gives blue again.
    constexpr std::array tones{blue, orange, green, pink};
    for (size_t index = 0; index < letters.size(); ++index) {
        if (letters[index].empty()) {
            // An empty string makes a dark slot of the same size as a tile. Its corner grows with
            // the side, so slots of 132 and 148 have the same shape.
            AddPanel(row, ink.WithAlpha(0.25F), side * corners::tile, Center({side, side}));
        } else {
            AddLetterTile(row, letters[index], tones[index % tones.size()], Center({side, side}));
        }
    }
}

}  // namespace

void BuildMenu(Node& parent) {
    Node& content = AddScreen(parent, "Menu", moods[0]).content;
    // The cards and the logo hang from this node and move with it: above the Play button in a tall
    // window, left of the middle in a wide one, where Play and the tiles go to the right.
    Node& title = AddNode(content, "Title", Center({960, 620}, {0, 320}).Wide(Center({860, 600}, {-480, 20})));
    AddPictureCard(title, "emoji/honeybee", CardTint(2), Top({330, 330}, {-150, 10})).node.SetRotation(8);
    AddPictureCard(title, "emoji/sunflower", CardTint(3), Top({330, 330}, {150, 30})).node.SetRotation(-7);
    AddLogo(title, Bottom({full, 160}));
    AddButton(content, "Play", "Play", green, Center({620, 190}, {0, -290}).Wide(Center({620, 190}, {480, 60})));

    Node& tiles = AddRow(content, 24, Bottom({900, 220}, {0, 210}).Wide(Center({900, 220}, {480, -250})));
    // Four tiles of 200 with three gaps of 24 take 872 of the row's 900, so a wider tile or a
    // fifth one would not fit.
    const Place tile = Center({200, 220});
    AddTileButton(tiles, "Map", "emoji/world-map", "Map", tile);
    AddBadge(AddTileButton(tiles, "Gift", "emoji/wrapped-gift", "Geschenk", tile).body, "!");
    AddBadge(AddTileButton(tiles, "Quests", "emoji/scroll", "Задания", tile).body, "12");
    AddTileButton(tiles, "Shop", "emoji/shopping-bags", "Boutique", tile);
    AddSentence(content, "v 1.0", Bottom({300, 50}, {0, margin}), 32, ink);
}

// In a wide window the cards and tools take the left half, the answer and the keyboard the right
// half.
void BuildLevel(Node& parent) {
    Node& content = AddScreen(parent, "Level", moods[2]).content;
    AddPill(content, "Уровень 12", ink.WithAlpha(0.85F), Top({340, 104}, {-40, 56}));
    // The 190 kept free clear the top row, where the gear button ends at 46 + 124 = 170; the other
    // end leaves room for a banner.
    Node& board = AddNode(content, "Board", Inset(0, 0, 190, bannerHeight));

    Node& cards = AddRow(board, 30, Center({1000, 480}, {0, 470}).Wide(Center({900, 430}, {-470, 130})));
    // Two cards and the gap need 2 * 480 + 30 = 990 of 1000, or 2 * 420 + 30 = 870 of 900 when
    // wide.
    const Place card = Center({480, 480}).Wide(Center({420, 420}));
    AddPictureCard(cards, "emoji/fire", CardTint(0), card);
    AddPictureCard(cards, "emoji/rocket", CardTint(1), card);

    Node& answer = AddRow(board, 16, Center({1000, 140}, {0, 50}).Wide(Center({900, 140}, {470, 280})));
    AddTiles(answer, {"Ж", "Ü", "W", "", "", ""}, 132);
    const Place keyboard = Center({1000, 420}, {0, -290}).Wide(Center({900, 420}, {470, -90}));
    Node& keys = AddColumn(AddPanel(board, cream.face.WithAlpha(0.9F), 64, keyboard).GetNode(), 36);
    // Five keys of 148 and four gaps of 24 make 836, just within 850.
    AddTiles(AddRow(keys, 24, Center({850, 148})), {"E", "Й", "S", "ß", "Ñ"}, 148);
    AddTiles(AddRow(keys, 24, Center({850, 148})), {"Щ", "T", "Ø", "", "Q"}, 148);

    Node& tools = AddRow(board, 220, Bottom({1000, 160}, {0, 70}).Wide(Center({900, 160}, {-470, -240})));
    AddIconButton(tools, "Quests", "icon/scroll", cream, Center(roundButton));
    AddPriceTag(AddIconButton(tools, "Hint", "emoji/light-bulb", cream, Center({160, 160})).body, "25");
    AddIconButton(tools, "Levels", "icon/list-numbers-bold", cream, Center(roundButton));
}

void BuildShop(Node& parent) {
    // Only scenery for the sheet, so the returned canvas is not needed.
    AddScreen(parent, "Behind", moods[1]);
    const Sheet sheet = AddSheet(parent, "Shop", "Магазин");
    // The sentence belongs to an empty list and gives way as soon as rows are added.
    Node& rows = AddScrollList(sheet.body, "Nothing is for sale today.").content;
    const ListRow coins = AddListRow(rows, "Coins", "emoji/coin", "250", "coins");
    AddButton(coins.end, "Buy", "0.99€", green, Fill());
    const ListRow bag = AddListRow(rows, "Bag", "emoji/money-bag", "800", "Münzen und Tipps");
    AddBadge(AddButton(bag.end, "Buy", "2.49€", green, Fill()).body, "-50%");
    const ListRow sound = AddListRow(rows, "Sound", "icon/speaker-high", "Sound", std::nullopt, 150);
    AddSwitchButton(sound.end, "SoundSwitch", Right({176, 96}));
    const ListRow bell = AddListRow(rows, "Bell", "icon/bell", "Benachrichtigungen", std::nullopt, 150);
    AddToggle(bell.end, "BellSwitch", Right({176, 96}));
    const ListRow crown = AddListRow(rows, "Crown", "emoji/crown", "5000", "монет");
    const TextButton soldOut = AddButton(crown.end, "SoldOut", "9.99€", green, Fill());
    soldOut.GreyWhenOff();
    soldOut.button.SetInteractable(false);
}

void BuildPrize(Node& parent) {
    AddScreen(parent, "Behind", moods[3]);
    // The sheet is either tall or wide, and the halves are stacked or set side by side to suit.
    // Stacked they need 520 + 20 + 500 = 1040 of 1240 in height, side by side 560 + 20 + 720 =
    // 1300 of 1400 in width.
    const Sheet sheet = AddSheet(parent, "Prize", "Well done!", {{920, 1240}, Vec2(1400, 760)});
    Node& halves = AddColumnOrRow(sheet.body, 20);
    Node& prize = AddNode(halves, "Chest", Center({560, 520}));
    AddRays(prize, Center({680, 680}));
    AddPicture(prize, "art/chest/open", Center({420, 420}));

    Node& words = AddNode(halves, "Words", Center({720, 500}));
    AddSentence(words, "Two more levels, and the next chest is yours.", Top({full, 130}));
    const ProgressBar bar = AddProgressBar(words, Center({full - 60, 60}, {0, 30}));
    // The fill and the label are set separately and have to agree by hand: 3 / 5 = 0.6.
    bar.fill.SetFillAmount(0.6F);
    bar.label.SetText("3 / 5");
    AddPictureButton(words, "Double", "icon/video", "Verdoppeln", orange, Bottom({560, 150}, {0, 20}));
    AddConfetti(sheet.content).playsOnEnable = true;
}

}  // namespace corvel::gallery
