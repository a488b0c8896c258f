#include "sizing/FlowCoefficient.h"

#include "common/FpuFlags.h"
#include "common/MathFunctions.h"
#include "common/NumberText.h"
#include "common/Zaokraglij.h"

namespace duvo {

namespace {

// A non-turbulent iteration grows Ci by 1.3 per pass, so an arithmetic fault
// ends a runaway one long before this; the cap makes the end certain.
constexpr int kMaxNonTurbulentPasses = 1000;

// The operations of the step as the calculation describes them: a division
// by zero, an invalid operation, an overflowing store or a NaN met by a
// comparison fails where it happens, and a root of a negative reports.
struct CheckedOps {
    static constexpr bool kChecked = true;
    static X add(X a, X b) { return fadd(a, b); }
    static X sub(X a, X b) { return fsub(a, b); }
    static X mul(X a, X b) { return fmul(a, b); }
    static X div(X a, X b) { return fdiv(a, b); }
    static float to32(X v) { return st32(v); }
    static double to64(X v) { return st64(v); }
    static bool lt(X a, X b) { return flt(a, b); }
    static bool gt(X a, X b) { return fgt(a, b); }
    static bool ge(X a, X b) { return fge(a, b); }
    static bool eq(X a, X b) { return feq(a, b); }
    static X sqrt(double x) { return m_sqrt(x); }
};

// The same operations unchecked, each with the checked one's value wherever
// that one does not fail: the processor's exception flags tell afterwards
// whether any of them would have failed or reported.
struct FlaggedOps {
    static constexpr bool kChecked = false;
    static X add(X a, X b) { return a + b; }
    static X sub(X a, X b) { return a - b; }
    static X mul(X a, X b) { return a * b; }
    static X div(X a, X b) { return a / b; }
    static float to32(X v) { return static_cast<float>(v); }
    static double to64(X v) { return static_cast<double>(v); }
    static bool lt(X a, X b) { return a < b; }
    static bool gt(X a, X b) { return a > b; }
    static bool ge(X a, X b) { return a >= b; }
    static bool eq(X a, X b) { return a == b; }
    static X sqrt(double x) { return std::sqrt(static_cast<X>(x)); }
};

// The unchecked try reached what only the checked step does: the
// non-turbulent iteration, with its logarithms and its pass limit.
struct NeedsCheckedStep {};

const X N1 = (X)0.1f;
constexpr int N18 = 1;
constexpr int N32 = 140;

struct StandardConstants {
    X N2;
    X N4;
};

// The nominal and minimal water states hold N2 and N4 as doubles, the other
// four cases as floats; the results differ in the last digits.
StandardConstants constantsFor(Tab tab, State state) {
    if (tab == Tab::Water && state != State::Maximal) {
        return {(X)0.0016, (X)0.0707};
    }
    return {(X)0.0016f, (X)0.0707f};
}

const char* stateName(State state) {
    switch (state) {
        case State::Nominal:
            return "STAN NOMINALNY";
        case State::Minimal:
            return "STAN MINIMALNY";
        case State::Maximal:
            return "STAN MAKSYMALNY";
    }
    return "";
}

std::string outOfRangeMessage(Tab tab, State state) {
    bool one = tab == Tab::Water && state == State::Nominal;
    return std::string(stateName(state)) + (one ? "!" : "!!!") + " Za duza wartosc srednicy D1";
}

std::string tooSmallMessage(Tab tab, State state, bool d1Small, bool d2Small) {
    bool three = tab == Tab::Water && state == State::Nominal;
    std::string which = d1Small && d2Small ? "srednic D1 i D2" : d1Small ? "srednicy D1" : "srednicy D2";
    return std::string(stateName(state)) + (three ? "!!!" : "!") + " Za mala wartosc " + which;
}

// Rev = N4·Fd·Q / (nu·√(Kv·FL)) · (FL²·Kv²/(N2·D1⁴) + 1)^¼
template <class A>
void reynolds(ZmienneObliczen& z, X kv, const StandardConstants& c) {
    X fl = z.FL;
    X d1 = z.D1;
    X num = A::mul(A::mul(A::mul(fl, fl), kv), kv);
    X den = A::mul(A::mul(A::mul(A::mul(c.N2, d1), d1), d1), d1);
    z.RevNawias = A::to32(A::add(A::div(num, den), (X)1.0f));
    z.RevPierwiastek = A::to32(A::sqrt(A::to64(A::sqrt(z.RevNawias))));
    X lead = A::div(A::mul(A::mul(c.N4, z.Fd), z.Q), A::mul(z.nu, A::sqrt(A::to64(A::mul(kv, fl)))));
    z.Rev = A::to32(A::mul(lead, z.RevPierwiastek));
}

template <class A>
X chokedHead(const ZmienneObliczen& z) {
    return A::sub(z.p1, A::mul(z.FF, z.pv));
}

// The Kv edit's text as the step goes. A shown number becomes text only when
// the step ends (or fails): the piping correction clears the turbulent Kv
// before it is ever seen.
class KvEditText {
public:
    void show(double value) {
        value_ = value;
        shown_ = true;
    }
    void clear() { shown_ = false; }

