// The praise phrase of a results screen: very good, middling or bad, picked at random.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace letrario {

class Frases {
public:
    static constexpr int tip_muyBien = 7;
    static constexpr int tip_regular = 4;
    static constexpr int tip_mal = 5;

    enum class Kind { MuyBien, Regular, Mal };
    // Very good from objectiu × 1.5 up; bad below objectiu when allowed; middling otherwise.
    static Kind kindFor(int nEncerts, int objectiu, bool isMalPossible);
    static std::string getString(int nEncerts, int objectiu, bool isMalPossible);
    static void seed(std::uint32_t value);

    static inline std::vector<std::string> fraseMuyBien;
    static inline std::vector<std::string> fraseRegular;
    static inline std::vector<std::string> fraseMal;
    static inline std::string idiomaGuardat;

private:
    static void load();
};

}  // namespace letrario
