// Time of one Exec on a uniformly loaded IPE 300 span with the load on the
// top flange and the mode asked for, at the largest mesh and a middle one.
#include "ltbsolver/tests/BeamModel.h"

#include <benchmark/benchmark.h>

namespace {

void execUniformLoad(benchmark::State& state) {
  const auto elements = static_cast<int16_t>(state.range(0));
  // 2 cm elements at NB = 300 (the shortest span the mesh allows at 6 m).
  zel::vrillo::test::BeamModel beam(elements, 600.0f);
  beam.uniformLoadMoments(1.0);
  beam.addLineLoad(-1.0f, 0.0f, -1.0f, 600.0f, zel::vrillo::test::kHeight / 2);
  for (auto _ : state) {
    const int16_t code = beam.run();
    if (code != zel::ExecReussi) state.SkipWithError("Exec failed");
    benchmark::DoNotOptimize(beam.VP);
  }
}
BENCHMARK(execUniformLoad)->Arg(60)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
