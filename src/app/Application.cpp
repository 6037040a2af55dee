#include "app/Application.h"

#include <ostream>

#include "BuildConfig.h"

namespace letrario {

int Application::main(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    for (const auto& a : args) {
        if (a == "--version") {
            out << build::kProductName << " " << build::kVersion << "\n";
            return 0;
        }
        if (a == "--help") {
            out << "usage: letrario [--version] [--help]\n";
            return 0;
        }
    }
    err << "letrario: the game window is not built yet\n";
    return 1;
}

}  // namespace letrario
