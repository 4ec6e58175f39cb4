/*
 * Plays a script from standard input and answers on standard output; ends early with the command
 * line's own exit code, or with 1 after an exception.
 */
#include <iostream>

#include "play/player.h"

int main(int argc, char** argv) try {
    const auto options = Quorlin::ParseCommandLine(argc, argv, Quorlin::Window::Mode::OffScreen);
    if (const int* exitCode = std::get_if<int>(&options)) return *exitCode;
    Quorlin::Player(std::get<Quorlin::Options>(options)).RunScript(std::cin, std::cout);
    return 0;
} catch (const std::exception& error) {
    Quorlin::Log::Error("{}", error.what());
    return 1;
}
