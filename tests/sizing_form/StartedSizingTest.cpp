// A sizing in the started program: the valve type's factors come from its
// table, the valves from the catalogue a first start installs.
#include <gtest/gtest.h>

#include "common/NumberText.h"
#include "parameter_check/Kontrola.h"
#include "shell/Czolowka.h"
#include "sizing_form/Dobor_zaworu.h"
#include "support/StartedProgram.h"

namespace duvo {
namespace {

class StartedSizing : public test::StartedProgram {
protected:
    void SetUp() override {
        start();
        logIn(0, "@mivako");
        Form1->Zaworregulacyjny1->clickByUser();
        ASSERT_TRUE(Form4->Visible());
    }
};

TEST_F(StartedSizing, AWaterStateTypedAndCalculated) {
    TForm4& f = *Form4;
    EXPECT_EQ(f.Edit28->Text(), "0,9");
    EXPECT_EQ(f.Edit29->Text(), "0,48");
    f.TCB1->toggle();
    f.Edit1->typeText("500");
    f.Edit2->typeText("300");
    f.Edit3->typeText("20");
    f.Edit6->typeText("20");
    f.BitBtn1->clickByUser();
    EXPECT_EQ(f.Edit12->Text(), "14,131");
    ASSERT_GT(f.KVS->ItemIndex(), 0);
    EXPECT_GT(StrToFloat(f.KVS->Text()), 14.131L);
    EXPECT_GT(f.SRED->Items().Count(), 0);
    EXPECT_NE(f.ss->Text(), "");
    EXPECT_EQ(Form39->KVSk->Items().toVector(), f.KVS->Items().toVector());
    EXPECT_TRUE(f.ComboBox2->Enabled());
    EXPECT_TRUE(platform.messages().empty());
}

}  // namespace
}  // namespace duvo
