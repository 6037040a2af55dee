// The flag button: shows the flag of the current language and opens the language dialog.
#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"

namespace letrario {

class FlagChoosser : public Component {
public:
    std::vector<std::string> banderas;  // flag pictures in flag-index order
    // Index of a code's flag among the pictures (0 for a code without one).
    static int flagIndex(const std::string& code);
    void declare(Fields& f) override;

protected:
    void start() override;
    void update() override;

private:
    void refresh();
    std::string idioma_;
};

}  // namespace letrario
