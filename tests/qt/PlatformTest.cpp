// The Qt platform's services: message boxes, file dialogs, timers, sleeping,
// help and links, pictures, printing and measuring text.
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sstream>

#include "FileDialogSteps.h"
#include "QtFixture.h"
#include "common/InstallFolder.h"
#include "support/CatalogueFixtures.h"
#include "support/FileFaults.h"
#include "support/OtherSession.h"

namespace duvo::test {
namespace {

class Services : public QtApp {};

TEST_F(Services, AMessageBoxShowsCaptionTextIconAndReturnsTheChosenButton) {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    whenModal([&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        for (QAbstractButton* b : box->buttons()) {
            if (b->text() == "Nie") {
                b->click();
            }
        }
    });
    MsgResult r = platform.messageBox("Uwaga", "Czy zapisać dobór?", MsgButtons::YesNo, MsgIcon::Question);
    EXPECT_EQ(r, MsgResult::No);
    EXPECT_EQ(title, "Uwaga");
    EXPECT_EQ(text, QString::fromUtf8("Czy zapisać dobór?"));
    EXPECT_EQ(icon, QMessageBox::Question);
}

TEST_F(Services, TheErrorBoxOfAPersonsActionHasAStopIcon) {
    window->LMDButton1->OnClick = [](TObject*) {
        throw std::runtime_error("'abc' is not a valid floating point value");
    };
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    whenModal([&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        text = box->text();
        icon = box->icon();
        box->buttons().front()->click();
    });
    qobject_cast<QPushButton*>(widgetOf(window->LMDButton1))->click();
    EXPECT_EQ(text, "'abc' is not a valid floating point value.");
    EXPECT_EQ(icon, QMessageBox::Critical);
}

TEST_F(Services, AFileDialogTranslatesTheFilterAndAnswersTheChosenFile) {
    QStringList filters;
    QString suffix;
    whenModal([&] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        filters = d->nameFilters();
        suffix = d->defaultSuffix();
        typeFileName(*d, folder.path() / "dobor");
        QMetaObject::invokeMethod(d, "accept");
    });
    FileDialogRequest request;
    request.save = true;
    request.filter = "Plik tekstowy (*.txt)|*.txt";
    request.defaultExt = ".txt";
    request.initialDir = folder.path().string();
    std::optional<FileDialogAnswer> answer = platform.fileDialog(request);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(filters, QStringList{"Plik tekstowy (*.txt)"});
    EXPECT_EQ(suffix, "txt");
    EXPECT_EQ(answer->fileName, (folder.path() / "dobor.txt").string());
    EXPECT_EQ(answer->filterIndex, 1);
    whenModal([] { QApplication::activeModalWidget()->close(); });
    EXPECT_FALSE(platform.fileDialog(request).has_value()) << "cancelled";
}

TEST_F(Services, ASaveDialogCompletesTheNameByTheChosenFilterAndAsksBeforeReplacing) {
    FileDialogRequest request;
    request.save = true;
    request.filter = "JPEG (*.jpg)|*.jpg|Bitmaps (*.bmp)|*.bmp|Wszystkie pliki (*.bmp)|*.bmp;*.jpg";
    request.defaultExt = "jpg";
    request.initialDir = folder.path().string();
    const std::string typed = (folder.path() / "arkusz").string();
    auto answerWith = [&](int filter, bool replace) {
        whenModal([&, filter, replace] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            chooseFilter(*d, filter);
            typeFileName(*d, typed);
            if (replace) {
                whenModal([] {
                    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                    ASSERT_NE(box, nullptr) << "the dialog asks before replacing";
                    box->button(QMessageBox::Yes)->click();
                });
            }
            QMetaObject::invokeMethod(d, "accept");
        });
    };
    answerWith(1, false);
    std::optional<FileDialogAnswer> bitmap = platform.fileDialog(request);
    ASSERT_TRUE(bitmap.has_value());
    EXPECT_EQ(bitmap->fileName, typed + ".bmp");
    EXPECT_EQ(bitmap->filterIndex, 2);
    answerWith(2, false);
    std::optional<FileDialogAnswer> any = platform.fileDialog(request);
    ASSERT_TRUE(any.has_value());
    EXPECT_EQ(any->fileName, typed + ".jpg") << "two extensions: the default one";

