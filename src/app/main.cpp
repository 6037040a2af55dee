// Entry point of the game: parses the command line and runs the application.
#include <iostream>
#include <string>
#include <vector>

#include "app/Application.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return letrario::Application::main(args, std::cout, std::cerr);
}
