#include "catalogue/ActuatorCascade.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "catalogue/CascadeCatalogue.h"

namespace duvo {
namespace {

using Texts = std::vector<std::string>;
using Options = std::array<Texts, 3>;

constexpr int kControl = 0;
constexpr int kFeedback = 1;
constexpr int kVoltage = 2;
constexpr int kReset = -1;

SilownikiImage catalogue() {
    return test::actuatorImage(test::cascadeActuators());
}

struct Choice {
    int filter;  // kControl, kFeedback, kVoltage, or kReset for the reset
    const char* value;
};

FilterOrder apply(const std::vector<Choice>& choices) {
    FilterOrder order;
    for (const Choice& c : choices) {
        order = c.filter == kReset
                    ? FilterOrder{}
                    : chooseFilter(order, kFilterColumns[static_cast<std::size_t>(c.filter)], c.value);
    }
    return order;
}

TEST(ActuatorCascade, AChoiceSetsChangesInPlaceOrTakesAwayItsFilter) {
    using C = SilownikColumn;
    struct Case {
        const char* name;
        std::vector<Choice> choices;
        FilterOrder order;
    };
    const Case cases[] = {
        {"in the order set",
         {{kVoltage, "24"}, {kControl, "P"}},
         {{C::napiecie, "24"}, {C::sterowanie, "P"}}},
        {"a new value keeps its place",
         {{kVoltage, "24"}, {kControl, "P"}, {kVoltage, "230"}},
         {{C::napiecie, "230"}, {C::sterowanie, "P"}}},
        {"taken away from the middle",
         {{kVoltage, "24"}, {kControl, "P"}, {kFeedback, "F1"}, {kControl, ""}},
         {{C::napiecie, "24"}, {C::sprzezenie, "F1"}}},
        {"set again, last",
         {{kControl, "P"}, {kFeedback, "F1"}, {kControl, ""}, {kControl, "M"}},
         {{C::sprzezenie, "F1"}, {C::sterowanie, "M"}}},
        {"taking away a filter not set", {{kFeedback, ""}}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(apply(c.choices), c.order) << c.name;
    }
}

TEST(ActuatorCascade, ShowsTheOfferNarrowedByTheFiltersSetAndOffersWhatTheOtherFiltersLeave) {
    const Texts all{"A", "B", "C", "D", "E", "F"};
    const Options everything{Texts{"P", "3P", "M"}, Texts{"F1", "F2", "F3"}, Texts{"24", "230"}};
    struct Case {
        const char* name;
        Texts offer;
        std::vector<Choice> choices;
        std::size_t shown;
        Texts list;
        Options options;
    };
    const Case cases[] = {
        {"no filter", all, {}, 0, all, everything},
        {"voltage, then control type",
         all,
         {{kVoltage, "24"}, {kControl, "P"}},
         2,
         {"A", "D", "E"},
         {Texts{"P", "3P", "M"}, Texts{"F1", "F3", "F2"}, Texts{"24", "230"}}},
        {"voltage, control type and feedback",
         all,
         {{kVoltage, "24"}, {kControl, "P"}, {kFeedback, "F1"}},
         3,
         {"A", "D"},
         {Texts{"P", "3P", "M"}, Texts{"F1", "F3", "F2"}, Texts{"24", "230"}}},
        // The list on show is no longer narrowed by the voltage.
        {"then the voltage taken away",
         all,
         {{kVoltage, "24"}, {kControl, "P"}, {kFeedback, "F1"}, {kVoltage, ""}},
         2,
         {"A", "B", "D"},
         {Texts{"P", "3P", "M"}, Texts{"F1", "F2", "F3"}, Texts{"24", "230"}}},
        // Narrowed from the offer, not from the list the old voltage left.
        {"the first filter changed",
         all,
         {{kVoltage, "24"}, {kControl, "3P"}, {kVoltage, "230"}},
         2,
         {"A"},
         {Texts{"P", "3P", "M"}, Texts{"F1"}, Texts{"24", "230"}}},
        {"the first filter taken away",
         all,
         {{kControl, "P"}, {kFeedback, "F2"}, {kControl, ""}},
         1,
         {"B", "C", "E"},
         {Texts{"P", "3P", "M"}, Texts{"F1", "F2", "F3"}, Texts{"230", "24"}}},
        {"a changed value keeps its place",
         all,
         {{kFeedback, "F1"}, {kVoltage, "24"}, {kFeedback, "F3"}},
         2,
         {"D", "E"},
         {Texts{"P", "M"}, Texts{"F1", "F2", "F3"}, Texts{"24", "230"}}},
        // Taking the voltage away while feedback and control type stay set
        // shows the list those two left.
        {"the last filter taken away",
         all,
         {{kControl, "P"}, {kFeedback, "F1"}, {kVoltage, "24"}, {kVoltage, ""}},
         2,
         {"A", "B", "D"},
         {Texts{"P", "3P", "M"}, Texts{"F1", "F2", "F3"}, Texts{"24", "230"}}},
        {"every filter taken away", all, {{kControl, "P"}, {kControl, ""}}, 0, all, everything},
        {"the reset", all, {{kVoltage, "24"}, {kControl, "P"}, {kReset, ""}}, 0, all, everything},
        // An actuator that lists the voltage twice, or is borne by two records, stands once.
        {"each actuator once", all, {{kVoltage, "24"}}, 1, {"A", "C", "D", "E", "F"}, everything},
        {"a valve's actuators, one of them in no record",
         {"A", "C", "X"},
         {},
         0,
         {"A", "C", "X"},
         {Texts{"P", "3P"}, Texts{"F1", "F2"}, Texts{"24", "230"}}},
        {"a valve's actuators narrowed",
         {"A", "C", "X"},
         {{kVoltage, "230"}},
         1,
         {"A"},
         {Texts{"P", "3P"}, Texts{"F1"}, Texts{"24", "230"}}},
        {"letter case counts", all, {{kControl, "p"}}, 1, {}, {Texts{"P", "3P", "M"}, Texts{}, Texts{}}},
    };
    SilownikiImage image = catalogue();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CascadeView view = actuatorCascade(image, c.offer, apply(c.choices));
        EXPECT_EQ(view.shown, c.shown);
        EXPECT_EQ(view.lists[0], c.offer);
        EXPECT_EQ(view.lists[view.shown], c.list);
        EXPECT_EQ(view.options, c.options);
    }
}

TEST(ActuatorCascade, EachListIsTheOneBeforeNarrowedByOneMoreFilter) {
    CascadeView view = actuatorCascade(catalogue(), {"A", "B", "C", "D", "E", "F"},
                                       apply({{kControl, "P"}, {kFeedback, "F1"}}));
    EXPECT_EQ(view.lists[1], (Texts{"A", "B", "D", "E"}));
    EXPECT_EQ(view.lists[2], (Texts{"A", "B", "D"}));
    EXPECT_TRUE(view.lists[3].empty());
}

// An independent reading of the catalogue: the entries of a name's column
// over the records in use, straight from the cells.
Texts entriesOf(const SilownikiImage& image, const std::string& name, SilownikColumn column) {
    Texts out;
    for (const SilownikRec& record : image) {
        if (cellEmpty(record.rows[0], SilownikColumn::nazwa)) {
            break;
        }
        if (cellText(record.rows[0], SilownikColumn::nazwa) != name) {
            continue;
        }
        for (const SilownikRow& row : record.rows) {
            if (cellEmpty(row, column)) {
                break;
            }
            out.push_back(cellText(row, column));
        }
    }
    return out;
}

Texts expectedList(const SilownikiImage& image, const Texts& offer, const FilterOrder& filters) {
    Texts out;
    for (const std::string& name : offer) {
        bool all = true;
        for (const ActuatorFilter& f : filters) {
            Texts entries = entriesOf(image, name, f.column);
            all = all && std::find(entries.begin(), entries.end(), f.value) != entries.end();
        }
        if (all) {
            out.push_back(name);
        }
    }
    return out;
}

Texts expectedOptions(const SilownikiImage& image, const Texts& offer, const FilterOrder& order,
                      SilownikColumn column) {
    FilterOrder others;
    for (const ActuatorFilter& f : order) {
        if (f.column != column) {
            others.push_back(f);
        }
    }
    Texts out;
    for (const std::string& name : expectedList(image, offer, others)) {
        for (const std::string& value : entriesOf(image, name, column)) {
            if (std::find(out.begin(), out.end(), value) == out.end()) {
                out.push_back(value);
            }
        }
    }
    return out;
}

TEST(ActuatorCascade, AnyCatalogueAndAnyChoicesShowTheOfferNarrowedByTheFiltersOnShow) {
    std::mt19937 random(20'100);
    const Texts names{"A", "B", "C", "D", "E"};
    const std::array<Texts, 3> values{Texts{"P", "3P", "M", "p"}, Texts{"F1", "F2", "F3"},
                                      Texts{"24", "230", "24 "}};
    auto pick = [&](const Texts& from) { return from[random() % from.size()]; };

    for (int run = 0; run < 300; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        std::vector<test::Actuator> actuators;
        const int records = static_cast<int>(random() % 10);
        for (int r = 0; r < records; ++r) {
            // Now and then a record without a name ends the records in use.
            test::Actuator a{random() % 12 == 0 ? "" : pick(names), {}, {}, {}, {}};
            Texts* lists[] = {&a.sterowanie, &a.sprzezenie, &a.napiecie};
            for (std::size_t i = 0; i < 3; ++i) {
                for (int n = static_cast<int>(random() % 4); n > 0; --n) {
                    lists[i]->push_back(pick(values[i]));
                }
            }
            actuators.push_back(a);
        }
        SilownikiImage image = test::actuatorImage(actuators);

        Texts offer;
        for (const std::string& name : names) {
            if (random() % 3 != 0) {
                offer.push_back(name);
            }
        }
        if (random() % 2 == 0) {
            offer.push_back("X");
        }

        FilterOrder order;
        bool onlyOffered = true;
        CascadeView view = actuatorCascade(image, offer, order);
        for (int step = static_cast<int>(random() % 8); step >= 0; --step) {
            std::size_t filter = random() % 3;
            Texts choices = view.options[filter];
            choices.push_back("");
            std::string value = random() % 10 == 0 ? pick(values[filter]) : pick(choices);
            onlyOffered = onlyOffered && std::find(choices.begin(), choices.end(), value) != choices.end();
            order = chooseFilter(order, kFilterColumns[filter], value);
            view = actuatorCascade(image, offer, order);

            ASSERT_EQ(view.shown, order.size());
            EXPECT_EQ(view.lists[0], offer);
            for (std::size_t k = 1; k < view.lists.size(); ++k) {
                FilterOrder first(order.begin(),
                                  order.begin() + static_cast<long>(std::min(k, order.size())));
                EXPECT_EQ(view.lists[k], k <= order.size() ? expectedList(image, offer, first) : Texts{});
            }
            EXPECT_EQ(view.lists[view.shown], expectedList(image, offer, order));
            for (std::size_t i = 0; i < 3; ++i) {
                EXPECT_EQ(view.options[i], expectedOptions(image, offer, order, kFilterColumns[i]));
            }
            // Chosen from what was offered, a filter set is among its options
            // and leaves an actuator on show.
            if (onlyOffered && !order.empty()) {
                EXPECT_FALSE(view.lists[view.shown].empty());
                for (const ActuatorFilter& f : order) {
                    std::size_t i = static_cast<std::size_t>(
                        std::find(kFilterColumns.begin(), kFilterColumns.end(), f.column) -
                        kFilterColumns.begin());
                    const Texts& options = view.options[i];
                    EXPECT_NE(std::find(options.begin(), options.end(), f.value), options.end());
                }
            }
        }
    }
}

}  // namespace
}  // namespace duvo