    std::string text() const { return shown_ ? FloatToStr(value_) : std::string(); }

private:
    double value_ = 0;
    bool shown_ = false;
};

template <class A>
class Step {
public:
    Step(ZmienneObliczen& z, Tab tab, State state, FlowCoefficientResult& out)
        : z_(z), tab_(tab), state_(state), c_(constantsFor(tab, state)), out_(out) {}

    void run(bool diametersKnown) {
        try {
            steps(diametersKnown);
        } catch (...) {
            out_.kvText = kvText_.text();
            throw;
        }
        out_.kvText = kvText_.text();
    }

private:
    void steps(bool diametersKnown) {
        turbulent();
        if (!diametersKnown) {
            return;
        }
        reynolds<A>(z_, out_.workingKv, c_);
        if (A::lt(z_.Rev, (X)10000.0f)) {
            nonTurbulent();
        } else {
            piping();
        }
    }

    void setKv(double kv) {
        out_.workingKv = kv;
        if (tab_ == Tab::Water) {
            z_.Kv = kv;
        }
    }

    void turbulent() {
        z_.dPmax = A::to32(A::mul(chokedHead<A>(z_), A::mul(z_.FL, z_.FL)));
        z_.dP = A::to32(A::sub(z_.p1, z_.p2));
        z_.rhoRel = A::to32(A::mul(0.001L, z_.rho));
        if (A::ge(z_.dP, z_.dPmax)) {
            X root = A::sqrt(A::to64(A::div(z_.rhoRel, chokedHead<A>(z_))));
            z_.KvSurowe = A::to32(A::mul(A::div(z_.Q, A::mul(N1, z_.FL)), root));
        } else {
            X root = A::sqrt(A::to64(A::div(z_.rhoRel, z_.dP)));
            z_.KvSurowe = A::to32(A::mul(A::div(z_.Q, N1), root));
        }
        z_.zaokr = Zaokraglij(z_.KvSurowe, 3);
        setKv(z_.zaokr);
        kvText_.show(out_.workingKv);
    }

