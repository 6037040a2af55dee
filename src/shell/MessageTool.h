// The maker's side of the server messages: writes a message file in the server's form and checks one.
#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace letrario {

class MessageTool {
public:
    // letrario-message write|check|none ...; answers the exit status.
    static int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};

}  // namespace letrario
