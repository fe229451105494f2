// Time of one Exec with the mode asked for, on IPE 300 spans of 6 m.
#include "ltbsolver/tests/BeamModel.h"

#include <benchmark/benchmark.h>

namespace {

using zel::vrillo::test::BeamModel;

void runExec(benchmark::State& state, BeamModel& beam) {
  for (auto _ : state) {
    const int16_t code = beam.run();
    if (code != zel::ExecReussi) state.SkipWithError("Exec failed");
    benchmark::DoNotOptimize(beam.VP);
  }
}

// Uniform load on the top flange, fork supports.
void execUniformLoad(benchmark::State& state) {
  BeamModel beam(static_cast<int16_t>(state.range(0)), 600.0f);
  beam.uniformLoadMoments(1.0);
  beam.addLineLoad(-1.0f, 0.0f, -1.0f, 600.0f, zel::vrillo::test::kHeight / 2);
  runExec(state, beam);
}
BENCHMARK(execUniformLoad)->Arg(60)->Arg(300)->Unit(benchmark::kMicrosecond);

// Uniform moment with lateral and torsional restraints every 20 cm: thirty
// segments buckling at nearly the same load crowd the top of the spectrum.
void execCloseRestraints(benchmark::State& state) {
  BeamModel beam(300, 600.0f);
  for (int node = 1; node <= 301; node += 10) beam.fork(node);
  runExec(state, beam);
}
BENCHMARK(execCloseRestraints)->Unit(benchmark::kMicrosecond);

// The top flange held laterally at every node and compressed: the beam
// hardly buckles (VP about 5.5e5) and the largest eigenvalue sits in the
// crowd near 0.
void execHeldCompressionFlange(benchmark::State& state) {
  BeamModel beam(300, 600.0f, 1e5f);
  for (std::size_t node = 1; node <= 301; ++node) {
    beam.RV[node] = -1.0;
    beam.RTX[node] = 2e4;
    beam.ZR[node] = zel::vrillo::test::kHeight / 2;
  }
  beam.fork(1);
  beam.fork(301);
  runExec(state, beam);
}
BENCHMARK(execHeldCompressionFlange)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
