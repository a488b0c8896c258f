#include "sizing_form/TemperatureLimits.h"

#include <span>

#include "common/NumberText.h"
#include "common/Precision.h"
#include "common/Zaokraglij.h"

namespace duvo {

float TempMaxWody = 0.0f;

namespace {

// A coefficient is kept as its mantissa; the small ones get their power of
// ten at run time.
struct Coefficient {
    double mantissa;
    int power10 = 0;
};

// Highest power first: a curve fitted piecewise to the steam tables.
constexpr Coefficient kBelow10[] = {{-0.000019264589}, {0.00088440183}, {-0.0172641},
                                    {0.1878357},       {-1.2576101},    {5.4254487},
                                    {-15.5894075},     {33.3711777},    {-15.3161164}};
constexpr Coefficient kTo300[] = {{-1.3211078, -16}, {1.8185869, -13}, {-1.0515699, -10},
                                  {3.3227803, -8},   {-6.2621163, -6}, {7.2442626, -4},
                                  {-0.0518896},      {2.5103085},      {25.3436212}};
constexpr Coefficient kTo1500[] = {{5.0392611, -26}, {-4.7234941, -22}, {1.9083471, -18}, {-4.3605418, -15},
                                   {6.2216535, -12}, {-5.7855021, -9},  {3.5690189, -6},  {-0.0014835},
                                   {0.4674813},      {64.9564092}};

constexpr double kAboveCurve = 200.0;

double polynomial(std::span<const Coefficient> coefficients, double p) {
    X sum = 0;
    int power = static_cast<int>(coefficients.size()) - 1;
    for (const Coefficient& c : coefficients) {
        X term = c.power10 == 0 ? (X)c.mantissa : (X)c.mantissa * (X)pow10(c.power10);
        for (int i = 0; i < power; ++i) {
            term *= (X)p;
        }
        sum += term;
        --power;
    }
    return st64(sum);
}

double rounded(double y) {
    double t = Zaokraglij(y, 1);
    return t < 0 ? 0.0 : t;
}

float temperature(const std::string& text, float ifEmpty, int& notNumbers) {
    if (text.empty()) {
        return ifEmpty;
    }
    try {
        return st32(StrToFloat(text));
    } catch (const std::exception&) {
        ++notNumbers;
        return 0.0f;
    }
}

}  // namespace

std::optional<double> TempWrzenia(double p) {
    if (p <= 0) {
        return std::nullopt;
    }
    if (p <= 10) {
        return rounded(polynomial(kBelow10, p));
    }
    if (p <= 300) {
        return rounded(polynomial(kTo300, p));
    }
    if (p <= 1500) {
        return rounded(polynomial(kTo1500, p));
    }
    return kAboveCurve;
}

std::optional<double> upperTemperatureLimit(const std::string& p1, bool bar) {
    double p = st64(StrToFloat(p1));
    if (bar) {
        p = st64((X)p * (X)100.0f);
    }
    return TempWrzenia(p);
}

std::string lowerLimitText(bool kelvin) {
    return kelvin ? "+278" : "+5";
}

std::string upperLimitText(double celsius, bool kelvin) {
    return FloatToStr(kelvin ? (X)celsius + 273 : (X)celsius);
}

TemperatureVerdict checkWaterTemperatures(const std::string& minText, const std::string& maxText,
                                          const std::array<std::string, 3>& temperatures) {
    float min = st32(StrToFloat(minText));
    float max = st32(StrToFloat(maxText));
    TemperatureVerdict verdict;
    for (const std::string& text : temperatures) {
        float t = temperature(text, min, verdict.notNumbers);
        if (flt(t, min) || fgt(t, max)) {
            verdict.outside = true;
        }
    }
    return verdict;
}

TemperatureVerdict checkOtherLiquidsTemperatures(const std::string& maxText,
                                                 const std::array<std::string, 3>& temperatures) {
    float max = st32(StrToFloat(maxText));
    TemperatureVerdict verdict;
    for (const std::string& text : temperatures) {
        if (fgt(temperature(text, max, verdict.notNumbers), max)) {
            verdict.outside = true;
        }
    }
    return verdict;
}

}  // namespace duvo
