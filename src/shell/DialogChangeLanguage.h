// The language dialog: one button per language, the current one coloured.
#pragma once
#include <map>
#include <string>

#include "engine/Color.h"
#include "engine/Component.h"

namespace letrario {

class Button;

class DialogChangeLanguage : public Component {
public:
    struct Entry {
        const char* code;
        const char* path;
        const char* tag;
    };
    static const Entry kButtons[9];

    Color colorActualLanguage{1.0f, 0.761f, 0.2f, 1};
    void declare(Fields& f) override;
    void apply(const std::string& code);
    void colourButtons();

protected:
    void onEnable() override;
    void start() override;

private:
    std::map<Button*, int> listeners_;
};

}  // namespace letrario
