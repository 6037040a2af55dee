// Entry point of the content author's tool; the commands live in ContentTool.
#include <iostream>

#include "content/ContentTool.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return letrario::ContentTool::run(args, std::cout, std::cerr);
}
