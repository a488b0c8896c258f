#pragma once
// The Qt platform with the one application of the process and the sample
// window shown, on the offscreen display.

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <functional>
#include <source_location>

#include "ModalSteps.h"
#include "qt/ControlBinding.h"
#include "qt/ProgramWindows.h"
#include "qt/QtFront.h"
#include "qt/QtPlatform.h"
#include "qt/SampleWindow.h"
#include "support/TempFolder.h"
#include "ui/Application.h"

namespace duvo::test {

class QtApp : public ::testing::Test {
protected:
    TempFolder folder;
    QtPlatform platform{folder.path()};
    TApplication app{platform};
    TSampleWindow* window = nullptr;
    TSampleDialog* dialog = nullptr;

    void SetUp() override {
        app.SetTitle("DUVO 2010");
        app.CreateForm(window);
        app.CreateForm(dialog);
        window->Show();
    }

    static QWidget* widgetOf(const TControl* c) { return test::widgetOf(c); }
    template <class W>
    static W* as(const TControl* c) {
        return qobject_cast<W*>(widgetOf(c));
    }

    // A step in the next modal or popup window the test brings up (ModalSteps.h).
    static void whenModal(std::function<void()> step,
                          std::source_location where = std::source_location::current()) {
        test::whenModal(std::move(step), where);
    }
};

}  // namespace duvo::test
