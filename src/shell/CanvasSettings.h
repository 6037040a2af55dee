// The settings screen: one row per setting, each with a button that steps its value; the
// change is saved and applied at once. Below them, moving the profile to another machine.
#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace letrario {

class GameObject;
class Text;

class CanvasSettings : public Component {
public:
    GameObject* content = nullptr;
    std::string rowTemplate = "SettingsRow";
    std::string actionTemplate = "SettingsAction";
    std::string noteTemplate = "SettingsNote";

    // The rows in their order, by the tag of their label (for tests and keyboard play).
    GameObject* row(const std::string& labelTag) const;
    // Steps the setting of a row as a click on its button does.
    void step(const std::string& labelTag);
    // The value a row shows.
    std::string valueOf(const std::string& labelTag) const;
    // Rebuilds every label and value (after a change of text size or language).
    void refresh();
    // The profile file's place (in the data folder) and what the note under the buttons says.
    std::filesystem::path profileFile() const;
    std::string noteText() const;
    void exportProfile();
    void importProfile();

    void declare(Fields& f) override;

protected:
    void start() override;

private:
    struct Row {
        std::string tag;
        GameObject* object = nullptr;
        std::function<void()> step;
        std::function<std::string()> value;
    };
    void addRow(const std::string& tag, std::function<void()> step, std::function<std::string()> value);
    void addToggle(const std::string& tag, bool (*get)(), void (*set)(bool));
    void buildRows();
    void addAction(const std::string& tag, std::function<void()> action);
    void setNote(const std::string& text);
    void stepVoice();
    std::string voiceName() const;

    std::vector<Row> rows_;
    GameObject* note_ = nullptr;
    std::vector<std::string> voices_;  // asked of espeak-ng when the voice is first stepped
};

}  // namespace letrario
