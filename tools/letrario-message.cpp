// Entry point of the maker's message tool; the commands live in MessageTool.
#include <iostream>

#include "shell/MessageTool.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return letrario::MessageTool::run(args, std::cout, std::cerr);
}
