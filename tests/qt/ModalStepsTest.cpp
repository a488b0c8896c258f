// A failure in a modal window stays a failure: the tests below fail on
// purpose and are disabled in the suite; the check runs them in a child run
// of this program, which must end, and reads what each one reported.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QProcessEnvironment>
#include <string>

#include "QtFixture.h"

namespace duvo::test {
namespace {

class FailingSteps : public QtApp {
protected:
    FileDialogRequest request() const {
        FileDialogRequest r;
        r.initialDir = folder.path().string();
        return r;
    }
};

TEST_F(FailingSteps, DISABLED_AStepFailsInsideAMessageBox) {
    whenModal([] {
        auto* box = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr) << "the step's own check";
    });
    MsgResult r = platform.messageBox("DUVO 2010", "Pytanie", MsgButtons::YesNo, MsgIcon::Question);
    EXPECT_EQ(r, MsgResult::No) << "closed as the harness closes it";
}

TEST_F(FailingSteps, DISABLED_AStepWaitsInsideADialogForAWindowThatNeverComes) {
    whenModal([] { whenModal([] {}); });
    EXPECT_FALSE(platform.fileDialog(request()).has_value());
}

TEST_F(FailingSteps, DISABLED_AMessageBoxNoStepAnswers) {
    platform.messageBox("DUVO 2010", "Nikt nie odpowie", MsgButtons::Ok, MsgIcon::None);
}

TEST_F(FailingSteps, DISABLED_AStepOutlivesItsTest) {
    whenModal([] {});
}

// The part of a run's output that one test printed.
std::string outputOf(const std::string& output, const std::string& test) {
    const std::string start = "[ RUN      ] FailingSteps." + test;
    std::size_t from = output.find(start);
    if (from == std::string::npos) {
        return {};
    }
    std::size_t to = output.find("[ RUN      ]", from + start.size());
    return output.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

TEST(ModalSteps, AFailingOrUnansweredStepFailsItsTestByNameClosesItsWindowAndTheRunEnds) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DUVO_TEST_MODAL_PATIENCE_MS"), QStringLiteral("300"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_also_run_disabled_tests"),
                                                          QStringLiteral("--gtest_filter=FailingSteps.*")});
    ASSERT_TRUE(child.waitForFinished(120000)) << "the failing steps left a window up and the run hangs";
    const std::string output = child.readAll().toStdString();
    EXPECT_EQ(child.exitCode(), 1) << output;

    struct Case {
        const char* test;
        const char* reported;
        bool atTheStep;  // the failure names the line of the step
    };
    const Case cases[] = {
        {"DISABLED_AStepFailsInsideAMessageBox", "the step's own check", true},
        {"DISABLED_AStepFailsInsideAMessageBox",
         "the modal step failed; closing what it left up from QMessageBox \"DUVO 2010\"", true},
        {"DISABLED_AStepWaitsInsideADialogForAWindowThatNeverComes",
         "the modal step never ran: no new modal window came up in 300 ms; closing QFileDialog", true},
        {"DISABLED_AMessageBoxNoStepAnswers",
         "QMessageBox \"DUVO 2010\" stayed up 300 ms and no step of the test answered it; closing it", false},
        {"DISABLED_AStepOutlivesItsTest", "the modal step never ran: the test ended first", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.test);
        const std::string part = outputOf(output, c.test);
        EXPECT_NE(part.find(c.reported), std::string::npos) << "reports: " << c.reported << "\n" << part;
        EXPECT_NE(part.find(std::string("[  FAILED  ] FailingSteps.") + c.test), std::string::npos) << part;
        if (c.atTheStep) {
            EXPECT_NE(part.find("ModalStepsTest.cpp:"), std::string::npos) << part;
        }
    }
}

}  // namespace
}  // namespace duvo::test
