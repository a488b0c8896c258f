#include "ModalSteps.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <list>
#include <memory>
#include <string>

namespace duvo::test {
namespace {

struct Step {
    std::function<void()> run;
    std::source_location where;
    QPointer<QWidget> before;  // up when the step was asked for
    QElapsedTimer waited;
    // One timer a step: a step may bring up the window of a step asked for
    // inside it, and a timer does not fire while its own tick runs.
    std::unique_ptr<QTimer> timer;
};

// The steps still waiting for their window, in the order they were asked for.
std::list<std::shared_ptr<Step>>& waiting() {
    static std::list<std::shared_ptr<Step>> steps;
    return steps;
}

// Notices a modal window that stays up while no step waits.
struct Unanswered {
    QTimer timer;
    QPointer<QWidget> up;
    QElapsedTimer since;
};
std::unique_ptr<Unanswered>& unanswered() {
    static std::unique_ptr<Unanswered> watch;
    return watch;
}

std::string describe(const QWidget* w) {
    return std::string(w->metaObject()->className()) + " \"" + w->windowTitle().toStdString() + "\"";
}

int failedParts() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    if (!test) {
        return 0;
    }
    int failed = 0;
    for (int i = 0; i < test->result()->total_part_count(); ++i) {
        failed += test->result()->GetTestPartResult(i).failed() ? 1 : 0;
    }
    return failed;
}

// Closes the modal and popup windows from the top down to `last`, or all of
// them; a dialog is cancelled so that whoever runs it goes on.
void closeDownTo(QWidget* last) {
    for (int i = 0; i < 10; ++i) {
        QWidget* top = windowUp();
        if (!top) {
            return;
        }
        if (auto* dialog = qobject_cast<QDialog*>(top)) {
            dialog->reject();
        } else {
            top->close();
        }
        if (top == last) {
            return;
        }
    }
}

void forget(const std::shared_ptr<Step>& step) {
    waiting().remove(step);
    step->timer->stop();
    step->timer.release()->deleteLater();
}

void tick(const std::shared_ptr<Step>& step) {
    QWidget* up = windowUp();
    if (up && up != step->before.data()) {
        forget(step);
        QPointer<QWidget> on = up;
        const int failedBefore = failedParts();
        step->run();
        if (failedParts() > failedBefore) {
            ADD_FAILURE_AT(step->where.file_name(), step->where.line())
                << "the modal step failed; closing what it left up"
                << (on ? " from " + describe(on) : std::string());
            closeDownTo(on);
        }
    } else if (step->waited.elapsed() > modalPatienceMs()) {
        forget(step);
        ADD_FAILURE_AT(step->where.file_name(), step->where.line())
            << "the modal step never ran: no new modal window came up in " << modalPatienceMs() << " ms"
            << (up ? "; closing " + describe(up) : std::string());
        closeDownTo(nullptr);
    }
}

void watchUnanswered() {
    Unanswered& watch = *unanswered();
    QWidget* up = windowUp();
    if (!up || !waiting().empty() || up != watch.up.data()) {
        watch.up = waiting().empty() ? up : nullptr;
        watch.since.restart();
        return;
    }
    if (watch.since.elapsed() > modalPatienceMs()) {
        ADD_FAILURE() << describe(up) << " stayed up " << modalPatienceMs()
                      << " ms and no step of the test answered it; closing it";
        closeDownTo(nullptr);
        watch.up = nullptr;
    }
}

}  // namespace

int modalPatienceMs() {
    static const int patience = [] {
        const char* set = std::getenv("DUVO_TEST_MODAL_PATIENCE_MS");
        return set ? std::atoi(set) : 10000;
    }();
    return patience;
}

QWidget* windowUp() {
    QWidget* up = QApplication::activePopupWidget();
    if (!up) {
        up = QApplication::activeModalWidget();
    }
    return up && up->isVisible() ? up : nullptr;
}

void whenModal(std::function<void()> run, std::source_location where) {
    auto step = std::make_shared<Step>();
    step->run = std::move(run);
    step->where = where;
    step->before = windowUp();
    step->waited.start();
    step->timer = std::make_unique<QTimer>();
    std::weak_ptr<Step> weak = step;
    QObject::connect(step->timer.get(), &QTimer::timeout, [weak] {
        if (std::shared_ptr<Step> s = weak.lock()) {
            tick(s);
        }
    });
    step->timer->start(10);
    waiting().push_back(std::move(step));
}

void ModalGuard::OnTestStart(const ::testing::TestInfo&) {
    unanswered() = std::make_unique<Unanswered>();
    QObject::connect(&unanswered()->timer, &QTimer::timeout, [] { watchUnanswered(); });
    unanswered()->timer.start(100);
}

void ModalGuard::OnTestEnd(const ::testing::TestInfo&) {
    unanswered().reset();
    while (!waiting().empty()) {
        std::shared_ptr<Step> step = waiting().front();
        forget(step);
        ADD_FAILURE_AT(step->where.file_name(), step->where.line())
            << "the modal step never ran: the test ended first";
    }
    if (QWidget* up = windowUp()) {
        ADD_FAILURE() << describe(up) << " is still up when the test ends; closing it";
        closeDownTo(nullptr);
    }
}

}  // namespace duvo::test
