/*
 * Reads commands from stdin, one to a line, runs each on a single Driver and prints its answer as
 * JSON.
 */
#include <cstdlib>
#include <iostream>
#include <string>

#include "app/Flags.h"
#include "platform/Strings.h"
#include "tools/drive/Driver.h"

namespace corvel::drive {
namespace {

void Serve(const Flags& flags) {
    Driver driver(flags);
    for (std::string line; std::getline(std::cin, line);) {
        const std::string command = Trim(line);
        if (command.empty()) continue;
        // Flushed after each answer, so that a program at the other end of a pipe can read it
        // before it sends the next command.
        std::cout << driver.Execute(command).Dump() << '\n' << std::flush;
        // Checked after Execute, so "quit" is answered too.
        if (command == "quit") return;
    }
    // Like a game that is killed: no destructor gets a chance to save.
    if (!driver.Game().HasQuit()) std::_Exit(EXIT_SUCCESS);
}

}  // namespace
}  // namespace corvel::drive

int main(int argc, char** argv) {
    return corvel::RunProgram(argc, argv, "corvel-drive",
                              "Runs the game without a window, by commands from stdin (see docs/testing.md).",
                              corvel::drive::Serve);
}
