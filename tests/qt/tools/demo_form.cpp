// Shows the sample window with every control class for a person to look at:
//   xvfb-run -s "-screen 0 1280x1024x24" build/dev/tests/duvo_demo_form [page] [dialog]
// page 1 opens the second tab; "dialog" also shows the modal dialog.
#include <QApplication>
#include <QTimer>
#include <cstring>
#include <filesystem>

#include "qt/QtPlatform.h"
#include "qt/SampleWindow.h"
#include "ui/Application.h"

int main(int argc, char** argv) {
    using namespace duvo;
    QApplication qapp(argc, argv);
    QtPlatform platform(std::filesystem::temp_directory_path() / "duvo-demo");
    TApplication app(platform);
    app.SetTitle("DUVO 2010");
    test::TSampleWindow* window = nullptr;
    test::TSampleDialog* dialog = nullptr;
    app.CreateForm(window);
    app.CreateForm(dialog);
    window->SetPosition(TPosition::poScreenCenter);
    app.OnHint = [&](TObject*) { window->StatusBar1->SetSimpleText(app.Hint()); };
    if (argc > 1 && std::strcmp(argv[1], "1") == 0) {
        window->PageControl1->SetActivePage(window->TabSheet3);
    }
    window->Edit1->SetText("250");
    window->StatusBar1->SetSimpleText("Parametry wejściowe");
    if (argc > 2 && std::strcmp(argv[2], "dialog") == 0) {
        QTimer::singleShot(300, [&] { dialog->ShowModal(); });
    }
    app.Run();
    return 0;
}
