// Event bindings of both tabs' input rules and key filters.
#include "sizing_form/Dobor_zaworu.h"

namespace duvo {

void TForm4::bindInputRules() {
    for (TEdit* e :
         std::initializer_list<TEdit*>{Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit13, Edit14, Edit15,
                                       Edit16, Edit19, Edit20, Edit21, Edit22, Edit25, Edit28, Edit29}) {
        e->OnChange = bind(this, &TForm4::Edit14Change);
    }
    Edit41->OnChange = bind(this, &TForm4::Edit41Change);
    Button2->OnClick = bind(this, &TForm4::Edit14Change);
    Button16->OnClick = bind(this, &TForm4::Edit14Change);
    Button8->OnClick = bind(this, &TForm4::Button8Click);
    Button9->OnClick = bind(this, &TForm4::Button9Click);
    Button10->OnClick = bind(this, &TForm4::Button10Click);
    Button17->OnClick = bind(this, &TForm4::Button11Click);
    TCB1->OnClick = bind(this, &TForm4::TCB1Click);
    TCB2->OnClick = bind(this, &TForm4::TCB2Click);
    TCB3->OnClick = bind(this, &TForm4::TCB3Click);
    srednice->OnClick = bind(this, &TForm4::sredniceClick);
    LMDCheckBox1->OnClick = bind(this, &TForm4::LMDCheckBox1Click);

    for (TEdit* e : std::initializer_list<TEdit*>{
             Edit59, Edit60, Edit61, Edit64, Edit65, Edit68, Edit69, Edit70, Edit71, Edit72,
             Edit73, Edit74, Edit75, Edit76, Edit77, Edit78, Edit79, Edit80, Edit81, Edit90,
             Edit91, Edit92, Edit93, Edit94, Edit95, Edit96, Edit97, Edit98, Edit99}) {
        e->OnChange = bind(this, &TForm4::Edit59Change);
    }
    Edit42->OnChange = bind(this, &TForm4::Edit42Change);
    Button5->OnClick = bind(this, &TForm4::Edit59Change);
    Button15->OnClick = bind(this, &TForm4::Button15Click);
    Button13->OnClick = bind(this, &TForm4::Button13Click);
    Button14->OnClick = bind(this, &TForm4::Button14Click);
    TCB111->OnClick = bind(this, &TForm4::TCB111Click);
    TCB222->OnClick = bind(this, &TForm4::TCB222Click);
    TCB333->OnClick = bind(this, &TForm4::TCB333Click);
    srednice111->OnClick = bind(this, &TForm4::srednice111Click);
    LMDCheckBox2->OnClick = bind(this, &TForm4::LMDCheckBox2Click);

    Edit1->OnKeyPress = bind(this, &TForm4::Edit1KeyPress);
    Edit2->OnKeyPress = bind(this, &TForm4::s);
    Edit3->OnKeyPress = bind(this, &TForm4::Edit3KeyPress);
    Edit6->OnKeyPress = bind(this, &TForm4::Edit6KeyPress);
    Edit14->OnKeyPress = bind(this, &TForm4::Edit14KeyPress);
    Edit15->OnKeyPress = bind(this, &TForm4::Edit15KeyPress);
    Edit16->OnKeyPress = bind(this, &TForm4::Edit16KeyPress);
    Edit19->OnKeyPress = bind(this, &TForm4::Edit19KeyPress);
    Edit20->OnKeyPress = bind(this, &TForm4::Edit20KeyPress);
    Edit21->OnKeyPress = bind(this, &TForm4::Edit21KeyPress);
    Edit22->OnKeyPress = bind(this, &TForm4::Edit22KeyPress);
    Edit25->OnKeyPress = bind(this, &TForm4::Edit25KeyPress);
    Edit4->OnKeyPress = bind(this, &TForm4::Edit4KeyPress);
    Edit5->OnKeyPress = bind(this, &TForm4::Edit5KeyPress);
    for (TEdit* e : {Edit13, Edit41, Edit42, Edit43, Edit44}) {
        e->OnKeyPress = bind(this, &TForm4::Edit13KeyPress);
    }

    Edit90->OnKeyPress = bind(this, &TForm4::Edit90KeyPress);
    Edit91->OnKeyPress = bind(this, &TForm4::Edit91KeyPress);
    Edit92->OnKeyPress = bind(this, &TForm4::Edit92KeyPress);
    Edit93->OnKeyPress = bind(this, &TForm4::Edit93KeyPress);
    Edit59->OnKeyPress = bind(this, &TForm4::Edit59KeyPress);
    Edit60->OnKeyPress = bind(this, &TForm4::Edit60KeyPress);
    Edit61->OnKeyPress = bind(this, &TForm4::Edit61KeyPress);
    Edit64->OnKeyPress = bind(this, &TForm4::Edit64KeyPress);
    Edit94->OnKeyPress = bind(this, &TForm4::Edit94KeyPress);
    Edit95->OnKeyPress = bind(this, &TForm4::Edit95KeyPress);
    Edit96->OnKeyPress = bind(this, &TForm4::Edit96KeyPress);
    Edit97->OnKeyPress = bind(this, &TForm4::Edit97KeyPress);
    Edit73->OnKeyPress = bind(this, &TForm4::Edit73KeyPress);
    Edit74->OnKeyPress = bind(this, &TForm4::Edit74KeyPress);
    Edit80->OnKeyPress = bind(this, &TForm4::Edit80KeyPress);
    Edit70->OnKeyPress = bind(this, &TForm4::Edit70KeyPress);
    Edit71->OnKeyPress = bind(this, &TForm4::Edit71KeyPress);
    Edit79->OnKeyPress = bind(this, &TForm4::Edit79KeyPress);
    Edit76->OnKeyPress = bind(this, &TForm4::Edit76KeyPress);
    Edit77->OnKeyPress = bind(this, &TForm4::Edit77KeyPress);
    Edit81->OnKeyPress = bind(this, &TForm4::Edit81KeyPress);
    Edit65->OnKeyPress = bind(this, &TForm4::Edit65KeyPress);
    Edit98->OnKeyPress = bind(this, &TForm4::Edit98KeyPress);
    Edit99->OnKeyPress = bind(this, &TForm4::Edit99KeyPress);
}

}  // namespace duvo
