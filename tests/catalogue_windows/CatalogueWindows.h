#pragma once
// The program started headless and logged in as the administrator, with small
// catalogue files written in place of the sample ones, and what the tests of
// the catalogue windows read back from the files and the lists.

#include <filesystem>
#include <string>
#include <vector>

#include "catalogue/CatalogueFiles.h"
#include "catalogue/CatalogueImage.h"
#include "support/CatalogueFixtures.h"
#include "support/StartedProgram.h"
#include "ui/ComboBox.h"
#include "ui/ListBox.h"

namespace duvo::test {

using Strings = std::vector<std::string>;

class CatalogueWindows : public StartedProgram {
protected:
    void SetUp() override { startAsAdmin(); }
    // No action of a test may end in the error box.
    void TearDown() override {
        EXPECT_EQ(platform.errorTexts(), Strings{});
        StartedProgram::TearDown();
    }

    std::filesystem::path zawory() const { return zaworyPath(install); }
    std::filesystem::path silowniki() const { return silownikiPath(install); }

    void store(const ZaworyImage& image) const { writeFileBytes(zawory(), imageBytes(image)); }
    void store(const SilownikiImage& image) const { writeFileBytes(silowniki(), imageBytes(image)); }

    ZaworyImage valvesInFile() const {
        ZaworyImage image;
        readCatalogue(zawory(), image);
        return image;
    }
    SilownikiImage actuatorsInFile() const {
        SilownikiImage image;
        readCatalogue(silowniki(), image);
        return image;
    }

    static Strings items(const TListBox* list) { return list->Items().toVector(); }
    static Strings items(const TComboBox* combo) { return combo->Items().toVector(); }

    static std::string selected(const TListBox* list) {
        return list->ItemIndex() < 0 ? "(none)" : list->Items()[list->ItemIndex()];
    }

    // A person clicks the item of exactly that text.
    static void pickItem(TListBox* list, const std::string& text) {
        Strings all = items(list);
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (all[i] == text) {
                list->pick(static_cast<int>(i));
                return;
            }
        }
        ADD_FAILURE() << "no item " << text;
    }
};

}  // namespace duvo::test
