// The time-Rosco switch (stored with the selection, see TemesPref) and the cloud-save text.
#pragma once
#include <string>
#include <vector>

namespace letrario {

class GamePref {
public:
    static void saveTimeRosco(bool isTimeRosco);
    static bool isTimeRosco();
    // The totals of Duelo, Escalera, Letra and CocoLoco, each closed by "#", as bytes.
    static std::vector<unsigned char> getProgress();
    // A text read back from the cloud copy is only logged; local progress is never touched by it.
    static void saveProgress(const std::vector<unsigned char>& progress);
};

}  // namespace letrario
