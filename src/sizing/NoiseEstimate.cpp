#include "sizing/NoiseEstimate.h"

#include "common/MathFunctions.h"
#include "common/NumberText.h"
#include "common/Zaokraglij.h"

namespace duvo {

namespace {

struct Band {
    int k;  // f / 500
    X f;
    X reciprocal;
    X aWeighting;
};

const Band kBands[] = {
    {1, (X)500.0f, 0.002L, (X)-3.2},      {2, (X)1000.0f, 0.001L, 0.0L},
    {4, (X)2000.0f, 0.0005L, (X)1.2},     {8, (X)4000.0f, 0.00025L, (X)1.0f},
    {16, (X)8000.0f, 0.000125L, (X)-1.1},
};

const X kTen = (X)10.0f;

X tenLog(X v) {
    return fmul(kTen, m_log10(st64(v)));
}

// ΔLc = log10(0.5 / (1 − xF)) · (1 − xF)^0.8 · 0.5^0.0625 / xF^0.5 · 180
float cavitationTerm(float xF) {
    X rest = fsub((X)1.0f, xF);
    X v = fmul(fdiv(m_pow(0.5, 0.0625), m_pow(xF, 0.5)), (X)180.0f);
    v = fmul(v, m_pow(st64(rest), 0.8));
    v = fmul(v, m_log10(st64(fdiv((X)0.5f, rest))));
    return st32(v);
}

}  // namespace

bool noiseDue(bool wallThicknessTicked, bool diametersKnown) {
    return wallThicknessTicked && diametersKnown;
}

std::string noiseLevel(ZmienneObliczen& z, const std::string& wallThicknessText,
                       const std::string& densityText) {
    z.dP = st32(fmul(fsub(z.p1, z.p2), (X)1000.0f));
    if (fle(z.p1, z.pv)) {
        return "";
    }
    z.xF = st32(fdiv(z.dP, fmul(fsub(z.p1, z.pv), (X)1000.0f)));
    bool cavitating = fge(z.xF, (X)0.5f);
    if (cavitating && fge(z.xF, (X)1.0f)) {
        return "";
    }

    float s = st32(StrToFloat(wallThicknessText));
    float m = st32(fmul(fmul(z.Q, (X)1000.0f), 1.0L / 3600.0L));  // l/s
    float rho = st32(StrToFloat(densityText));
    const X outside = fadd(fmul((X)2.0f, s), z.D2);  // mm
    float ringFrequency = st32(fdiv((X)5180.0f, fmul(fmul(outside, (X)3.141592654), (X)0.001)));

    X cavitationLw = 0;
    if (cavitating) {
        z.dPmax = st32(fmul(fmul(fsub(z.p1, fmul(z.FF, z.pv)), fmul(z.FL, z.FL)), (X)1000.0f));
        if (fgt(z.dP, z.dPmax)) {
            z.dP = z.dPmax;
        }
        cavitationLw = cavitationTerm(z.xF);
    }

    X lw = fadd(tenLog((X)1e-7), (X)120.0f);
    lw = fadd(lw, tenLog(m));
    lw = fadd(lw, tenLog(z.dP));
    lw = fsub(lw, tenLog(rho));
    if (cavitating) {
        lw = fadd(lw, cavitationLw);
    }
    float Lw = st32(lw);

    float Li[5], TL[5], Lb[5];
    for (int i = 0; i < 5; ++i) {
        Li[i] = st32(fsub(fsub(Lw, fmul(kTen, m_log10(kBands[i].k))), (X)2.9));
    }
    for (int i = 0; i < 5; ++i) {
        const Band& b = kBands[i];
        X wall = fdiv(fmul(fmul((X)40663000.0f, s), (X)0.001),
                      fmul(fmul(outside, fmul((X)1470.0f, rho)), (X)0.001));
        X freq = fadd(m_pow(st64(fdiv(b.f, ringFrequency)), 1.5), fmul(b.reciprocal, ringFrequency));
        TL[i] = st32(fadd(fadd(tenLog(wall), kTen), tenLog(m_pow(st64(freq), 2.0))));
    }
    for (int i = 0; i < 5; ++i) {
        X damping = fmul(fmul(m_pow(10.0, st64(fmul((X)-0.1, TL[i]))),
                              fdiv((X)3.0f, fmul(fmul(outside, (X)2.0f), (X)0.001))),
                         (X)17.37);
        X lb = fsub(Li[i], damping);
        lb = fsub(lb, TL[i]);
        lb = fadd(lb, tenLog(fdiv((X)12.0f, fmul(outside, (X)0.001))));
        if (i != 1) {
            lb = fadd(lb, kBands[i].aWeighting);
        }
        Lb[i] = st32(lb);
    }
    X sum = 0;
    for (int i = 0; i < 5; ++i) {
        sum = fadd(sum, m_pow(10.0, st64(fmul((X)0.1, Lb[i]))));
    }
    float Ls = st32(tenLog(sum));
    X pipe = fmul(fadd(fdiv(fmul(z.D2, (X)0.001), fmul(outside, (X)0.001)), (X)1.0f), (X)9.424777962);
    float L = st32(fsub(Ls, tenLog(pipe)));
    z.zaokr = Zaokraglij(L, 2);
    return FloatToStr(z.zaokr);
}

}  // namespace duvo
