#include "sizing/WaterProperties.h"

#include "common/MathFunctions.h"
#include "common/NumberText.h"
#include "common/Zaokraglij.h"
#include "sizing/FlowCoefficient.h"

namespace duvo {

namespace {

struct DensityRow {
    float upTo;  // the upper bound belongs to the row
    double a, b, c;
};

constexpr DensityRow kDensity[] = {
    {4.0f, 999.839103, 0.0639853, -0.0076797},     {15.0f, 999.8871689, 0.0493684, -0.0068116},
    {25.0f, 1000.2222415, 0.0037188, -0.0052336},  {37.0f, 1000.821694, -0.0436178, -0.004295},
    {45.0f, 1003.3308372, -0.1692699, -0.0027231}, {52.0f, 1003.5892227, -0.1715995, -0.0027957},
    {60.0f, 1002.4347059, -0.1266176, -0.0032353},
};
constexpr DensityRow kDensityAbove60 = {0.0f, 1005.336813, -0.2167675, -0.0025338};

struct ViscosityRow {
    float upTo;
    double c0, c1, c2, c3, c4;
};

constexpr ViscosityRow kViscosity[] = {
    {5.0f, 1.79125, -0.0541736, -0.00033566434, 9.1686092e-05, -8.3916084e-06},
    {10.0f, 1.7312886, -0.0426064, -3.5314685e-05, 8.8578089e-06, -4.6620047e-07},
    {20.0f, 0.6770074, 0.2491783, -0.0302492, 0.0013944, -2.3218427e-05},
    {50.0f, 1.6871565, -0.045501, 0.0006426229, -3.7746474e-06, 0.0},
};
constexpr ViscosityRow kViscosityAbove50 = {0.0f, 1.3224692, -0.0235474, 0.00019000107, -5.8637715e-07, 0.0};

template <typename Row, size_t N>
const Row& rowFor(float t, const Row (&rows)[N], const Row& above) {
    for (const Row& r : rows) {
        if (fle(t, r.upTo)) {
            return r;
        }
    }
    return above;
}

void vapourPressure(ZmienneObliczen& z, WaterPropertyTexts& out) {
    X t = z.t;
    z.pvWykladnik = st32(fdiv(fmul((X)7.484, t), fadd((X)237.0f, t)));
    z.pvPotega = st32(m_exp(st64(fmul(z.pvWykladnik, m_log(10.0)))));
    z.pvZ = st32(fmul((X)6.107, z.pvPotega));
    z.pvZ = st32(fmul(10.0L, z.pvZ));
    // z is the pressure in kPa times 100: rounding it whole gives pv to 0.01 kPa.
    z.pvZaokr = ZaokraglijSkalowane(z.pvZ, 2);
    out.pv = FloatToStr(z.pvZaokr);
    z.pv = st32(z.pvZaokr);
}

void density(ZmienneObliczen& z, WaterPropertyTexts& out) {
    X t = z.t;
    const DensityRow& r = rowFor(z.t, kDensity, kDensityAbove60);
    float rho0 = st32(fadd(fadd((X)r.a, fmul((X)r.b, t)), fmul(fmul((X)r.c, t), t)));
    // Rounded up, not half up, to 0.01 kg/m3.
    z.rho0Zaokr = ZaokraglijWGore(rho0, 2);
    out.rho = FloatToStr(z.rho0Zaokr);
    z.rho = st32(z.rho0Zaokr);

    float P = st32(fmul(0.01L, z.p1));  // bar
    if (!fgt(P, (X)1.0f)) {
        return;
    }
    X t2 = fmul(t, t);
    X t3 = fmul(t2, t);
    X t4 = fmul(t3, t);
    float K0 = st32(fsub(
        fadd(fsub(fadd((X)19652.21, fmul((X)148.4206, t)), fmul((X)2.327105, t2)), fmul((X)0.01360477, t3)),
        fmul((X)4.155288e-05, t4)));
    float A = st32(fsub(fadd(fadd((X)3.239908, fmul((X)0.00143713, t)), fmul((X)0.000116092, t2)),
                        fmul((X)5.77905e-07, t3)));
    float B = st32(fadd(fsub((X)8.50935e-05, fmul((X)6.12293e-06, t)), fmul((X)5.2787e-08, t2)));
    float K = st32(fadd(fadd(K0, fmul(A, P)), fmul(fmul(B, P), P)));
    float rho = st32(fdiv(z.rho0Zaokr, fsub((X)1.0f, fdiv(P, K))));
    z.zaokr = Zaokraglij(rho, 2);
    out.rho = FloatToStr(z.zaokr);
    z.rho = st32(z.zaokr);
}

void viscosity(ZmienneObliczen& z, WaterPropertyTexts& out) {
    X t = z.t;
    const ViscosityRow& r = rowFor(z.t, kViscosity, kViscosityAbove50);
    X t2 = fmul(t, t);
    X t3 = fmul(t2, t);
    X t4 = fmul(t3, t);
    X sum = fadd(fadd(fadd(fadd((X)r.c0, fmul((X)r.c1, t)), fmul((X)r.c2, t2)), fmul((X)r.c3, t3)),
                 fmul((X)r.c4, t4));
    float mu = st32(sum);  // mPa·s
    float v = st32(fdiv(mu, z.rho));
    v = st32(fmul(v, (X)1000.0f));  // 10^-6 m2/s
    z.zaokr = Zaokraglij(v, 4);
    out.nu = FloatToStr(z.zaokr);
    // The working viscosity is the rounded value shown.
    z.nu = st32(fmul(1e-6L, z.zaokr));
}

}  // namespace

void waterProperties(ZmienneObliczen& z, WaterPropertyTexts& out) {
    out.pc = "22120";
    z.pc = st32(StrToFloat(out.pc));
    // 273, not 273.15: the program's own conversion, matching its input.
    z.t = st32(fsub(z.T, (X)273.0f));
    if (fle(fadd((X)237.0f, z.t), 0.0L)) {
        throw FpFailure("Temperature below the range of the vapour pressure formula");
    }
    vapourPressure(z, out);
    computeFF(z);
    density(z, out);
    viscosity(z, out);
}

}  // namespace duvo
