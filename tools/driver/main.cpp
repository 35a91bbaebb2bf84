/*
 * Reads commands line by line from standard input and runs them on one driver until the input ends
 * or the app quits.
 */
#include <iostream>

#include "driver/commands.h"

int main(int argc, char** argv) try {
    const auto parsed = qh::parseOptions(qh::Program::Driver, argc, argv, qh::kCommandsHelp);
    if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;

    qh::Driver driver(std::get<qh::AppOptions>(parsed));
    for (std::string line; !driver.hasQuit() && std::getline(std::cin, line);) {
        // Flushes each answer, so a program at the other end of a pipe can wait for it.
        std::cout << qh::runCommand(driver, line) << std::endl;
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << "quillharbor-drive: " << error.what() << '\n';
    return 1;
}
