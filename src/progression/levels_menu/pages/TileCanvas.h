#pragma once

#include "engine/scene/Component.h"

namespace corvel {

class Canvas;
class MapLine;
class TileButtonsPanel;
class TileButtonsPanel_EditorHelper;

/// One page of the map: a world canvas, with a second one for its background. What is not set is looked for on the
/// page whenever it is enabled.
class TileCanvas : public Component {
public:
    /// Where flying coins land.
    Ref<Node> MoneyPositionRT;
    Ref<Canvas> myMainCanvas;
    Ref<Canvas> myBackgroundImageCanvas;
    Ref<MapLine> myMapLine;
    Ref<TileButtonsPanel> myTileButtonsPanel;
    Ref<TileButtonsPanel_EditorHelper> myTileButtonsPanel_EditorHelper;

    bool HasThisTile(int tileIndex) const;
    /// Over the other pages, background and all.
    void UpFrontThisCanvas() const { Sort(52, 50); }
    void PutBackThisCanvas() const { Sort(6, 4); }
    void RedrawPath() const;

protected:
    void OnEnable() override;

private:
    void Sort(int mainOrder, int backgroundOrder) const;
};

}  // namespace corvel
