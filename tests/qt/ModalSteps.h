#pragma once
// Steps a test takes in the modal windows (dialogs, message boxes) and popup
// menus that its actions bring up. A step runs once a modal or popup window
// is up other than the one that was up when the step was asked for, so a
// step asked for inside a dialog waits for the window the dialog leads to.
//
// A step that never runs, or fails, fails its test by the place it was
// written, and every modal or popup window it gave up on is closed, so that
// the action under test returns and the test ends instead of waiting for a
// window nobody answers. A modal window that no step answers fails the test
// the same way. No step outlives its test: what is still waiting when the
// test ends fails it.

#include <gtest/gtest.h>

#include <functional>
#include <source_location>

class QWidget;

namespace duvo::test {

// How long a step waits for its window, and a window for a step: ten
// seconds, or the milliseconds DUVO_TEST_MODAL_PATIENCE_MS gives.
int modalPatienceMs();

void whenModal(std::function<void()> step, std::source_location where = std::source_location::current());

// The modal or popup window on top, if it is shown.
QWidget* windowUp();

// Watches each test's steps and windows; the test program adds it once.
class ModalGuard : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override;
    void OnTestEnd(const ::testing::TestInfo&) override;
};

}  // namespace duvo::test
