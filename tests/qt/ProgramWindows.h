#pragma once
// The program's own windows on the Qt platform, created over an empty install
// folder after a main form: the widget a control shows in, and the placement
// rule every designed group keeps.

#include <gtest/gtest.h>

#include <QWidget>
#include <cstddef>
#include <functional>

#include "common/InstallFolder.h"
#include "qt/ControlBinding.h"
#include "qt/QtFront.h"
#include "qt/QtPlatform.h"
#include "shell/WindowRegistry.h"
#include "support/TempFolder.h"
#include "ui/Application.h"

namespace duvo::test {

inline QWidget* widgetOf(const TControl* c) {
    ControlBinding* b = QtFront::bindingOf(c);
    return b ? b->widget() : nullptr;
}

class ProgramWindows : public ::testing::Test {
protected:
    TempFolder folder;
    QtPlatform platform{folder.path()};
    TApplication app{platform};
    TForm* mainForm = nullptr;

    void SetUp() override {
        forgetWindows();
        setCurrentInstallFolder(folder.path());
        app.CreateForm(mainForm);
    }
    void TearDown() override {
        forgetWindows();
        setCurrentInstallFolder(defaultInstallFolder());
    }
};

inline bool overlap(const TRect& a, const TRect& b) {
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

// Every child of parent lies inside it and over no other child, but for the
// pairs laid over each other on purpose.
inline void expectChildrenInsideAndApart(const TWinControl* parent,
                                         const std::function<bool(const TControl*, const TControl*)>& twins) {
    const auto& children = parent->controls();
    for (std::size_t i = 0; i < children.size(); ++i) {
        const TControl* a = children[i];
        EXPECT_TRUE(a->Left() >= 0 && a->Top() >= 0 && a->Left() + a->Width() <= parent->Width() &&
                    a->Top() + a->Height() <= parent->Height())
            << a->Name() << " leaves " << parent->Name();
        for (std::size_t j = i + 1; j < children.size(); ++j) {
            const TControl* b = children[j];
            if (!twins(a, b) && !twins(b, a)) {
                EXPECT_FALSE(overlap(a->BoundsRect(), b->BoundsRect())) << a->Name() << " and " << b->Name();
            }
        }
    }
}

}  // namespace duvo::test