    std::ofstream(typed + ".jpg") << "earlier";
    answerWith(0, false);
    std::optional<FileDialogAnswer> quiet = platform.fileDialog(request);
    ASSERT_TRUE(quiet.has_value()) << "replaced without a question";
    request.overwritePrompt = true;
    answerWith(0, true);
    std::optional<FileDialogAnswer> asked = platform.fileDialog(request);
    ASSERT_TRUE(asked.has_value());
    EXPECT_EQ(asked->fileName, typed + ".jpg");
}

TEST_F(Services, TimersTickBetweenEventsAndASleepHoldsThem) {
    window->Timer1->SetInterval(20);
    int ticks = 0;
    window->Timer1->OnTimer = [&](TObject*) {
        ++ticks;
        window->Timer1->SetEnabled(false);
    };
    window->Timer1->SetEnabled(true);
    platform.sleep(60);
    EXPECT_EQ(ticks, 0) << "no timer while asleep";
    QElapsedTimer waited;
    waited.start();
    while (ticks == 0 && waited.elapsed() < 2000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    EXPECT_EQ(ticks, 1);
    QTest::qWait(60);
    EXPECT_EQ(ticks, 1) << "the first tick stopped the timer";
}

TEST_F(Services, HelpWebPagesAndMailGoToTheDesktop) {
    std::filesystem::path page = helpFolder(folder.path()) / "DUVO2010.html";
    std::filesystem::create_directories(page.parent_path());
    std::ofstream(page) << "<html></html>";
    std::vector<QUrl> opened;
    platform.setUrlOpener([&](const QUrl& url) {
        opened.push_back(url);
        return true;
    });
    platform.showHelp("C:\\Program Files\\DUVO 2010\\Help\\DUVO2010.HLP", 3, 0);
    platform.openUrl("www.example.com");
    platform.openMail("biuro@example.com");
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(QString::fromStdString(page.string())));
    EXPECT_EQ(opened[1].host(), "www.example.com");
    EXPECT_EQ(opened[2].toString(), "mailto:biuro@example.com");
}

TEST_F(Services, WhatCannotBeOpenedIsNamedInAMessage) {
    std::filesystem::path page = helpFolder(folder.path()) / "DUVO2010.html";
    struct Case {
        const char* name;
        bool pageThere;
        std::function<void(QtPlatform&)> request;
        std::string text;
        int launches;
    };
    const Case cases[] = {
        {"help", true, [](QtPlatform& p) { p.showHelp("DUVO2010.HLP", 3, 0); },
         "Nie można otworzyć pliku pomocy \"" + page.string() + "\".", 1},
        {"help page missing", false, [](QtPlatform& p) { p.showHelp("DUVO2010.HLP", 3, 0); },
         "Nie można otworzyć pliku pomocy \"" + page.string() + "\".", 0},
        {"web page", true, [](QtPlatform& p) { p.openUrl("http://www.producent.example"); },
         "Nie można otworzyć strony \"http://www.producent.example\".", 1},
        {"mail", true, [](QtPlatform& p) { p.openMail("biuro@producent.example"); },
         "Nie można otworzyć adresu \"mailto:biuro@producent.example\".", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(page.parent_path());
        if (c.pageThere) {
            std::filesystem::create_directories(page.parent_path());
            std::ofstream(page) << "<html></html>";
        }
        // A desktop without a launcher: nothing takes the request.
        int launches = 0;
        platform.setUrlOpener([&](const QUrl&) {
            ++launches;
            return false;
        });
        QString title;
        QString text;
        whenModal([&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            text = box->text();
            box->buttons().front()->click();
        });
        c.request(platform);
        EXPECT_EQ(launches, c.launches);
        EXPECT_EQ(title, "DUVO 2010");
        EXPECT_EQ(text, QString::fromStdString(c.text));
    }
}

// The desktop's launcher as a script alone on the search path: it notes the
// signals it was started with ignoring and blocked, and what it was asked to
// open, and ends with the given status.
class FakeLauncher {
public:
    FakeLauncher(const std::filesystem::path& folder, std::optional<int> status, int seconds = 0)
        : folder_(folder) {
        std::filesystem::create_directories(folder);
        if (status) {
            std::filesystem::path script = folder / "xdg-open";
            std::ofstream(script) << "#!/bin/sh\nwhile read -r key value; do case $key in SigBlk:|SigIgn:) "
                                     "echo \"$key $value\";; esac; done < /proc/$$/status > '"
                                  << startSignals().string() << "'\n/bin/sleep " << seconds
                                  << "\nprintf '%s' \"$1\" > '" << noted().string() << "'\nexit " << *status
                                  << "\n";
            std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        }
        savedPath_ = std::getenv("PATH") ? std::getenv("PATH") : "";
        setenv("PATH", folder.c_str(), 1);
    }
    ~FakeLauncher() { setenv("PATH", savedPath_.c_str(), 1); }

    std::filesystem::path noted() const { return folder_ / "opened.txt"; }
    std::filesystem::path startSignals() const { return folder_ / "signals.txt"; }

private:
    std::filesystem::path folder_;
    std::string savedPath_;
};

// Reads and closes every message box that comes up while it lives.
class BoxReader {
public:
    BoxReader() {
        QObject::connect(&closer_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts << box->text();
                box->buttons().front()->click();
            }
        });
        closer_.start(10);
    }

    QStringList texts;

