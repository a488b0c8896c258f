// "Zapisz jako" and "Otwórz": a water case kept in a file and brought back.
#include <gtest/gtest.h>

#include <filesystem>

#include "case_file/CaseFile.h"
#include "sizing_form/CheckedSizing.h"
#include "support/CatalogueFixtures.h"
#include "support/FileFaults.h"
#include "support/Picks.h"

namespace duvo {
namespace {

namespace fs = std::filesystem;
using Texts = std::vector<std::string>;

class SizingCaseFile : public test::CheckedSizing {
protected:
    fs::path file(const std::string& name = "przypadek.txt") const { return cases.path() / name; }

    void save(const fs::path& f) {
        platform.queueFileAnswer(FileDialogAnswer{f.string(), 1});
        Form4->Zapisz1->clickByUser();
    }
    void open(const fs::path& f) {
        platform.queueFileAnswer(FileDialogAnswer{f.string(), 1});
        Form4->Otwrz1->clickByUser();
    }
    // A file holding the case, written as a save writes it.
    fs::path stored(const SizingCase& c, const std::string& name = "przypadek.txt") {
        EXPECT_TRUE(writeCaseFile(file(name), packCase(c)));
        return file(name);
    }
    static SizingCase nominalOnly(const std::string& kind = "Przelotowy") {
        SizingCase c;
        c.states[0] = {"500", "300", "10", "20"};
        c.FL = "0,9";
        c.Fd = "1";
        c.kind = kind;
        c.designAuthority = "0,5";
        return c;
    }
    // The nominal case with a valve type and the units the combos show at
    // start, as a save writes them.
    static SizingCase nominalAsSaved() {
        SizingCase c = nominalOnly("Trójdrogowy");
        c.p1Unit = c.p2Unit = "kPa";
        c.flowUnit = "m3/h";
        c.temperatureUnit = "*C";
        c.valveType = "Zawór grzybkowy";
        return c;
    }

    // A sizing typed as the engineer types it: nominal and minimal states,
    // the diameters and the wall thickness, a valve type and a kind.
    void sizeACase() {
        valve(Tab::Water, "0,9", "0,95");
        Form4->DBLookupComboBox1->Items().Add("Zawór grzybkowy");
        Form4->DBLookupComboBox1->SetItemIndex(0);
        typeState(State::Nominal, "500", "300", "10", "20");
        typeState(State::Minimal, "450", "350", "4", "15");
        Form4->srednice->toggle();
        Form4->Edit13->typeText("50");
        Form4->Edit4->typeText("65");
        Form4->Edit5->typeText("80");
        Form4->LMDCheckBox1->toggle();
        Form4->Edit41->typeText("4");
        Form4->BitBtn1->clickByUser();
        chooseKind(Tab::Water, 2);
        check(Tab::Water);
        retype(Form39->Edit9, "0,5");
        platform.clearMessages();
    }

    static Texts inputs() {
        TForm4& f = *Form4;
        return {f.Edit1->Text(),
                f.Edit2->Text(),
                f.Edit3->Text(),
                f.Edit6->Text(),
                f.Edit14->Text(),
                f.Edit15->Text(),
                f.Edit16->Text(),
                f.Edit19->Text(),
                f.Edit20->Text(),
                f.Edit21->Text(),
                f.Edit22->Text(),
                f.Edit25->Text(),
                f.Edit13->Text(),
                f.Edit4->Text(),
                f.Edit5->Text(),
                f.Edit41->Text(),
                f.Edit28->Text(),
                f.Edit29->Text(),
                f.DBLookupComboBox1->Text(),
                f.ComboBox2->Text(),
                Form39->Edit9->Text()};
    }
    Texts results() {
        Texts out;
        for (State s : kStates) {
            StateControls c = state(Tab::Water, s);
            for (const std::string& text : {c.rho->Text(), c.kv->Text(), c.kvs->Text(), c.diameters->Text(),
                                            c.velocity->Text(), c.travel->Text(), c.noise->Text()}) {
                out.push_back(text);
            }
        }
        out.push_back(Form4->E13->Text());
        out.push_back(Form4->E14->Text());
        return out;
    }
    static std::vector<bool> boxes() {
        TForm4& f = *Form4;
        return {f.TCB1->Checked(), f.TCB2->Checked(), f.TCB3->Checked(), f.srednice->Checked(),
                f.LMDCheckBox1->Checked()};
    }

