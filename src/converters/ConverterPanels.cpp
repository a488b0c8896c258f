#include "converters/ConverterPanels.h"

namespace duvo {

namespace {

void lowered(TPanel* panel) {
    panel->SetBevelInner(TBevelCut::bvLowered);
    panel->SetBevelWidth(2);
    panel->SetColor(clMenuBar);
}

}  // namespace

void addConverterPanels(TForm* form, TPanel*& Panel1, TPanel*& Panel2, int left, int top, int width,
                        int height) {
    Panel1 = new TPanel(form, form, "Panel1");
    Panel1->SetAlign(TAlign::alClient);
    lowered(Panel1);
    Panel2 = new TPanel(form, Panel1, "Panel2");
    Panel2->SetBounds(left, top, width, height);
    lowered(Panel2);
}

}  // namespace duvo