private:
    QTimer closer_;
};

TEST_F(Services, TheDesktopsLauncherOpensThePageOrItsFailureIsNamed) {
    std::filesystem::path page = helpFolder(folder.path()) / "DUVO2010.html";
    std::filesystem::create_directories(page.parent_path());
    std::ofstream(page) << "<html></html>";
    const QString failure =
        QString::fromStdString("Nie można otworzyć pliku pomocy \"" + page.string() + "\".");
    struct Case {
        const char* name;
        std::optional<int> status;
        bool launched;
        bool told;
    };
    const Case cases[] = {
        {"the launcher opens it", 0, true, false},
        {"no application for the page", 3, true, true},
        {"no launcher", std::nullopt, false, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeLauncher launcher(folder.path() / ("bin" + std::to_string(n++)), c.status);
        BoxReader boxes;
        platform.showHelp("DUVO2010.HLP", 3, 0);
        QElapsedTimer waited;
        waited.start();
        while (boxes.texts.isEmpty() && waited.elapsed() < (c.told ? 5000 : 500)) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        EXPECT_EQ(std::filesystem::exists(launcher.noted()), c.launched);
        if (c.launched) {
            EXPECT_EQ(test::readFileBytes(launcher.noted()),
                      QUrl::fromLocalFile(QString::fromStdString(page.string()))
                          .toString(QUrl::FullyEncoded)
                          .toStdString());
        }
        EXPECT_EQ(boxes.texts, c.told ? QStringList{failure} : QStringList{});
    }
}

// Signals that the program ignores or blocks of its own while it launches.
class ProgramSignals {
public:
    ProgramSignals() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        for (std::size_t i = 0; i < std::size(kIgnored); ++i) {
            ::sigaction(kIgnored[i], &ignore, &before_[i]);
        }
        sigset_t blocked;
        sigemptyset(&blocked);
        sigaddset(&blocked, SIGUSR2);
        pthread_sigmask(SIG_BLOCK, &blocked, &mask_);
    }
    ~ProgramSignals() {
        pthread_sigmask(SIG_SETMASK, &mask_, nullptr);
        for (std::size_t i = 0; i < std::size(kIgnored); ++i) {
            ::sigaction(kIgnored[i], &before_[i], nullptr);
        }
    }

private:
    static constexpr int kIgnored[] = {SIGPIPE, SIGXFSZ, SIGUSR1};
    struct sigaction before_[std::size(kIgnored)]{};
    sigset_t mask_{};
};

