// The settings store the game's static helpers read and write (GamePrefs, Idioma, CoinsHelper...).
#pragma once
#include <string>

namespace letrario {

class SettingsStore;

// The engine context installs the running game's store here at start-up; until
// then (and in tools) an in-memory store stands in, so a read never fails.
class Prefs {
public:
    static void use(SettingsStore* store);
    static SettingsStore& store();

    static int getInt(const std::string& key, int defaultValue = 0);
    static double getFloat(const std::string& key, double defaultValue = 0.0);
    static std::string getString(const std::string& key, const std::string& defaultValue = "");
    static bool hasKey(const std::string& key);
    static void setInt(const std::string& key, int value);
    static void setFloat(const std::string& key, double value);
    static void setString(const std::string& key, const std::string& value);
    static void deleteKey(const std::string& key);
};

}  // namespace letrario
