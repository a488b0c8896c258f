// The pure pieces of the front: colours, fonts, keys, filters, help pages,
// texts and the instance lock.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <fstream>

#include "common/Utf8.h"
#include "qt/FileFilters.h"
#include "qt/HelpPages.h"
#include "qt/QtColors.h"
#include "qt/QtFonts.h"
#include "qt/QtKeys.h"
#include "qt/QtText.h"
#include "qt/StaticBindings.h"
#include "support/TempFolder.h"

namespace duvo {
namespace {

TEST(QtColors, PlainColoursAreBgrAndSystemColoursAreFixedClassicValues) {
    struct Case {
        TColor color;
        QRgb expected;
    };
    const Case cases[] = {
        {clRed, 0xFF0000},
        {clNavy, 0x000080},
        {rgbColor(1, 2, 3), 0x010203},
        {clWindow, 0xFFFFFF},
        {clBtnFace, 0xD4D0C8},
        {clActiveBorder, 0xD4D0C8},
        {cl3DLight, 0xE3E3E3},
        {clBtnHighlight, 0xFFFFFF},
        {clGrayText, 0x808080},
        {clWindowText, 0x000000},
        {clMenuBar, 0xD4D0C8},
        {clHighlight, 0x0A246A},
        {clSystemColor | 99, 0xD4D0C8},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(toQColor(c.color).rgb() & 0xFFFFFF, c.expected) << std::hex << c.color;
    }
    EXPECT_EQ(toQColor(clNone).alpha(), 0);
}

TEST(QtFonts, WindowsFamiliesMapToInstalledFontsWithTheSameMetrics) {
    EXPECT_EQ(screenFamily("Arial"), "Liberation Sans");
    EXPECT_EQ(screenFamily("MS Sans Serif"), "Liberation Sans");
    EXPECT_EQ(screenFamily("Times New Roman"), "Liberation Serif");
    EXPECT_EQ(screenFamily("Courier New"), "Liberation Mono");
    EXPECT_EQ(fontPixels(10), 13) << "Arial 13 px is a size of 10 points";
    EXPECT_EQ(fontPixels(8), 11);
    TFont arial;
    arial.Name = "Arial";
    arial.Size = 10;
    arial.Style.Bold = true;
    QFont f = toQFont(arial);
    EXPECT_EQ(f.pixelSize(), 13);
    EXPECT_TRUE(f.bold());
    EXPECT_EQ(QFontInfo(f).family(), "Liberation Sans") << "the font is installed";
}

TEST(QtKeys, KeysBecomeVirtualKeysAndTypedCharacters) {
    struct Case {
        int key;
        Qt::KeyboardModifiers mods;
        QString text;
        std::uint16_t vk;
        TShiftState shift;
        char32_t ch;
    };
    const Case cases[] = {
        {Qt::Key_A, Qt::NoModifier, "a", 'A', ssNone, U'a'},
        {Qt::Key_5, Qt::NoModifier, "5", '5', ssNone, U'5'},
        {Qt::Key_5, Qt::KeypadModifier, "5", 0x65, ssNone, U'5'},
        {Qt::Key_Comma, Qt::NoModifier, ",", 0xBC, ssNone, U','},
        {Qt::Key_Comma, Qt::KeypadModifier, ",", 0x6E, ssNone, U','},
        {Qt::Key_Minus, Qt::NoModifier, "-", 0xBD, ssNone, U'-'},
        {Qt::Key_C, Qt::ControlModifier, "c", 'C', ssCtrl, kCharCopy},
        {Qt::Key_V, Qt::ControlModifier, "", 'V', ssCtrl, kCharPaste},
        {Qt::Key_X, Qt::ControlModifier, "\x18", 'X', ssCtrl, kCharCut},
        {Qt::Key_Z, Qt::ControlModifier, "", 'Z', ssCtrl, kCharUndo},
        {Qt::Key_O, Qt::AltModifier, "o", 'O', ssAlt, 0},
        {Qt::Key_Down, Qt::NoModifier, "", VK_DOWN, ssNone, 0},
        {Qt::Key_F1, Qt::ControlModifier, "", VK_F1, ssCtrl, 0},
        {Qt::Key_Backtab, Qt::ShiftModifier, "", VK_TAB, ssShift, 0},
        {Qt::Key_Backspace, Qt::NoModifier, "\b", VK_BACK, ssNone, 0},
        {Qt::Key_Return, Qt::NoModifier, "\r", VK_RETURN, ssNone, 0},
        {Qt::Key_Delete, Qt::NoModifier, "\x7f", VK_DELETE, ssNone, 0},
        {Qt::Key_Exclam, Qt::ShiftModifier, "!", '1', ssShift, U'!'},
        {0x0104, Qt::NoModifier, QString::fromUtf8("ą"), 0, ssNone, U'ą'},
    };
    for (const Case& c : cases) {
        KeyStroke s = keyStroke(c.key, c.mods, c.text);
        EXPECT_EQ(s.key, c.vk) << c.key;
        EXPECT_EQ(s.shift, c.shift) << c.key;
        EXPECT_EQ(s.character, c.ch) << c.key;
    }
}

TEST(QtKeys, ShortcutsShowAsTheMenusWriteThem) {
    EXPECT_EQ(shortCutText(ShortCut(vkOf('O'), ssCtrl)), "Ctrl+O");
    EXPECT_EQ(shortCutText(ShortCut(VK_F1)), "F1");
    EXPECT_EQ(shortCutText(ShortCut(VK_DELETE, {true, true, false})), "Shift+Ctrl+Del");
    EXPECT_EQ(shortCutText(scNone), "");
}

TEST(FileFilters, PairsBecomeNameFiltersInTheirOrder) {
    EXPECT_EQ(nameFilters("Plik tekstowy (*.txt)|*.txt"), QStringList{"Plik tekstowy (*.txt)"});
    EXPECT_EQ(nameFilters("JPEG|*.jpg;*.jpeg|Mapa bitowa (*.bmp)|*.bmp"),
              (QStringList{"JPEG (*.jpg *.jpeg)", "Mapa bitowa (*.bmp)"}));
    EXPECT_EQ(nameFilters("Obrazy (*.jpg)|*.jpg;*.bmp"), QStringList{"Obrazy (*.jpg) (*.jpg *.bmp)"})
        << "Qt takes the last parentheses: every pattern stays";
    EXPECT_TRUE(nameFilters("").isEmpty());
    EXPECT_EQ(nameFilters("Wszystkie|*.*|bez wzorca").size(), 1);
}

TEST(HelpPages, AHelpFileNameLeadsToItsPageWhateverItsCaseAndFolder) {
    test::TempFolder folder;
    std::ofstream(folder.path() / "DUVO2010.html") << "<html></html>";
    EXPECT_EQ(helpPage(folder.path(), "C:\\Program Files\\DUVO 2010\\Help\\DUVO2010.HLP"),
              folder.path() / "DUVO2010.html");
    EXPECT_EQ(helpPage(folder.path(), "duvo2010.hlp"), folder.path() / "DUVO2010.html");
    EXPECT_EQ(helpPage(folder.path(), "Inny plik.hlp"), folder.path() / "Inny plik.html")
        << "a missing page keeps its name; the browser says it is missing";
}

TEST(QtText, AWidgetShowsTheCharactersTheModelCounts) {
    const std::string text = "a\xC0\x80ż\xE2\x82";
    QString shown = toQString(text);
    EXPECT_EQ(shown, QString::fromUtf8("a\uFFFDż\uFFFD"));
    EXPECT_EQ(static_cast<std::size_t>(shown.size()), charCount(text));
}

TEST(LabelText, AmpersandsMarkLettersAndTwoShowOne) {
    EXPECT_EQ(labelText("&Plik"), "Plik");
    EXPECT_EQ(labelText("R&&D"), "R&D");
    EXPECT_EQ(labelText("    Program doboru\r\nzaworów"), "    Program doboru\nzaworów");
    EXPECT_EQ(labelText("koniec&"), "koniec&");
}

}  // namespace
}  // namespace duvo
