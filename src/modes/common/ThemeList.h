// A mode's list of levels: one button per level, from a template, each with its best score, and their total.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "modes/common/ThemeButton.h"

namespace letrario {

class GameObject;
class Text;

// Each mode derives its own, which builds the list when it starts.
class ThemeList : public Component {
public:
    Text* totalText = nullptr;
    GameObject* canvasContent = nullptr;  // the scroll view's content, parent of the buttons
    std::string buttonTemaPref;

    const std::vector<ThemeButton*>& buttons() const { return buttons_; }
    // The buttons as the mode's own kind.
    template <class B>
    std::vector<B*> buttonsAs() const {
        std::vector<B*> out;
        for (ThemeButton* b : buttons_) {
            if (auto* own = dynamic_cast<B*>(b)) out.push_back(own);
        }
        return out;
    }
    void declare(Fields& f) override;

protected:
    explicit ThemeList(std::string pref) : buttonTemaPref(std::move(pref)) {}
    // Levels 1..count, those `jugable` accepts, labelled by `etiqueta`, under the object names
    // prefix + level, with the best scores stored under the mode key. Returns the total.
    int build(int count, const std::string& modeKey, const std::string& prefix,
              const std::function<std::string(int)>& etiqueta, const std::function<bool(int)>& jugable = {});

private:
    std::vector<ThemeButton*> buttons_;
};

}  // namespace letrario