// The standard input and output closed while it lives, as in a program
// started without them.
class ClosedStreams {
public:
    explicit ClosedStreams(bool closed) {
        if (closed) {
            std::fflush(stdout);
            in_ = ::fcntl(0, F_DUPFD_CLOEXEC, 3);
            out_ = ::fcntl(1, F_DUPFD_CLOEXEC, 3);
            ::close(0);
            ::close(1);
        }
    }
    ~ClosedStreams() {
        for (auto [saved, fd] : {std::pair{in_, 0}, std::pair{out_, 1}}) {
            if (saved >= 0) {
                ::dup2(saved, fd);
                ::close(saved);
            }
        }
    }

private:
    int in_ = -1;
    int out_ = -1;
};

TEST_F(Services, ALaunchStartsWithEverySignalAtItsDefaultAndItsStatusComesBackWhateverTheStreams) {
    struct Case {
        const char* name;
        bool streamsClosed;
    };
    const Case cases[] = {
        {"standard streams open", false},
        {"standard input and output closed", true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeLauncher launcher(folder.path() / ("bin" + std::to_string(n++)), 0);
        BoxReader boxes;
        {
            ClosedStreams streams(c.streamsClosed);
            // The status pipe's read end takes the lowest free descriptor
            // and is closed once the status has been heard.
            int readEnd = ::fcntl(2, F_DUPFD_CLOEXEC, 0);
            ::close(readEnd);
            {
                ProgramSignals ignoredAndBlocked;
                platform.openUrl("http://www.producent.example");
            }
            QElapsedTimer waited;
            waited.start();
            while ((::fcntl(readEnd, F_GETFD) >= 0 || !std::filesystem::exists(launcher.noted())) &&
                   waited.elapsed() < 10000) {
                QTest::qWait(10);
            }
        }
        EXPECT_EQ(boxes.texts.join('\n').toStdString(), "");
        ASSERT_TRUE(std::filesystem::exists(launcher.noted()));
        EXPECT_EQ(test::readFileBytes(launcher.startSignals()),
                  "SigBlk: 0000000000000000\nSigIgn: 0000000000000000\n");
    }
}

// What Qt reports while the platform goes, one text per report.
QStringList* reported = nullptr;
void noteReport(QtMsgType, const QMessageLogContext&, const QString& text) {
    *reported << text;
}

TEST_F(Services, ALaunchGoesOnWhenThePlatformEndsAndNothingIsReported) {
    FakeLauncher launcher(folder.path() / "bin", 0, 1);
    QStringList reports;
    reported = &reports;
    QtMessageHandler before = qInstallMessageHandler(noteReport);
    {
        QtPlatform ending(folder.path());
        ending.openUrl("http://www.producent.example");
    }
    qInstallMessageHandler(before);
    QElapsedTimer waited;
    waited.start();
    while (!std::filesystem::exists(launcher.noted()) && waited.elapsed() < 10000) {
        QTest::qWait(20);
    }
    EXPECT_EQ(test::readFileBytes(launcher.noted()), "http://www.producent.example");
    EXPECT_EQ(reports, QStringList{});
}

TEST_F(Services, TwoPlatformsOnOneDataFolderExcludeEachOtherUntilTheFirstGoes) {
    const std::filesystem::path data = folder.path() / "DUVO 2010";
    std::filesystem::create_directory(data);
    auto first = std::make_unique<QtPlatform>(data);
    ASSERT_TRUE(first->acquireInstanceLock(data, "CREATE_MUTEX_TEST"));
    OtherSession session(folder.path() / "session", OtherSession::Variables::Fresh);
    QtPlatform second(data);
    EXPECT_FALSE(second.acquireInstanceLock(data, "CREATE_MUTEX_TEST"));
    first.reset();
    EXPECT_TRUE(second.acquireInstanceLock(data, "CREATE_MUTEX_TEST"));

    std::filesystem::create_directory(data / ".Zajety.lock");
    EXPECT_THROW(second.acquireInstanceLock(data, "Zajety"), FolderLockError) << "never counted as free";
}

TEST_F(Services, ARenderedFormHasItsClientSizeAndShowsItsControls) {
    RgbImage image = platform.renderControl(*window);
    EXPECT_EQ(image.width, 792);
    EXPECT_EQ(image.height, 534);
    ASSERT_EQ(image.pixels.size(), 792u * 534u * 3u);
    std::set<std::uint32_t> colours;
    for (std::size_t i = 0; i + 2 < image.pixels.size(); i += 3) {
        colours.insert(image.pixels[i] << 16 | image.pixels[i + 1] << 8 | image.pixels[i + 2]);
    }
    EXPECT_GT(colours.size(), 10u) << "not blank";
    EXPECT_TRUE(colours.count(0xFF0000)) << "the red result label is in the picture";
    RgbImage hidden = platform.renderControl(*dialog);
    EXPECT_EQ(hidden.width, 300);
    EXPECT_EQ(hidden.height, 110);
    std::set<std::uint8_t> shades(hidden.pixels.begin(), hidden.pixels.end());
    EXPECT_GT(shades.size(), 3u) << "a window never shown paints too";
    RgbImage panel = platform.renderControl(*window->GroupBox1);
    EXPECT_EQ(panel.width, window->GroupBox1->Width());
}

TEST_F(Services, PrintingPaintsOntoThePageAndMeasuresItInDevicePixels) {
    QPrinter& printer = platform.printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    std::string file = (folder.path() / "zamowienie.pdf").string();
    printer.setOutputFileName(QString::fromStdString(file));
    EXPECT_THROW(platform.printControl(*window, 0, 0, 1, 1), PrinterError);
    platform.beginDoc("Strona");
    EXPECT_GT(platform.pageWidth(), 3000) << "device pixels of a high-resolution page";
    EXPECT_GT(platform.pageHeight(), platform.pageWidth());
    platform.printControl(*window->GroupBox1, 100, 100, 1, 1);
    platform.endDoc();
    EXPECT_GT(std::filesystem::file_size(file), 1000u);
}

TEST_F(Services, APrintedControlIsStretchedOntoThePageAndAnAbortedDocumentLeavesNoFile) {
    QPrinter& printer = platform.printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    std::string file = (folder.path() / "strona.pdf").string();
    printer.setOutputFileName(QString::fromStdString(file));
    platform.beginDoc("Strona");
    EXPECT_THROW(platform.beginDoc("Strona"), PrinterError) << "one document at a time";
    platform.printControl(*window->GroupBox1, 1, 1, 3.5, 7.25);
    platform.abortDoc();
    EXPECT_FALSE(std::filesystem::exists(file)) << "nothing of an aborted document is kept";
    EXPECT_THROW(platform.endDoc(), PrinterError) << "no document is open";
    platform.abortDoc();

    platform.beginDoc("Strona");
    platform.printControl(*window, 1, 1, 2.0, 2.0);
    platform.endDoc();
    EXPECT_GT(std::filesystem::file_size(file), 1000u);

    printer.setOutputFileName(QString::fromStdString((folder.path() / "brak" / "strona.pdf").string()));
    EXPECT_THROW(platform.beginDoc("Strona"), PrinterError) << "a printer that cannot start";
    EXPECT_THROW(platform.printControl(*window, 0, 0, 1, 1), PrinterError);
}

// The first value of a JPEG file's first quantisation table: what its quality made of 16.
int firstQuantisationValue(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::size_t at = bytes.find("\xFF\xDB");
    if (at == std::string::npos || at + 5 >= bytes.size()) {
        return -1;
    }
    return static_cast<unsigned char>(bytes[at + 5]);
}

TEST_F(Services, PicturesAreWrittenAsJpegOfTheirQualityOrAsBitmaps) {
    RgbImage image = platform.renderControl(*window);
    std::string jpeg = (folder.path() / "okno.jpg").string();
    std::string bitmap = (folder.path() / "okno.bmp").string();
    ASSERT_TRUE(platform.writePicture(image, jpeg, PictureFormat::Jpeg, 30));
    ASSERT_TRUE(platform.writePicture(image, bitmap, PictureFormat::Bmp, 0));
    QImage fromJpeg(QString::fromStdString(jpeg), "JPEG");
    QImage fromBitmap(QString::fromStdString(bitmap), "BMP");
    ASSERT_FALSE(fromJpeg.isNull());
    ASSERT_FALSE(fromBitmap.isNull());
    EXPECT_EQ(fromJpeg.size(), QSize(792, 534));
    EXPECT_EQ(fromBitmap.size(), QSize(792, 534));
    // Quality 30 scales the tables by 5000 / 30 = 166 %: the 16 of the luminance table becomes 27.
    EXPECT_EQ(firstQuantisationValue(jpeg), 27);
    QImage exact = fromBitmap.convertToFormat(QImage::Format_RGB888);
    EXPECT_EQ(0, std::memcmp(exact.constScanLine(100), image.pixels.data() + 100 * 792 * 3, 792 * 3))
        << "a bitmap keeps every pixel";
    QColor corner = fromJpeg.pixelColor(2, 2);
    QColor expected(image.pixels[(2 * 792 + 2) * 3], image.pixels[(2 * 792 + 2) * 3 + 1],
                    image.pixels[(2 * 792 + 2) * 3 + 2]);
    EXPECT_LT(std::abs(corner.red() - expected.red()) + std::abs(corner.green() - expected.green()), 40);
}

TEST_F(Services, AFailedPictureLeavesNoFileAndAnEarlierOneAsItWas) {
    RgbImage image = platform.renderControl(*window);
    std::filesystem::path closed = folder.path() / "tylko_do_odczytu";
    std::filesystem::create_directories(closed);
    int written = runAsOwnerOf(folder.path(), [&] {
        std::filesystem::permissions(closed,
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        return platform.writePicture(image, (closed / "arkusz.bmp").string(), PictureFormat::Bmp, 0) ? 1 : 0;
    });
    EXPECT_EQ(written, 0) << "a read-only folder takes no picture";
    std::filesystem::permissions(closed, std::filesystem::perms::owner_all);
    EXPECT_TRUE(std::filesystem::is_empty(closed));

    std::filesystem::path earlier = folder.path() / "arkusz.bmp";
    std::ofstream(earlier) << "earlier picture";
    {
        FileSizeLimit fullDisk(4096);
        EXPECT_FALSE(platform.writePicture(image, earlier.string(), PictureFormat::Bmp, 0));
    }
    std::ifstream in(earlier);
    std::stringstream kept;
    kept << in.rdbuf();
    EXPECT_EQ(kept.str(), "earlier picture");
    int files = 0;
    for ([[maybe_unused]] const auto& f : std::filesystem::directory_iterator(folder.path())) {
        ++files;
    }
    EXPECT_EQ(files, 2) << "the closed folder and the earlier picture, no half-written file";
    EXPECT_FALSE(
        platform.writePicture(RgbImage{}, (folder.path() / "pusty.jpg").string(), PictureFormat::Jpeg, 30));
}

TEST_F(Services, TextIsMeasuredInTheFontsPixels) {
    TFont arial;
    arial.Name = "Arial";
    arial.Size = 10;
    TextExtent one = platform.measureText("Dobór", arial);
    TextExtent longer = platform.measureText("Dobór zaworu", arial);
    TextExtent lines = platform.measureText("Dobór\r\nzaworu", arial);
    EXPECT_GT(one.width, 20);
    EXPECT_GT(longer.width, one.width);
    EXPECT_GE(one.height, 13);
    EXPECT_GT(lines.height, one.height);
    window->Label1->SetCaption("Ciśnienie na wlocie p1");
    EXPECT_EQ(window->Label1->Width(),
              platform.measureText("Ciśnienie na wlocie p1", window->Label1->Font()).width)
        << "a label sizes itself by the screen's measure";
}

}  // namespace
}  // namespace duvo::test
