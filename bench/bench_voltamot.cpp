// Cost of judging a typed answer (decryption included, as the game does it) and of one decryption.
#include <benchmark/benchmark.h>

#include "content/StringUtil.h"
#include "content/Voltamot.h"
#include "engine/Logs.h"

namespace {

letrario::Voltamot question() {
    letrario::Voltamot v;
    v.lletra = 1;
    v.paraula = letrario::StringUtil::EncryptUsernamePassword("automóvil#coche#auto");
    v.desc = letrario::StringUtil::EncryptUsernamePassword("Vehículo de cuatro ruedas con motor.");
    return v;
}

void BM_EsCorrectJudgement(benchmark::State& state) {
    letrario::Logs::isDebug = false;
    letrario::Voltamot v = question();
    for (auto _ : state) benchmark::DoNotOptimize(v.esCorrect("autos"));
}
BENCHMARK(BM_EsCorrectJudgement);

void BM_DecryptOneText(benchmark::State& state) {
    letrario::Voltamot v = question();
    for (auto _ : state) benchmark::DoNotOptimize(v.getDescripcio());
}
BENCHMARK(BM_DecryptOneText);

}  // namespace

BENCHMARK_MAIN();
