/*
 * Puts the calendar's pop-up on a canvas in the layer of the pop-ups.
 */
#include "rewards/daily_gift/CalendarGift.h"

#include "ui/kit/Canvases.h"

namespace corvel {

CalendarGiftPopUp& BuildCalendarGiftPopUp(Node& parent) {
    return kit::AddCanvas(parent, "CalendarGiftPopUp", kit::layer::popUps).root.Add<CalendarGiftPopUp>();
}

}  // namespace corvel
