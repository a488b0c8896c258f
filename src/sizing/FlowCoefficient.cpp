#include "sizing/FlowCoefficient.h"

#include "common/MathFunctions.h"
#include "common/NumberText.h"
#include "common/Zaokraglij.h"

namespace duvo {

namespace {

// A non-turbulent iteration grows Ci by 1.3 per pass, so an arithmetic fault
// ends a runaway one long before this; the cap makes the end certain.
constexpr int kMaxNonTurbulentPasses = 1000;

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
void reynolds(ZmienneObliczen& z, X kv, const StandardConstants& c) {
    X fl = z.FL;
    X d1 = z.D1;
    X num = fmul(fmul(fmul(fl, fl), kv), kv);
    X den = fmul(fmul(fmul(fmul(c.N2, d1), d1), d1), d1);
    z.RevNawias = st32(fadd(fdiv(num, den), (X)1.0f));
    z.RevPierwiastek = st32(m_sqrt(st64(m_sqrt(z.RevNawias))));
    X lead = fdiv(fmul(fmul(c.N4, z.Fd), z.Q), fmul(z.nu, m_sqrt(st64(fmul(kv, fl)))));
    z.Rev = st32(fmul(lead, z.RevPierwiastek));
}

X chokedHead(const ZmienneObliczen& z) {
    return fsub(z.p1, fmul(z.FF, z.pv));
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
        reynolds(z_, out_.workingKv, c_);
        if (flt(z_.Rev, (X)10000.0f)) {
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
        z_.dPmax = st32(fmul(chokedHead(z_), fmul(z_.FL, z_.FL)));
        z_.dP = st32(fsub(z_.p1, z_.p2));
        z_.rhoRel = st32(fmul(0.001L, z_.rho));
        if (fge(z_.dP, z_.dPmax)) {
            X root = m_sqrt(st64(fdiv(z_.rhoRel, chokedHead(z_))));
            z_.KvSurowe = st32(fmul(fdiv(z_.Q, fmul(N1, z_.FL)), root));
        } else {
            X root = m_sqrt(st64(fdiv(z_.rhoRel, z_.dP)));
            z_.KvSurowe = st32(fmul(fdiv(z_.Q, N1), root));
        }
        z_.zaokr = Zaokraglij(z_.KvSurowe, 3);
        setKv(z_.zaokr);
        kvText_.show(out_.workingKv);
    }

    void nonTurbulent() {
        if (tab_ == Tab::Water) {
            kvText_.clear();
        }
        X kv = out_.workingKv;
        float ci = st32(fmul((X)1.3, kv));
        // This Rev, formed with 1.3·Kv, stays fixed for the whole iteration.
        reynolds(z_, ci, c_);
        ci = st32(kv);
        X d2 = fmul(z_.d, z_.d);
        for (int pass = 1;; ++pass) {
            if (pass > kMaxNonTurbulentPasses) {
                throw FpFailure("The non-turbulent Kv iteration does not end");
            }
            ci = st32(fmul((X)1.3, ci));
            float trim = st32(fdiv(kv, d2));
            float n;
            if (fgt(trim, fmul((X)0.016, N18))) {
                X q = fdiv(ci, d2);
                n = st32(fdiv(c_.N2, fmul(q, q)));
            } else {
                float q = st32(fdiv(ci, d2));
                float power = st32(m_exp(st64(fmul((X)0.66666, m_log(q)))));
                n = st32(fadd((X)1.0f, fmul(N32, power)));
            }
            float n4 = st32(m_sqrt(st64(m_sqrt(n))));
            float a = st32(fdiv(fmul((X)0.33, m_sqrt(z_.FL)), n4));
            float fr1 = st32(fadd((X)1.0f, fmul(a, m_log10(st64(fmul(0.0001L, z_.Rev))))));
            float fr2 = st32(fmul(fdiv((X)0.026, z_.FL), m_sqrt(st64(fmul(n, z_.Rev)))));
            float fr = fr2;
            if (!flt(z_.Rev, (X)10.0f) && flt(fr1, fr2)) {
                fr = fr1;
            }
            z_.KvFR = st32(fdiv(kv, fr));
            if (!fgt(z_.KvFR, ci)) {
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
        if (feq(z_.d, z_.D1) && feq(z_.d, z_.D2)) {
            return;
        }
        kvText_.clear();
        bool d2Small = flt(z_.D2, z_.d);
        bool d1Small = flt(z_.D1, z_.d);
        if (d1Small || d2Small) {
            diameterError(tooSmallMessage(tab_, state_, d1Small, d2Small));
            return;
        }
        for (;;) {
            double kprev = out_.workingKv;
            X q1 = fdiv(z_.d, z_.D1);
            X q2 = fdiv(z_.d, z_.D2);
            z_.rura1 = st64(fsub((X)1.0f, fmul(q1, q1)));
            double zeta1 = st64(fmul(fmul((X)0.5f, z_.rura1), z_.rura1));
            z_.rura2 = st64(fsub((X)1.0f, fmul(q2, q2)));
            double zeta2 = st64(fmul(z_.rura2, z_.rura2));
            double zetaB1 = st64(fsub((X)1.0f, fmul(fmul(fmul(q1, q1), q1), q1)));
            double zetaB2 = st64(fsub((X)1.0f, fmul(fmul(fmul(q2, q2), q2), q2)));
            double sumZeta = st64(fsub(fadd(fadd(zeta1, zeta2), zetaB1), zetaB2));
            X k = fdiv(kprev, fmul(z_.d, z_.d));
            z_.KvD2 = st64(fmul(k, k));
            z_.Xrury = st64(fadd(fmul(fdiv(sumZeta, c_.N2), z_.KvD2), (X)1.0f));

            X x = z_.Xrury;
            X kv = out_.workingKv;
            if (flt(x, (X)0.0f) || fgt(x, (X)3.3e18) || fgt(kv, (X)10000.0f)) {
                diameterError(outOfRangeMessage(tab_, state_));
                return;
            }
            if (!(fgt(x, (X)0.0f) && flt(x, (X)3.3e18) && fgt(kv, (X)0.0f) && flt(kv, (X)10000.0f))) {
                // X exactly 0 or 3.3e18, or Kv exactly 10000: no new Kv and no
                // ratio, so the last computed Kv stands.
                break;
            }
            z_.pierwiastekX = st32(m_sqrt(st64(x)));
            double fp = st64(fdiv((X)1.0f, z_.pierwiastekX));
            X inner =
                fadd(fmul(fmul(fdiv(fmul(z_.FL, z_.FL), c_.N2), fadd(zeta1, zetaB1)), z_.KvD2), (X)1.0f);
            double root = st64(m_sqrt(st64(inner)));
            double flp = st64(fdiv(z_.FL, root));
            X ratioSq = fdiv(flp, fp);
            double recovery = st64(fmul(ratioSq, ratioSq));
            double limit = st64(fmul(chokedHead(z_), recovery));
            if (fge(z_.dP, limit)) {
                X r = m_sqrt(st64(fdiv(z_.rhoRel, chokedHead(z_))));
                z_.KvSurowe = st32(fmul(fdiv(z_.Q, fmul(N1, flp)), r));
            } else {
                X r = m_sqrt(st64(fdiv(z_.rhoRel, z_.dP)));
                z_.KvSurowe = st32(fmul(fdiv(z_.Q, fmul(N1, fp)), r));
            }
            z_.zaokr = Zaokraglij(z_.KvSurowe, 2);
            setKv(z_.zaokr);
            double ratio = st64(fdiv(kprev, out_.workingKv));
            if (!flt(ratio, (X)0.999)) {
                break;
            }
        }
        if (fgt(out_.workingKv, (X)0.0f)) {
            kvText_.show(out_.workingKv);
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

}  // namespace

void computeFF(ZmienneObliczen& z) {
    X root = m_sqrt(st64(fdiv(z.pv, z.pc)));
    z.FF = st32(fsub((X)0.96, fmul((X)0.28, root)));
}

void flowCoefficient(ZmienneObliczen& z, Tab tab, State state, bool diametersKnown,
                     FlowCoefficientResult& out) {
    Step(z, tab, state, out).run(diametersKnown);
}

}  // namespace duvo