    test::TempFolder cases;
};

TEST_F(SizingCaseFile, ASaveWritesTheWaterTabAsOneRecordOfItsTexts) {
    valve(Tab::Water, "0,8765", "1");
    Form4->DBLookupComboBox1->Items().Add("Zawór grzybkowy");
    Form4->DBLookupComboBox1->SetItemIndex(0);
    typeState(State::Nominal, "12,55", "3", "10", "20");
    Form4->BitBtn1->clickByUser();
    chooseKind(Tab::Water, 2);
    Form39->Edit9->SetText("0,5");
    save(cases.path() / "przypadek");

    ASSERT_EQ(platform.fileRequests().size(), 1u);
    EXPECT_TRUE(platform.fileRequests()[0].save);
    EXPECT_TRUE(platform.fileRequests()[0].overwritePrompt) << "replaces a file without asking";
    EXPECT_EQ(platform.fileRequests()[0].filter, "Plik tekstowy (*.txt)|*.txt");
    std::string bytes = test::readFileBytes(file());
    ASSERT_EQ(bytes.size(), 335u);
    // A text as long as its field fills it without a NUL.
    EXPECT_EQ(bytes.substr(0, 10), std::string("12,553\0\0\0\0", 10));
    EXPECT_EQ(bytes.substr(10, 10), std::string("10\0\0\00020\0\0\0", 10));
    EXPECT_EQ(bytes.substr(20, 40), std::string(40, '\0'));
    EXPECT_EQ(bytes.substr(60, 20), std::string("kPa\0\0kPa\0\0m3/h\0*C\0\0\0", 20));
    EXPECT_EQ(bytes.substr(80, 16), std::string("Zaw\xF3r grzybkowy\0", 16));
    EXPECT_EQ(bytes.substr(280, 20), std::string(20, '\0'));
    EXPECT_EQ(bytes.substr(300, 11), std::string("Przelotowy\0", 11));
    // FL is rounded to the field, not cut.
    EXPECT_EQ(bytes.substr(320, 15), std::string("0,8771\0\0\0\0000,5\0\0", 15));
    EXPECT_TRUE(platform.messages().empty());
}

TEST_F(SizingCaseFile, ASavedCaseOpensToTheSameInputsAndResults) {
    sizeACase();
    const Texts savedInputs = inputs();
    const Texts savedResults = results();
    ASSERT_FALSE(savedResults[1].empty());
    save(file());

    // "Anulowanie obliczeń" empties the tab; the valve type, FL, Fd, the kind
    // and the design authority are another case's.
    Form4->LMDButton1->clickByUser();
    valve(Tab::Water, "0,7", "0,8");
    Form4->DBLookupComboBox1->Items().Add("Inny");
    retype(Form39->Edit9, "0,9");
    ASSERT_NE(inputs(), savedInputs);
    ASSERT_NE(results(), savedResults);

    open(file());
    EXPECT_EQ(inputs(), savedInputs);
    EXPECT_EQ(results(), savedResults);
    EXPECT_EQ(boxes(), (std::vector<bool>{true, true, false, true, true}));
    EXPECT_EQ(Form4->DBLookupComboBox1->Items().toVector(), Texts{"Zawór grzybkowy"});
    EXPECT_EQ(Form4->DBLookupComboBox1->ItemIndex(), 0);
    EXPECT_EQ(Form4->ComboBox2->ItemIndex(), 2);
    EXPECT_TRUE(Form4->LMDButton3->Enabled());
    EXPECT_TRUE(Form4->Button1->Enabled());
    EXPECT_TRUE(platform.errors().empty());
}

TEST_F(SizingCaseFile, AStateIsTickedWhenAnyOfItsTextsIsGiven) {
    enter(Tab::Water, State::Nominal, "1", "1", "1");
    enter(Tab::Water, State::Minimal, "1", "1", "1");
    enter(Tab::Water, State::Maximal, "1", "1", "1");
    SizingCase c = nominalOnly();
    open(stored(c));
    EXPECT_EQ(boxes(), (std::vector<bool>{true, false, false, false, false}));

    c.states[1].Q = "4";
    open(stored(c));
    EXPECT_EQ(boxes(), (std::vector<bool>{true, true, false, false, false}));
    EXPECT_TRUE(Form4->Edit16->Enabled());
    EXPECT_FALSE(Form4->Edit20->Enabled());
}

TEST_F(SizingCaseFile, EmptyDiametersAndThicknessLeaveTheirBoxesAsTheyWere) {
    Form4->srednice->toggle();
    Form4->LMDCheckBox1->toggle();
    open(stored(nominalOnly()));
    EXPECT_TRUE(Form4->srednice->Checked());
    EXPECT_TRUE(Form4->LMDCheckBox1->Checked());
}

TEST_F(SizingCaseFile, TheStoredKindIsChosenWhenTheListStillHoldsIt) {
    struct Case {
        const char* kind;
        int index;
    };
    for (const Case& c : {Case{"Trójdrogowy", 3}, Case{"Zaporowy", 0}, Case{"przelotowy", 0}, Case{"", 0}}) {
        SCOPED_TRACE(c.kind);
        open(stored(nominalOnly(c.kind)));
        EXPECT_EQ(Form4->ComboBox2->ItemIndex(), c.index);
        EXPECT_EQ(Form4->LMDButton3->Enabled(), c.index > 0);
        EXPECT_EQ(Form4->Button1->Enabled(), c.index > 0);
        EXPECT_EQ(Form39->Edit9->Text(), "0,5");
    }
}

TEST_F(SizingCaseFile, AFileThatIsNotOneRecordIsRefusedAndChangesNothing) {
    sizeACase();
    const Texts before = inputs();
    const Texts resultsBefore = results();
    test::writeFileBytes(file(), std::string(200, '7'));
    open(file());
    EXPECT_EQ(platform.messageTexts(), Texts{"Plik nie jest zapisanym doborem zaworu:\n" + file().string() +
                                             "\nNic nie zostało zmienione."});
    EXPECT_EQ(inputs(), before);
    EXPECT_EQ(results(), resultsBefore);
    EXPECT_EQ(boxes(), (std::vector<bool>{true, true, false, true, true}));
    EXPECT_EQ(Form4->DBLookupComboBox1->Items().toVector(), Texts{"Zawór grzybkowy"});
}

TEST_F(SizingCaseFile, TheNumbersAreReadInTheUnitsTheyWereSavedIn) {
    // The same case typed in bar, l/min and K gives the reference.
    TabControls t = tab(Tab::Water);
    t.p1Unit->SetItemIndex(1);
    t.p2Unit->SetItemIndex(1);
    t.flowUnit->SetItemIndex(1);
    t.temperatureUnit->SetItemIndex(0);
    valve(Tab::Water, "0,9");
    typeState(State::Nominal, "5", "3", "150", "293");
    Form4->BitBtn1->clickByUser();
    const std::string kv = Form4->Edit12->Text();
    ASSERT_FALSE(kv.empty());
    save(file());

    for (TComboBox* unit : {t.p1Unit, t.p2Unit, t.flowUnit}) {
        unit->SetItemIndex(0);
    }
    t.temperatureUnit->SetItemIndex(1);
    open(file());
    EXPECT_EQ((Texts{t.p1Unit->Text(), t.p2Unit->Text(), t.flowUnit->Text(), t.temperatureUnit->Text()}),
              (Texts{"bar", "bar", "l/min", "K"}));
    EXPECT_EQ(Form4->Edit12->Text(), kv);
    // The range follows the temperature unit: 5 bar boils at 151,8 °C.
    EXPECT_EQ(Form4->Label75->Caption(), "+278");
    EXPECT_EQ(Form4->Label26->Caption(), "K");
    EXPECT_EQ(Form4->Label156->Caption(), "424,8");

    // A unit text the combos do not know, or none, leaves them as they are.
    SizingCase c = nominalOnly();
    c.p1Unit = "psi";
    c.p2Unit = "";
    c.flowUnit = "m3/s";
    open(stored(c, "inne.txt"));
    EXPECT_EQ((Texts{t.p1Unit->Text(), t.p2Unit->Text(), t.flowUnit->Text(), t.temperatureUnit->Text()}),
              (Texts{"bar", "bar", "l/min", "K"}));
}

TEST_F(SizingCaseFile, AfterAFailedRunTheOpenOffersNoCheckAndNoProposal) {
    SizingCase c = nominalOnly();
    c.FL = "x";
    open(stored(c));
    EXPECT_EQ(platform.messageTexts(), Texts{"Niepoprawna wartość danych"});
    EXPECT_FALSE(Form4->LMDButton3->Enabled());
    EXPECT_FALSE(Form4->Button1->Enabled());
    EXPECT_EQ(Form39->Edit9->Text(), "0,5");
}

// Whatever the run on opening gives, the case saved back is the case opened,
// kind included; only a run that offers a kind opens the check and the
// proposal. Where the rules hold "Zapisz jako" back, the person unticks a box
// the file does not keep.
TEST_F(SizingCaseFile, AnOpenedCaseSavesBackToTheSameBytesWhateverItsRunGave) {
    struct Case {
        const char* name;
        SizingCase stored;
        TCheckBox* tickedBefore;
        TCheckBox* untickedAfter;
        Texts shown;
        bool offered;
    };
    auto changed = [](auto change) {
        SizingCase c = nominalAsSaved();
        change(c);
        return c;
    };
    const Texts failed{"Niepoprawna wartość danych"};
    const Case cases[] = {
        {"a run that succeeds", nominalAsSaved(), nullptr, nullptr, {}, true},
        {"FL that is not a number", changed([](SizingCase& c) { c.FL = "x"; }), nullptr, nullptr, failed,
         false},
        {"p1 not above p2",
         changed([](SizingCase& c) { c.states[0].p2 = "600"; }),
         nullptr,
         nullptr,
         {"Ciśnienie wejściowe powinno być większe niż ciśnienie wyjściowe."},
         false},
        {"a state with Q only", changed([](SizingCase& c) { c.states[1].Q = "4"; }), nullptr, Form4->TCB2,
         failed, false},
        {"no diameters to \"Znajomość średnic\"", nominalAsSaved(), Form4->srednice, Form4->srednice, failed,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.tickedBefore && !c.tickedBefore->Checked()) {
            c.tickedBefore->toggle();
        }
        const fs::path opened = stored(c.stored);
        platform.clearMessages();
        open(opened);
        EXPECT_EQ(platform.messageTexts(), c.shown);
        EXPECT_EQ(Form4->ComboBox2->ItemIndex(), 3);
        EXPECT_EQ(Form4->LMDButton3->Enabled(), c.offered);
        EXPECT_EQ(Form4->Button1->Enabled(), c.offered);
        if (c.untickedAfter) {
            c.untickedAfter->toggle();
        }
        ASSERT_TRUE(Form4->Zapisz1->Enabled());
        save(file("zapisany.txt"));
        EXPECT_EQ(test::readFileBytes(file("zapisany.txt")), test::readFileBytes(opened));
    }
}

// A temperature outside the range holds "Zapisz jako" back until the person
// mends it; the case then saves with its kind.
TEST_F(SizingCaseFile, ACaseHeldBackByItsTemperatureKeepsItsKindWhenMended) {
    SizingCase c = nominalAsSaved();
    c.temperatureUnit = "K";
    c.states[0].T = "-5";
    const fs::path opened = stored(c);
    open(opened);
    EXPECT_EQ(platform.messageTexts(), Texts{"Niepoprawna wartość danych"});
    EXPECT_EQ(Form4->ComboBox2->Text(), "Trójdrogowy");
    EXPECT_FALSE(Form4->Zapisz1->Enabled());

    retype(Form4->Edit6, "293");
    ASSERT_TRUE(Form4->Zapisz1->Enabled());
    save(file("zapisany.txt"));
    std::string expected = test::readFileBytes(opened);
    expected.replace(15, 5, std::string("293\0\0", 5));
    EXPECT_EQ(test::readFileBytes(file("zapisany.txt")), expected);
}

// A run that leaves the kind list closed keeps the stored kind for a save,
// but neither the open nor a Kvs pick that offers no kind opens the check or
// the proposal with it.
TEST_F(SizingCaseFile, AKindNoRunOfferedOpensNeitherTheCheckNorTheProposal) {
    SizingCase c = nominalAsSaved();
    c.kind = "Przelotowy";
    c.states[1] = {"500", "499,9", "5000", "20"};
    c.d = "50";
    c.D1 = "65";
    c.D2 = "65";
    const fs::path opened = stored(c);
    // The minimal state's flow asks for more than the pipe: no kind is offered.
    open(opened);
    EXPECT_EQ(platform.messageTexts(), Texts{"STAN MINIMALNY!!! Za duza wartosc srednicy D1"});
    EXPECT_EQ(Form4->ComboBox2->ItemIndex(), 2);
    EXPECT_FALSE(Form4->ComboBox2->Enabled());
    EXPECT_FALSE(Form4->LMDButton3->Enabled());
    EXPECT_FALSE(Form4->Button1->Enabled());

    platform.clearMessages();
    Form4->KVS->pick(1);
    EXPECT_EQ(platform.messageTexts(), Texts{"Punkt pracy poza obszarem charakterystyki"});
    EXPECT_FALSE(Form4->ComboBox2->Enabled());
    EXPECT_FALSE(Form4->LMDButton3->Enabled());
    EXPECT_FALSE(Form4->Button1->Enabled());

    ASSERT_TRUE(Form4->Zapisz1->Enabled());
    save(file("zapisany.txt"));
    EXPECT_EQ(test::readFileBytes(file("zapisany.txt")).size(), 335u);
    EXPECT_EQ(test::readFileBytes(file("zapisany.txt")), test::readFileBytes(opened));

    // A Kvs within the characteristic offers the list, and the kind in it.
    test::choose(Form4->KVS, "10");
    EXPECT_TRUE(Form4->ComboBox2->Enabled());
    EXPECT_EQ(Form4->ComboBox2->Text(), "Przelotowy");
    EXPECT_TRUE(Form4->Button1->Enabled());
}

TEST_F(SizingCaseFile, TheOpenClicksObliczEvenWhenItIsDisabled) {
    // 200 °C lies above the boiling point at 500 kPa: the input rules block "OBLICZ".
    SizingCase c = nominalOnly();
    c.states[0].T = "140";
    c.states[2] = {"500", "300", "10", "200"};
    open(stored(c));
    EXPECT_FALSE(Form4->BitBtn1->Enabled());
    EXPECT_FALSE(Form4->Edit12->Text().empty());
}

TEST_F(SizingCaseFile, AFailureInAStateBoxsReactionEndsTheOpenThere) {
    Form39->Edit9->SetText("0,7");
    SizingCase c = nominalOnly();
    c.states[0].p1 = "1,,2";
    c.d = "50";
    open(stored(c));
    EXPECT_EQ(platform.errorTexts().back(), "'1,,2' is not a valid floating point value.");
    EXPECT_TRUE(Form4->TCB1->Checked());
    EXPECT_EQ(Form4->Edit13->Text(), "");
    EXPECT_EQ(Form4->Edit12->Text(), "");
    EXPECT_EQ(Form39->Edit9->Text(), "0,7");
}

TEST_F(SizingCaseFile, TheFileIsClosedWhateverTheOpenMeetsOnTheWay) {
    auto openFiles = [] {
        return std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator());
    };
    SizingCase failing = nominalOnly();
    failing.states[0].p1 = "1,,2";
    const fs::path files[] = {stored(nominalOnly(), "dobry.txt"), stored(failing, "zly.txt")};
    test::writeFileBytes(file("krotki.txt"), std::string(100, '1'));
    auto before = openFiles();
    for (const fs::path& f : {files[0], files[1], file("krotki.txt"), file("brak.txt")}) {
        open(f);
        EXPECT_EQ(openFiles(), before) << f;
    }
}

TEST_F(SizingCaseFile, CancelledDialogsChangeNothing) {
    Form39->Edit9->SetText("0,7");
    platform.queueFileAnswer(std::nullopt);
    Form4->Otwrz1->clickByUser();
    EXPECT_EQ(Form39->Edit9->Text(), "0,7");
    EXPECT_TRUE(platform.messages().empty());

    typeState(State::Nominal, "500", "300", "10", "20");
    valve(Tab::Water, "0,9");
    platform.queueFileAnswer(std::nullopt);
    Form4->Zapisz1->clickByUser();
    EXPECT_TRUE(fs::is_empty(cases.path()));
}

TEST_F(SizingCaseFile, ASaveThatFailsSaysSoAndLeavesTheEarlierFile) {
    const std::string earlier = std::string(335, 'e');
    test::writeFileBytes(file(), earlier);
    fs::permissions(cases.path(), fs::perms::owner_read | fs::perms::owner_exec);
    typeState(State::Nominal, "500", "300", "10", "20");
    valve(Tab::Water, "0,9");
    const std::string expected =
        "Nie można zapisać pliku:\n" + file().string() + "\nPlik pozostał bez zmian.";
    int status = test::runAsOwnerOf(cases.path(), [&] {
        testing::internal::CaptureStderr();
        save(file());
        bool logged = testing::internal::GetCapturedStderr() == "Cannot open output file.\n";
        return logged && platform.messageTexts() == Texts{expected} ? 0 : 1;
    });
    EXPECT_EQ(status, 0);
    fs::permissions(cases.path(), fs::perms::owner_all);
    EXPECT_EQ(test::readFileBytes(file()), earlier);
}

}  // namespace
}  // namespace duvo
