#pragma once

// The driver's commands, in groups of one file each.

namespace corvel::drive {

class Driver;

/// pause, resume, resize, set, quit
void AddDeviceCommands(Driver& driver);
/// tap, drag, press, move, release, pinch, wheel, back, type
void AddHandCommands(Driver& driver);
/// look, pictures, listen, shot
void AddSightCommands(Driver& driver);
/// stats, calls, saves
void AddReportCommands(Driver& driver);
/// play, answer
void AddPlayCommands(Driver& driver);
/// wait, until
void AddWaitCommands(Driver& driver);

}  // namespace corvel::drive
