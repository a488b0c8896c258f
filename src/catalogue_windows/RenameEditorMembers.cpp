// How the two rename editors differ.
#include "catalogue/CatalogueRecords.h"
#include "catalogue_windows/RenameEditor.h"
#include "catalogue_windows/Silownik.h"
#include "catalogue_windows/Zawor.h"

namespace duvo {

namespace {

const RenameEditorMember kMembers[] = {
    {.name = "Form38",
     .caption = "Typ zaworu",
     .listCaption = "Nazwa typu zaworu",
     .characters = cellCapacity(ZaworColumn::nazwa),
     .keyList = [] { return Form15->ListBox1; },
     .nameBox = [] { return Form15->ComboBox1; },
     .reload = [] { return Form15->Button11; }},
    {.name = "Form19",
     .caption = "Nazwa siłownika",
     .listCaption = "Nazwa typu siłownika",
     .characters = cellCapacity(SilownikColumn::nazwa),
     .keyList = [] { return Form17->ListBox1; },
     .nameBox = [] { return Form17->ComboBox1; },
     .reload = [] { return Form17->Button11; }},
};

}  // namespace

const RenameEditorMember& renameEditorMember(RenamedType which) {
    return kMembers[static_cast<int>(which)];
}

}  // namespace duvo