    void nonTurbulent() {
        if constexpr (!A::kChecked) {
            throw NeedsCheckedStep{};
        }
        if (tab_ == Tab::Water) {
            kvText_.clear();
        }
        X kv = out_.workingKv;
        float ci = A::to32(A::mul((X)1.3, kv));
        // This Rev, formed with 1.3·Kv, stays fixed for the whole iteration.
        reynolds<A>(z_, ci, c_);
        ci = A::to32(kv);
        X d2 = A::mul(z_.d, z_.d);
        for (int pass = 1;; ++pass) {
            if (pass > kMaxNonTurbulentPasses) {
                throw FpFailure("The non-turbulent Kv iteration does not end");
            }
            ci = A::to32(A::mul((X)1.3, ci));
            float trim = A::to32(A::div(kv, d2));
            float n;
            if (A::gt(trim, A::mul((X)0.016, N18))) {
                X q = A::div(ci, d2);
                n = A::to32(A::div(c_.N2, A::mul(q, q)));
            } else {
                float q = A::to32(A::div(ci, d2));
                float power = A::to32(m_exp(A::to64(A::mul((X)0.66666, m_log(q)))));
                n = A::to32(A::add((X)1.0f, A::mul(N32, power)));
            }
            float n4 = A::to32(A::sqrt(A::to64(A::sqrt(n))));
            float a = A::to32(A::div(A::mul((X)0.33, A::sqrt(z_.FL)), n4));
            float fr1 = A::to32(A::add((X)1.0f, A::mul(a, m_log10(A::to64(A::mul(0.0001L, z_.Rev))))));
            float fr2 = A::to32(A::mul(A::div((X)0.026, z_.FL), A::sqrt(A::to64(A::mul(n, z_.Rev)))));
            float fr = fr2;
            if (!A::lt(z_.Rev, (X)10.0f) && A::lt(fr1, fr2)) {
                fr = fr1;
            }
            z_.KvFR = A::to32(A::div(kv, fr));
            if (!A::gt(z_.KvFR, ci)) {
                break;
            }
        }
        if (tab_ == Tab::Water && state_ == State::Nominal) {
            z_.zaokr = Zaokraglij(ci, 3);
            setKv(z_.zaokr);
            kvText_.show(out_.workingKv);
        } else {
            // The other five cases show Ci unrounded and keep the turbulent Kv.
            kvText_.show(ci);
        }
    }

    void piping() {
        if (A::eq(z_.d, z_.D1) && A::eq(z_.d, z_.D2)) {
            return;
        }
        kvText_.clear();
        bool d2Small = A::lt(z_.D2, z_.d);
        bool d1Small = A::lt(z_.D1, z_.d);
        if (d1Small || d2Small) {
            diameterError(tooSmallMessage(tab_, state_, d1Small, d2Small));
            return;
        }
        iteratePiping();
        if (A::gt(out_.workingKv, (X)0.0f)) {
            kvText_.show(out_.workingKv);
        }
    }

