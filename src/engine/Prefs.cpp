/*
 * Passes each settings call on to one SettingsStore, chosen anew per call, so use() takes effect
 * from the next read or write.
 */
#include "engine/Prefs.h"

#include <memory>

#include "engine/SettingsStore.h"

namespace letrario {
namespace {
// Not owned: the store must outlive its use here, or be replaced through use(); nullptr brings
// back the in-memory store.
SettingsStore* current = nullptr;

// Created on first need; values written to it are not carried over to a store installed later.
SettingsStore& fallback() {
    static std::unique_ptr<SettingsStore> memory = SettingsStore::inMemory();
    return *memory;
}
}  // namespace

void Prefs::use(SettingsStore* store) { current = store; }
SettingsStore& Prefs::store() { return current ? *current : fallback(); }

int Prefs::getInt(const std::string& key, int defaultValue) { return store().getInt(key, defaultValue); }
double Prefs::getFloat(const std::string& key, double defaultValue) { return store().getFloat(key, defaultValue); }
std::string Prefs::getString(const std::string& key, const std::string& defaultValue) {
    return store().getString(key, defaultValue);
}
bool Prefs::hasKey(const std::string& key) { return store().hasKey(key); }
void Prefs::setInt(const std::string& key, int value) { store().setInt(key, value); }
void Prefs::setFloat(const std::string& key, double value) { store().setFloat(key, value); }
void Prefs::setString(const std::string& key, const std::string& value) { store().setString(key, value); }
void Prefs::deleteKey(const std::string& key) { store().deleteKey(key); }

}  // namespace letrario
