// The catalogue load: both catalogue files into the window's images, every
// list of the window, and the valve kinds of the sizing window.
#include <filesystem>
#include <string>

#include "catalogue/ActuatorLists.h"
#include "catalogue/CatalogueFiles.h"
#include "catalogue/ValveLists.h"
#include "common/InstallFolder.h"
#include "proposal/ActuatorFilters.h"
#include "proposal/ListFilling.h"
#include "proposal/Propozycja_zaworu.h"
#include "sizing_form/Dobor_zaworu.h"
#include "ui/Application.h"

namespace duvo {

namespace {

// A catalogue that cannot be read offers nothing, and the engineer learns why
// its lists are empty.
template <class Image>
void readForLoad(const std::filesystem::path& file, Image& image, const std::string& which) {
    if (readCatalogue(file, image) != ReadStatus::ok) {
        image = Image{};
        ShowMessage("Nie można odczytać pliku katalogu " + which + ":\n" + file.string() + "\nListy " +
                    which + " pozostaną puste.");
    }
}

void fillValveLists(TForm5& f) {
    ValveLists valves = valveLists(f.Zawory);
    setItems(f.ListBox5->Items(), valves.names);
    setFilterItems(*f.ComboBox6, valves.kinds);
    setFilterItems(*Form4->ComboBox1, valves.kinds);
    setFilterItems(*Form4->ComboBox2, valves.kinds);
    setFilterItems(*f.SRED, valves.diameters);
    setFilterItems(*f.ComboBox12, valves.kvsTexts);
    f.ComboBox12->SetItemIndex(0);
    setItems(f.KVS->Items(), valves.kvsItems);
    f.KVS->SetItemIndex(0);
    setFilterItems(*f.Przylacze, valves.connections);
}

}  // namespace

void TForm5::Button2Click(TObject*) {
    CoversShown covers(
        {ComboBox4, ComboBox5, ComboBox10, ComboBox11, LMDComboBox1, LMDComboBox2, LMDComboBox3});
    for (TComboBox* combo : {ComboBox7, ComboBox8, ComboBox9, SRED, KVS, Przylacze, ComboBox1, ComboBox2,
                             ComboBox3, ComboBox6, ComboBox12, CBP1, CBP2, CBP3, CBP5}) {
        combo->Clear();
    }
    SpeedButton1->SetEnabled(false);
    CheckListBox1->Clear();
    ListBox5->Clear();
    ListBox6->Clear();
    ListBox6->SetVisible(true);
    ListBox5->SetVisible(false);

    readForLoad(zaworyPath(currentInstallFolder()), Zawory, "zaworów");
    fillValveLists(*this);

    readForLoad(silownikiPath(currentInstallFolder()), Silowniki, "siłowników");
    // No filter of the catalogue read before stays set.
    setItems(ListBox1->Items(), actuatorNames(Silowniki));
    offerActuatorFilters(*this);

    ListBox5->SetVisible(true);
    ListBox6->SetVisible(false);
}

}  // namespace duvo
