/*
 * Parses the command line for a windowed run, returns early with the parser's exit code, or runs
 * the app.
 */
#include "app/app.h"

int main(int argc, char** argv) try {
    const auto options = Quorlin::ParseCommandLine(argc, argv, Quorlin::Window::Mode::Windowed);
    if (const int* exitCode = std::get_if<int>(&options)) return *exitCode;
    Quorlin::App(std::get<Quorlin::Options>(options)).Run();
    return 0;
} catch (const std::exception& error) {
    Quorlin::Log::Error("{}", error.what());
    return 1;
}
