// The saved text of a Rosco wheel ("S;A;N;..."): any text reads as tiles, the count of right
// letters agrees with the tiles, and the tiles written back read the same again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "content/GameControlPrefs.h"
#include "engine/Prefs.h"

using namespace letrario;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::silenceLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string saved(reinterpret_cast<const char*>(data), size);
    const auto states = GameControlPrefs::savedStates(saved);
    int right = 0;
    for (const auto& s : states) {
        fuzz::require(!(s.correct && s.active), "a tile is right or current, not both");
        right += s.correct ? 1 : 0;
    }
    fuzz::require(GameControlPrefs::getParaulesCorrectes(saved) == right, "the count matches the tiles");

    const std::string written = GameControlPrefs::buildSavedText(states, static_cast<int>(states.size()));
    const auto again = GameControlPrefs::savedStates(written);
    fuzz::require(again.size() == states.size(), "written tiles read back as many");
    for (std::size_t i = 0; i < states.size(); ++i) {
        fuzz::require(again[i].correct == states[i].correct && again[i].active == states[i].active,
                      "written tiles read back the same");
    }

    // Through the store, as the wheel list reads it (stars and counts of theme 1, rosco 1).
    Prefs::setString(GameControlPrefs::getRoscoKey(1, 1), saved);
    fuzz::require(GameControlPrefs::getParaulesCorrectes(1, 1) == right, "the stored count matches");
    const bool star = GameControlPrefs::esRoscoEstrella(1, 1);
    fuzz::require(!star || right >= GameControlPrefs::getNumLletresRosco(), "a star needs every letter right");
    return 0;
}
