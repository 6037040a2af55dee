/*
 * Picks a random phrase from one of three lists, chosen by comparing the hits with the target. The
 * lists are cached for one language and rebuilt when the stored code differs from the one they
 * were loaded for.
 */
#include "localisation/Frases.h"

#include <random>

#include "localisation/Idioma.h"

namespace letrario {
namespace {
std::mt19937& rng() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

// Tags are numbered from 1: "mal" with 5 reads mal1 to mal5. A tag without a translation yields
// itself, so the result has count entries either way.
std::vector<std::string> list(const std::string& prefix, int count) {
    std::vector<std::string> out;
    for (int i = 1; i <= count; ++i) out.push_back(Idioma::getText(prefix + std::to_string(i)));
    return out;
}
}  // namespace

void Frases::seed(std::uint32_t value) { rng().seed(value); }

void Frases::load() {
    idiomaGuardat = Idioma::getIdioma();
    fraseMuyBien = list("muyBien", tip_muyBien);
    fraseRegular = list("regular", tip_regular);
    fraseMal = list("mal", tip_mal);
}

Frases::Kind Frases::kindFor(int nEncerts, int objectiu, bool isMalPossible) {
    // The double keeps the half: for objectiu 5 the limit is 7.5, so 8 hits are MuyBien and 7 are
    // not.
    if (static_cast<double>(objectiu) * 1.5 <= static_cast<double>(nEncerts)) return Kind::MuyBien;
    if (nEncerts < objectiu && isMalPossible) return Kind::Mal;
    return Kind::Regular;
}

std::string Frases::getString(int nEncerts, int objectiu, bool isMalPossible) {
    if (Idioma::getIdioma() != idiomaGuardat) load();
    const auto& chosen = kindFor(nEncerts, objectiu, isMalPossible) == Kind::MuyBien ? fraseMuyBien
                         : kindFor(nEncerts, objectiu, isMalPossible) == Kind::Mal   ? fraseMal
                                                                                     : fraseRegular;
    // Both bounds are inclusive, hence the minus one.
    std::uniform_int_distribution<size_t> pick(0, chosen.size() - 1);
    return chosen[pick(rng())];
}

}  // namespace letrario
