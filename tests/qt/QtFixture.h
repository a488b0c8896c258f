#pragma once
// The Qt platform with the one application of the process and the sample
// window shown, on the offscreen display.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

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

    // Runs step once a modal window (a dialog, a message box) or a popup menu
    // is up; gives up after two seconds, closing whatever is up.
    static void whenModal(std::function<void()> step) {
        auto* timer = new QTimer;
        auto tries = std::make_shared<int>(0);
        QObject::connect(timer, &QTimer::timeout, [timer, tries, step = std::move(step)] {
            QWidget* up = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                            : QApplication::activeModalWidget();
            if (up && up->isVisible()) {
                timer->stop();
                timer->deleteLater();
                step();
            } else if (++*tries > 200) {
                timer->stop();
                timer->deleteLater();
                ADD_FAILURE() << "no modal window came up";
            }
        });
        timer->start(10);
    }
};

}  // namespace duvo::test