    void iteratePiping() {
        // The pipe's geometry and the choked head are the same in every pass;
        // none of them can fail, so working them out first moves no failure.
        X q1 = A::div(z_.d, z_.D1);
        X q2 = A::div(z_.d, z_.D2);
        z_.rura1 = A::to64(A::sub((X)1.0f, A::mul(q1, q1)));
        double zeta1 = A::to64(A::mul(A::mul((X)0.5f, z_.rura1), z_.rura1));
        z_.rura2 = A::to64(A::sub((X)1.0f, A::mul(q2, q2)));
        double zeta2 = A::to64(A::mul(z_.rura2, z_.rura2));
        double zetaB1 = A::to64(A::sub((X)1.0f, A::mul(A::mul(A::mul(q1, q1), q1), q1)));
        double zetaB2 = A::to64(A::sub((X)1.0f, A::mul(A::mul(A::mul(q2, q2), q2), q2)));
        double sumZeta = A::to64(A::sub(A::add(A::add(zeta1, zeta2), zetaB1), zetaB2));
        X dSquared = A::mul(z_.d, z_.d);
        X xPerKvD2 = A::div(sumZeta, c_.N2);
        X innerPerKvD2 = A::mul(A::div(A::mul(z_.FL, z_.FL), c_.N2), A::add(zeta1, zetaB1));
        X head = chokedHead<A>(z_);
        for (;;) {
            double kprev = out_.workingKv;
            X k = A::div(kprev, dSquared);
            z_.KvD2 = A::to64(A::mul(k, k));
            z_.Xrury = A::to64(A::add(A::mul(xPerKvD2, z_.KvD2), (X)1.0f));

            X x = z_.Xrury;
            X kv = out_.workingKv;
            if (A::lt(x, (X)0.0f) || A::gt(x, (X)3.3e18) || A::gt(kv, (X)10000.0f)) {
                diameterError(outOfRangeMessage(tab_, state_));
                return;
            }
            if (!(A::gt(x, (X)0.0f) && A::lt(x, (X)3.3e18) && A::gt(kv, (X)0.0f) && A::lt(kv, (X)10000.0f))) {
                // X exactly 0 or 3.3e18, or Kv exactly 10000: no new Kv and no
                // ratio, so the last computed Kv stands.
                break;
            }
            z_.pierwiastekX = A::to32(A::sqrt(A::to64(x)));
            double fp = A::to64(A::div((X)1.0f, z_.pierwiastekX));
            X inner = A::add(A::mul(innerPerKvD2, z_.KvD2), (X)1.0f);
            double root = A::to64(A::sqrt(A::to64(inner)));
            double flp = A::to64(A::div(z_.FL, root));
            X ratioSq = A::div(flp, fp);
            double recovery = A::to64(A::mul(ratioSq, ratioSq));
            double limit = A::to64(A::mul(head, recovery));
            if (A::ge(z_.dP, limit)) {
                X r = A::sqrt(A::to64(A::div(z_.rhoRel, head)));
                z_.KvSurowe = A::to32(A::mul(A::div(z_.Q, A::mul(N1, flp)), r));
            } else {
                X r = A::sqrt(A::to64(A::div(z_.rhoRel, z_.dP)));
                z_.KvSurowe = A::to32(A::mul(A::div(z_.Q, A::mul(N1, fp)), r));
            }
            z_.zaokr = Zaokraglij(z_.KvSurowe, 2);
            setKv(z_.zaokr);
            double ratio = A::to64(A::div(kprev, out_.workingKv));
            if (!A::lt(ratio, (X)0.999)) {
                break;
            }
        }
    }

    void diameterError(std::string message) {
        out_.messages.push_back(std::move(message));
        out_.diameterError = true;
        setKv(0);
    }

    ZmienneObliczen& z_;
    Tab tab_;
    State state_;
    StandardConstants c_;
    FlowCoefficientResult& out_;
    KvEditText kvText_;
};

// The unchecked try takes only pipes that differ from the valve, and only
// finite inputs, as an input that is already infinite or NaN raises no flag
// as it spreads.
bool takesUncheckedTry(const ZmienneObliczen& z) {
    auto finite = [](auto... v) { return (std::isfinite(v) && ...); };
    return (z.d != z.D1 || z.d != z.D2) &&
           finite(z.p1, z.p2, z.Q, z.rho, z.pv, z.nu, z.FL, z.Fd, z.FF, z.d, z.D1, z.D2);
}

}  // namespace

void computeFF(ZmienneObliczen& z) {
    X root = m_sqrt(st64(fdiv(z.pv, z.pc)));
    z.FF = st32(fsub((X)0.96, fmul((X)0.28, root)));
}

void flowCoefficientChecked(ZmienneObliczen& z, Tab tab, State state, bool diametersKnown,
                            FlowCoefficientResult& out) {
    Step<CheckedOps>(z, tab, state, out).run(diametersKnown);
}

void flowCoefficient(ZmienneObliczen& z, Tab tab, State state, bool diametersKnown,
                     FlowCoefficientResult& out) {
    // Where the piping correction iterates, the step is tried without
    // per-operation checks and done again checked when a flag says that an
    // operation failed, so every failure and report stays where it was.
    // Elsewhere the step is too short for the try to pay for itself.
    if (diametersKnown && takesUncheckedTry(z)) {
        ZmienneObliczen tried = z;
        FlowCoefficientResult triedOut = out;
        if (ranWithoutFailure([&] { Step<FlaggedOps>(tried, tab, state, triedOut).run(diametersKnown); })) {
            z = tried;
            out = std::move(triedOut);
            return;
        }
    }
    flowCoefficientChecked(z, tab, state, diametersKnown, out);
}

}  // namespace duvo
