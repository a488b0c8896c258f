#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "catalogue/CatalogueFiles.h"
#include "catalogue/CatalogueOperations.h"
#include "catalogue_windows/Zawor.h"
#include "common/EmbeddedData.h"
#include "common/InstallFolder.h"
#include "db/DefaultTables.h"
#include "order/Formularz.h"
#include "parameter_check/Kontrola.h"
#include "reference_tables/Vorlan6u.h"
#include "reference_tables/Vorlan8u.h"
#include "shell/About.h"
#include "shell/Czolowka.h"
#include "shell/FirstStart.h"
#include "shell/Haslo.h"
#include "shell/Kontakt.h"
#include "shell/Ustawienia.h"
#include "shell/WindowRegistry.h"
#include "shell/Wyswietlenie.h"
#include "sizing/ZmienneObliczen.h"
#include "sizing_form/Dobor_zaworu.h"
#include "support/CatalogueFixtures.h"
#include "support/FileFaults.h"
#include "support/OtherSession.h"
#include "support/StartedProgram.h"
#include "ui/Help.h"
#include "ui/Image.h"
#include "ui/Menu.h"

namespace duvo {
namespace {

namespace fs = std::filesystem;
using test::StartedProgram;

const std::vector<std::string> kCreationOrder = {
    "Form3",    "Form1",  "Form4",  "Form5",  "Form6",  "Form8",  "Form10", "Form11", "Form12",
    "Form13",   "Form14", "Form15", "Form16", "Form17", "Form18", "Form20", "Form21", "Form22",
    "Form23",   "Form24", "Form25", "Form26", "Form27", "Form28", "Form29", "Form30", "Form31",
    "Form32",   "Form33", "Form34", "Form35", "Form9",  "Form36", "Form7",  "Form19", "Form38",
    "AboutBox", "Form39", "Form37", "Form37", "Form40", "Form40", "Form37"};

class StartUp : public StartedProgram {};

TEST_F(StartUp, CreatesEveryWindowInItsOrderHiddenWithTheLastInstancesInTheGlobals) {
    app = startApplication(platform, install);
    ASSERT_TRUE(app);

    std::vector<std::string> names;
    for (TForm* form : app->forms()) {
        names.push_back(form->Name());
        EXPECT_FALSE(form->Visible()) << form->Name();
    }
    EXPECT_EQ(names, kCreationOrder);  // the title page is gone
    const auto& forms = app->forms();
    EXPECT_EQ(app->MainForm(), Form3);
    EXPECT_EQ(forms[1], Form1);
    EXPECT_EQ(forms[2], Form4);
    EXPECT_EQ(forms[42], Form37);
    EXPECT_EQ(forms[41], Form40);
    EXPECT_NE(forms[38], Form37);
    EXPECT_NE(forms[40], Form40);
    // The reference tables are open on their first rows for the sizing window.
    EXPECT_TRUE(Form6->Table1->Active());
    EXPECT_EQ(Form6->DataSource1->DataSet(), Form6->Table1);
    EXPECT_EQ(Form8->Table1->RecNo(), 1);
    // The parameter-check window took the sizing window's nominal p1 when it was made.
    EXPECT_EQ(Form39->Edit1->Text(), Form4->Edit1->Text());

    EXPECT_EQ(app->Title(), "DUVO 2010");
    EXPECT_EQ(app->HelpFile(), (install / "Help" / "DUVO2010.html").string());
    EXPECT_EQ(platform.sleeps(), std::vector<int>{2000});
    EXPECT_EQ(platform.repaints(), 2);  // the title page, before and after the creations
    EXPECT_EQ(platform.locks(), std::vector<std::string>{"CREATE_MUTEX_TEST"});
    EXPECT_TRUE(platform.messages().empty());
    EXPECT_EQ(platform.messageLoopRuns(), 0);

    app->Run();
    EXPECT_EQ(platform.messageLoopRuns(), 1);
    EXPECT_TRUE(Form3->Visible());
    EXPECT_FALSE(Form1->Visible());
    EXPECT_EQ(Form3->ActiveControl(), Form3->Haslo);
    EXPECT_FALSE(Form3->BitBtn1->Enabled());
    EXPECT_EQ(Form3->Uzytkownik->Text(), "Admin");
}

TEST_F(StartUp, TheRegistryNamesEveryCreatedWindowAndResetsItsGlobal) {
    std::vector<std::string> registered;
    for (const WindowEntry& w : windowRegistry()) {
        registered.push_back(w.global);
    }
    EXPECT_EQ(registered, kCreationOrder);

    startAsAdmin();
    for (const WindowEntry& w : windowRegistry()) {
        ASSERT_NE(w.instance(), nullptr) << w.global;
        EXPECT_EQ(w.instance()->Name(), w.global);
    }
    EXPECT_EQ(&window("Form4"), Form4);
    EXPECT_EQ(&open("Form15"), Form15);
    EXPECT_TRUE(Form15->Visible());

    Zmienne.Kv = 7;
    Nadcisnienie = 1;
    forgetWindows();
    for (const WindowEntry& w : windowRegistry()) {
        EXPECT_EQ(w.instance(), nullptr) << w.global;
    }
    EXPECT_EQ(Zmienne.Kv, ZmienneObliczen{}.Kv);
    EXPECT_EQ(Nadcisnienie, 0);
}

TEST_F(StartUp, EveryPictureTheShellShowsIsCompiledIn) {
    app = startApplication(platform, install);
    ASSERT_TRUE(app);
    TForm2* title = NewForm<TForm2>(app.get());
    std::vector<TPicture> pictures;
    for (TForm* form : {static_cast<TForm*>(title), static_cast<TForm*>(Form3), static_cast<TForm*>(Form1),
                        static_cast<TForm*>(Form13), static_cast<TForm*>(AboutBox)}) {
        for (int i = 0; i < form->ComponentCount(); ++i) {
            if (auto* image = dynamic_cast<TImage*>(form->Components(i))) {
                pictures.push_back(image->Picture());
            } else if (auto* item = dynamic_cast<TMenuItem*>(form->Components(i)); item && item->Parent()) {
                if (!item->Bitmap().empty()) {
                    pictures.push_back(item->Bitmap());
                }
            }
        }
    }
    EXPECT_EQ(pictures.size(), 5u + 12u + 3u + 1u);
    for (const TPicture& picture : pictures) {
        EXPECT_EQ(picture.source, TPicture::Source::Embedded) << picture.path;
        EXPECT_TRUE(embeddedFiles().contains(picture.path)) << picture.path;
    }
    delete title;
}

TEST(StartUpFailure, ATableThatCannotBeOpenedEndsStartUpWithTheErrorBoxAndNoLogin) {
    for (const char* table : {kLiquidsTable, kValveTypesTable}) {
        SCOPED_TRACE(table);
        HeadlessPlatform platform;
        test::TempFolder temp;
        std::filesystem::path install = temp.path() / "DUVO 2010";
        installDefaults(install);
        // A missing table is put back; one that holds something else stays as it is.
        test::writeFileBytes(tablesFolder(install) / table, "to nie jest tabela");

        auto app = startApplication(platform, install);

        EXPECT_FALSE(app);
        ASSERT_EQ(platform.errors().size(), 1u);
        EXPECT_EQ(platform.errors()[0].caption, "DUVO 2010");
        EXPECT_NE(platform.errors()[0].text.find(table), std::string::npos);
        EXPECT_EQ(platform.messages().size(), 1u);
        EXPECT_TRUE(platform.locks().empty());
        EXPECT_TRUE(platform.sleeps().empty());
        EXPECT_EQ(platform.messageLoopRuns(), 0);
        EXPECT_EQ(Form3, nullptr);
        EXPECT_EQ(Form6, nullptr);
        EXPECT_EQ(Form8, nullptr);
        EXPECT_EQ(Application, nullptr);
    }
}

TEST_F(StartUp, ASecondInstanceSaysProgramOtwartyAfterItsTitlePageAndEnds) {
    platform.setInstanceLockTaken(true);

    app = startApplication(platform, install);

    EXPECT_FALSE(app);
    ASSERT_EQ(platform.messages().size(), 1u);
    const auto& box = platform.messages()[0];
    EXPECT_EQ(box.caption, "Error");
    EXPECT_EQ(box.text, "Program otwarty!");
    EXPECT_EQ(box.buttons, MsgButtons::Ok);
    EXPECT_EQ(box.icon, MsgIcon::None);
    EXPECT_FALSE(box.errorBox);
    EXPECT_EQ(platform.sleeps(), std::vector<int>{2000});
    EXPECT_EQ(platform.messageLoopRuns(), 0);
    EXPECT_EQ(Form3, nullptr);
}

TEST_F(StartUp, OneProgramPerDataFolderWhateverTheSessionOrThePathThatReachesIt) {
    start();
    // One application lives in a test at a time: the first program's windows
    // go, and its platform keeps the lock as the running program does.
    app.reset();
    forgetWindows();
    fs::create_directory_symlink(install, temp.path() / "shared");
    int n = 0;
    for (const fs::path& reached : {install, temp.path() / "shared"}) {
        for (auto variables : {test::OtherSession::Variables::Fresh, test::OtherSession::Variables::Unset}) {
            test::OtherSession session(temp.path() / ("session" + std::to_string(n++)), variables);
            HeadlessPlatform second;
            EXPECT_FALSE(startApplication(second, reached)) << reached;
            ASSERT_EQ(second.messages().size(), 1u) << reached;
            EXPECT_EQ(second.messages()[0].text, "Program otwarty!");
            EXPECT_EQ(second.sleeps(), std::vector<int>{2000});
        }
    }
}

TEST_F(StartUp, ALockThatCannotBeTakenEndsTheStartWithItsCause) {
    installDefaults(install);
    const fs::path elsewhere = temp.path() / "elsewhere";
    fs::create_symlink(elsewhere, install / ".CREATE_MUTEX_TEST.lock");

    app = startApplication(platform, install);

    EXPECT_FALSE(app);
    ASSERT_EQ(platform.messages().size(), 1u);
    const auto& box = platform.messages()[0];
    EXPECT_TRUE(box.errorBox);
    EXPECT_EQ(box.caption, "DUVO 2010");
    EXPECT_EQ(box.text, "Nie można zablokować folderu programu \"" + install.string() +
                            "\": plik blokady \".CREATE_MUTEX_TEST.lock\" jest dowiązaniem symbolicznym.");
    EXPECT_EQ(platform.sleeps(), std::vector<int>{2000}) << "the lock is taken after the title page";
    EXPECT_FALSE(fs::exists(elsewhere));
    EXPECT_EQ(Form3, nullptr);
    EXPECT_EQ(Application, nullptr);
}

TEST_F(StartUp, AStartRemovesWhatKilledCatalogueRewritesLeftAndNothingElse) {
    SKIP_WITHOUT_CALL_FILTER();
    start();
    app.reset();
    forgetWindows();
    const fs::path include = includeFolder(install);
    const std::string zawory = test::readFileBytes(zaworyPath(install));
    const std::string silowniki = test::readFileBytes(silownikiPath(install));
    for (const fs::path& file : {zaworyPath(install), silownikiPath(install)}) {
        ASSERT_TRUE(test::killedWhileWriting(50'000, [&] {
            ZaworyImage image;
            writeCatalogue(file, image);
        }));
    }
    test::writeFileBytes(include / "notatki.txt", "moje");
    test::writeFileBytes(include / ".Zawory.tab.kopia", "moja");
    ASSERT_EQ(std::distance(fs::directory_iterator(include), fs::directory_iterator()), 6)
        << "each killed rewrite left its temporary file";

