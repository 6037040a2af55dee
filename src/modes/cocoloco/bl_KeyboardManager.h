// The CocoLoco keyboard: the keys of the content language's layout, on screen and on the physical keyboard.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace letrario {

class GameObject;
class World;
class bl_Key;

// The rows of each content language come from the screen's design, one text of letters per
// row ("layouts": {"ES": ["qwertyuiop", "asdfghjklñ", "zxcvbnm"], ...}); an interface language
// laid out otherwise has its own rows under its code ("de": QWERTZ); the keys are made
// from a template when the screen loads. Letters typed on the physical keyboard press the
// same keys: "é" presses "e", as the answer judge folds it.
class bl_KeyboardManager : public Component {
public:
    std::vector<bl_Key*> cacheKeys;
    std::string keyTemplate = "CocoKey";
    std::string rowTemplate = "CocoKeyRow";
    GameObject* keyboardPanel = nullptr;
    std::map<std::string, std::vector<std::string>> layouts;

    // The one keyboard of the screen.
    static bl_KeyboardManager* Instance(World& world);

    // Presses every key whose character is `key`, as the player would.
    void pushKey(const std::string& key);
    void ResetKeys();
    void DesactiveAllKeys();
    // The key of a character in its key form (lower case, accents folded); null when none.
    bl_Key* getKey(const std::string& key) const;
    // The key form of a typed or stored character.
    static std::string keyForm(const std::string& c);
    // The rows of a content language ("ES", "FR", "EN"); English's when it has none of its own.
    const std::vector<std::string>& rowsFor(const std::string& content) const;

    void declare(Fields& f) override;

protected:
    void awake() override;
    void update() override;

private:
    void buildKeys();
};

}  // namespace letrario
