// The models' share of a tick: 21 molecules in the flask, 151 in the cylinder with the piston.
#include <benchmark/benchmark.h>

#include "gases/cylinder.h"
#include "gases/flask.h"

static void BM_FlaskStep(benchmark::State &state)
{
    gases::Flask flask(gases::SeededRandom(1));
    flask.Load(50, 100);
    flask.SetTemperature(100, 100);
    for (auto _ : state) {
        flask.Step();
        benchmark::DoNotOptimize(flask.molX.data());
    }
}
BENCHMARK(BM_FlaskStep);

static void BM_CylinderStep(benchmark::State &state)
{
    gases::Cylinder cylinder(12900, gases::SeededRandom(1));
    cylinder.Load(50, 100);
    cylinder.SetTemperature(100, 100);
    for (auto _ : state) {
        cylinder.Step();
        benchmark::DoNotOptimize(cylinder.xp);
    }
}
BENCHMARK(BM_CylinderStep);
