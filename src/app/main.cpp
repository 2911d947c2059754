/*
 * Passes the command line to RunProgram, with PlayInWindow to run the game.
 */
#include "app/Flags.h"
#include "app/WindowLoop.h"

int main(int argc, char** argv) {
    return corvel::RunProgram(argc, argv, "corvel", "Two pictures, one word.", corvel::PlayInWindow);
}