    start();
    std::set<std::string> names;
    for (const auto& item : fs::directory_iterator(include)) {
        names.insert(item.path().filename().string());
    }
    EXPECT_EQ(names,
              (std::set<std::string>{"Zawory.tab", "Silowniki.tab", "notatki.txt", ".Zawory.tab.kopia"}));
    EXPECT_EQ(test::readFileBytes(zaworyPath(install)), zawory);
    EXPECT_EQ(test::readFileBytes(silownikiPath(install)), silowniki);
}

TEST_F(StartUp, AFreshStartWritesNothingToTheErrorStream) {
    testing::internal::CaptureStderr();
    start();
    app.reset();
    forgetWindows();
    start();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(platform.messages().empty());
}

TEST_F(StartUp, ARewritePastTheFileSizeLimitFailsAndTheProgramGoesOn) {
    // In a child, with the signal's default action as a fresh process has it.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        app = startApplication(platform, install);
        const std::string old = test::readFileBytes(zaworyPath(install));
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 100'000;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ZaworyImage image;
        testing::internal::CaptureStderr();
        ChangeResult result = appendZawor(zaworyPath(install), image, test::zaworEntry(77));
        std::string err = testing::internal::GetCapturedStderr();
        bool reported = err.find("Cannot write") != std::string::npos;
        bool kept = test::readFileBytes(zaworyPath(install)) == old;
        ::_exit(app && result == ChangeResult::writeFailed && reported && kept ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_FALSE(WIFSIGNALED(status)) << "killed by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the write did not fail as a write, or the old file changed";
}

}  // namespace
}  // namespace duvo
