#pragma once

#include "ui/kit/Buttons.h"

namespace corvel {

class MenuController;

/// The parts of the menu to which features add their own marks. All but `gift` and `adTester` are wired already.
struct MenuView {
    MenuController& controller;
    /// The safe area.
    Node& content;
    kit::PictureButton gift;
    kit::PictureButton quests;
    kit::PictureButton shop;
    /// The controller hides it in the first frame.
    kit::IconButton adTester;
};

MenuView BuildMenu(Node& scene);

}  // namespace corvel
