// The game program: command line, data folder, settings store and the main loop.
#pragma once
#include <iosfwd>
#include <string>
#include <vector>

namespace letrario {

class Application {
public:
    static int main(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};

}  // namespace letrario
