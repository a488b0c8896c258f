// Every unit pair of the pressure, temperature, viscosity and flow tables, as
// the result field shows it. Expected texts worked out by hand.
#include <gtest/gtest.h>

#include <string>

#include "units/FlowUnits.h"
#include "units/PressureUnits.h"
#include "units/TemperatureUnits.h"
#include "units/ViscosityUnits.h"

namespace duvo {
namespace {

struct Pair {
    const char* value;
    int from;
    int to;
    const char* result;
};

void expectAll(ConverterResult result, std::initializer_list<Pair> pairs) {
    for (const Pair& p : pairs) {
        SCOPED_TRACE(std::string(p.value) + " from " + std::to_string(p.from) + " to " +
                     std::to_string(p.to));
        EXPECT_EQ(result(ConverterInput{p.value, p.from, p.to, ""}), p.result);
    }
}

enum { Pa, kPa, MPa, at, bar };

TEST(PressureTable, EveryPairOfUnitsWithAtAsOneBar) {
    expectAll(pressureResult,
              {
                  {"1", Pa, Pa, "1"},      {"1", Pa, kPa, "0,001"},   {"1", Pa, MPa, "1E-6"},
                  {"1", Pa, at, "1E-5"},   {"1", Pa, bar, "1E-5"},    {"1", kPa, Pa, "1000"},
                  {"1", kPa, kPa, "1"},    {"1", kPa, MPa, "0,001"},  {"1", kPa, at, "0,01"},
                  {"5", kPa, bar, "0,05"}, {"1", MPa, Pa, "1000000"}, {"1", MPa, kPa, "1000"},
                  {"1", MPa, MPa, "1"},    {"1", MPa, at, "10"},      {"1", MPa, bar, "10"},
                  {"1", at, Pa, "100000"}, {"1", at, kPa, "100"},     {"1", at, MPa, "0,1"},
                  {"1", at, at, "1"},      {"1", at, bar, "1"},       {"1", bar, Pa, "100000"},
                  {"1", bar, kPa, "100"},  {"1", bar, MPa, "0,1"},    {"1", bar, at, "1"},
                  {"1", bar, bar, "1"},
              });
}

TEST(PressureTable, ValuesAreReadAsTheConvertersReadThem) {
    expectAll(pressureResult, {
                                  {",", bar, bar, "0"},
                                  {"1,", bar, bar, "1"},
                                  {",5", kPa, Pa, "500"},
                                  {"007", Pa, Pa, "7"},
                                  {"2,50", Pa, Pa, "2,5"},
                                  {"", Pa, MPa, ""},
                                  {"-0", bar, Pa, "0"},
                              });
}

enum { C, K, F };

TEST(TemperatureTable, EveryPairInItsOrderOfOperations) {
    expectAll(temperatureResult, {
                                     {"25", C, C, "25"},
                                     {"0", C, K, "273,15"},
                                     {"20", C, K, "293,15"},
                                     {"100", C, F, "212"},
                                     {"-40", C, F, "-40"},
                                     {"37", C, F, "98,6"},
                                     {"0", K, C, "-273,15"},
                                     {"300", K, C, "26,85"},
                                     {"300", K, K, "300"},
                                     {"0", K, F, "-459,67"},
                                     {"273,15", K, F, "32"},
                                     {"212", F, C, "100"},
                                     {"32", F, C, "0"},
                                     {"0", F, K, "255,38"},
                                     {"32", F, K, "273,157777777778"},
                                     {"212", F, K, "373,157777777778"},
                                     {"70", F, F, "70"},
                                 });
}

enum { m2s, cm2s, mm2s };

TEST(ViscosityTable, EveryPairOfUnits) {
    expectAll(viscosityResult, {
                                   {"1", m2s, m2s, "1"},
                                   {"1", m2s, cm2s, "10000"},
                                   {"1", m2s, mm2s, "1000000"},
                                   {"1", cm2s, m2s, "0,0001"},
                                   {"1", cm2s, cm2s, "1"},
                                   {"2,5", cm2s, mm2s, "250"},
                                   {"1", mm2s, m2s, "1E-6"},
                                   {"1", mm2s, cm2s, "0,01"},
                                   {"1", mm2s, mm2s, "1"},
                               });
}

enum { m3h, m3min, m3s, lh, lmin, ls };

TEST(FlowTable, EveryPairOfVolumeUnits) {
    expectAll(flowResult, {
                              {"1", m3h, m3h, "1"},
                              {"1", m3h, m3min, "0,0166666666666667"},
                              {"1", m3h, m3s, "0,000277777777777778"},
                              {"1", m3h, lh, "1000"},
                              {"1", m3h, lmin, "16,6666666666667"},
                              {"1", m3h, ls, "0,277777777777778"},
                              {"1", m3min, m3h, "60"},
                              {"1", m3min, m3min, "1"},
                              {"1", m3min, m3s, "0,0166666666666667"},
                              {"1", m3min, lh, "60000"},
                              {"1", m3min, lmin, "1000"},
                              {"1", m3min, ls, "16,6666666666667"},
                              {"1", m3s, m3h, "3600"},
                              {"1", m3s, m3min, "60"},
                              {"1", m3s, m3s, "1"},
                              {"1", m3s, lh, "3600000"},
                              {"1", m3s, lmin, "60000"},
                              {"1", m3s, ls, "1000"},
                              {"1", lh, m3h, "0,001"},
                              {"1", lh, m3min, "1,66666666666667E-5"},
                              {"1", lh, m3s, "2,77777777777778E-7"},
                              {"1", lh, lh, "1"},
                              {"1", lh, lmin, "0,0166666666666667"},
                              {"1", lh, ls, "0,000277777777777778"},
                              {"1", lmin, m3h, "0,06"},
                              {"1", lmin, m3min, "0,001"},
                              {"1", lmin, m3s, "1,66666666666667E-5"},
                              {"1", lmin, lh, "60"},
                              {"1", lmin, lmin, "1"},
                              {"1", lmin, ls, "0,0166666666666667"},
                              {"1", ls, m3h, "3,6"},
                              {"1", ls, m3min, "0,06"},
                              {"1", ls, m3s, "0,001"},
                              {"1", ls, lh, "3600"},
                              {"1", ls, lmin, "60"},
                              {"1", ls, ls, "1"},
                          });
}

TEST(FlowTable, AHeatLoadGivesTheWaterFlowThatCarriesIt) {
    struct Load {
        const char* load;
        const char* drop;
        int to;
        const char* result;
    } loads[] = {
        // 4,19 kW across 1 K: 4190 W / (4190 J/(kg K) * 1 K) = 1 kg/s = 1 l/s.
        {"4,19", "1", m3h, "3,6"},
        {"4,19", "1", m3min, "0,06"},
        {"4,19", "1", m3s, "0,001"},
        {"4,19", "1", lh, "3600"},
        {"4,19", "1", lmin, "60"},
        {"4,19", "1", ls, "1"},
        {"4,19", "1,", ls, "1"},
        {"10", "20", m3h, "0,429594272076372"},
        {"10", "20", lmin, "7,1599045346062"},
        {"0", "5", m3h, "0"},
        {"-0", "5", m3h, "0"},
    };
    for (const Load& l : loads) {
        SCOPED_TRACE(std::string(l.load) + " kW, " + l.drop + " K");
        EXPECT_EQ(flowResult(ConverterInput{l.load, kHeatLoad, l.to, l.drop}), l.result);
    }
}

}  // namespace
}  // namespace duvo
