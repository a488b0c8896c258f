#include "order/SheetLayout.h"

#include <algorithm>

namespace duvo {

namespace {

using R = SheetRow;

// One number or name for each form: order form first, template second.
template <class V>
struct Both {
    V orderForm;
    V printTemplate;
    V operator[](SheetForm f) const { return f == SheetForm::orderForm ? orderForm : printTemplate; }
};

enum class FontRole { form, text, heading, title };

// A text that no writer touches.
struct FixedText {
    Both<const char*> label;
    const char* text;
    Both<int> left;
    Both<int> top;
    FontRole font;
};

constexpr FixedText kFixedTexts[] = {
    {{"Label1", "Label1"}, "Techniczna specyfikacja zaworu", {326, 336}, {26, 36}, FontRole::title},
    {{"Label28", "Label28"}, "Dane wejściowe", {26, 29}, {143, 162}, FontRole::heading},
    {{"Label43", "Label43"}, "Jedn.", {322, 322}, {143, 162}, FontRole::text},
    {{"Label44", "Label44"}, "Stan minimalny", {390, 390}, {143, 162}, FontRole::text},
    {{"Label45", "Label45"}, "Stan nominalny", {530, 530}, {143, 162}, FontRole::text},
    {{"Label46", "Label46"}, "Stan maksymalny", {658, 658}, {143, 162}, FontRole::text},
    {{"Label102", "Label106"}, "Dane obliczeniowe", {26, 29}, {502, 513}, FontRole::heading},
    {{"Label2", "Label2"}, "Zawór", {26, 29}, {680, 688}, FontRole::heading},
    {{"Label12", "Label12"}, "Sterowanie", {26, 29}, {860, 860}, FontRole::heading},
    {{"Label25", "Label25"}, "NOTATKA", {26, 29}, {996, 992}, FontRole::heading},
    {{"Label10", "Label10"},
     "Obliczenia oraz dobór elementów układu regulacji wykonane przez program DUVO 2010 firmy Vorlan. ",
     {10, 2},
     {1102, 1102},
     FontRole::form},
};

// The top of each row's caption and cells.
struct RowTop {
    SheetRow row;
    Both<int> top;
};

constexpr RowTop kRowTops[] = {
    {R::client, {92, 113}},        {R::project, {116, 137}},

    {R::medium, {174, 193}},       {R::p1, {197, 217}},
    {R::p2, {222, 241}},           {R::Q, {245, 265}},
    {R::T1, {270, 289}},           {R::viscosity, {293, 313}},
    {R::pv, {318, 337}},           {R::pc, {341, 361}},
    {R::density, {366, 385}},      {R::ap, {390, 409}},
    {R::D1, {415, 433}},           {R::D2, {439, 457}},
    {R::wall, {464, 481}},

    {R::Kv, {527, 538}},           {R::velocity, {551, 562}},
    {R::stroke, {575, 586}},       {R::noise, {599, 610}},
    {R::authority, {624, 634}},    {R::valveDp, {649, 658}},

    {R::valveType, {704, 714}},    {R::DN, {730, 738}},
    {R::Kvs, {754, 762}},          {R::connection, {780, 786}},
    {R::valveKind, {805, 810}},    {R::characteristic, {830, 834}},

    {R::actuatorType, {885, 883}}, {R::control, {910, 907}},
    {R::feedback, {934, 931}},     {R::voltage, {959, 955}},

    {R::note1, {994, 992}},        {R::note2, {1018, 1016}},
    {R::note3, {1042, 1040}},      {R::note4, {1063, 1064}},
};

// Left edges. The unit cells are boxes centred on the unit column; the order
// form's valve and actuator values are boxes too, and so are the template's
// typed lines, which end at the page's right edge.
struct Columns {
    int caption;
    int typedCaption;
    int unitLeft;
    int unitWidth;
    int minimal;
    int nominal;
    int maximal;
    int value;
    int valueWidth;  // 0: the cell sizes itself
    int firstDnWidth;
    int secondDn;
    int typed;
    int typedWidth;
};

constexpr Both<Columns> kColumns = {
    {41, 60, 302, 80, 431, 569, 714, 320, 450, 100, 428, 0, 0},
    {44, 60, 299, 80, 384, 528, 664, 312, 0, 0, 408, 312, 477},
};

// The template's unit cells of these rows are in the small font.
constexpr SheetRow kSmallUnitRows[] = {R::medium, R::ap, R::D1, R::D2, R::wall, R::authority};

struct Rule {
    Both<const char*> name;
    Both<int> left;
    Both<int> top;
    Both<int> width;
    Both<int> height;
    TBevelShape shape;
    TBevelStyle style;
};

constexpr TBevelShape frame = TBevelShape::bsFrame;
constexpr TBevelStyle lowered = TBevelStyle::bsLowered;

constexpr Rule kRules[] = {
    // under the header
    {{"Bevel1", "Bevel1"}, {-60, -60}, {81, 101}, {901, 900}, {4, 4}, frame, lowered},
    // under client and project
    {{"Bevel4", "Bevel4"}, {-107, -107}, {138, 157}, {908, 908}, {4, 4}, frame, lowered},
    // under the column headings
    {{"Bevel9", "Bevel9"},
     {304, 304},
     {161, 181},
     {497, 497},
     {4, 2},
     TBevelShape::bsBox,
     TBevelStyle::bsRaised},
    // between the input and the results table
    {{"Bevel12", "Bevel12"}, {-50, -91}, {495, 507}, {900, 900}, {3, 4}, frame, lowered},
    // above the valve section
    {{"Bevel2", "Bevel2"}, {-50, -20}, {672, 680}, {900, 900}, {4, 4}, frame, lowered},
    // above the actuator section
    {{"Bevel6", "Bevel5"}, {-98, -111}, {853, 853}, {899, 912}, {4, 4}, frame, lowered},
    // above the notes
    {{"Bevel5", "Bevel7"}, {-111, -111}, {981, 981}, {912, 912}, {4, 4}, frame, lowered},
    // above the footer
    {{"Bevel7", "Bevel6"}, {-95, -103}, {1093, 1093}, {912, 912}, {4, 4}, frame, lowered},
    // between captions and values, over the whole page
    {{"Bevel3", "Bevel3"}, {306, 304}, {85, 103}, {3, 2}, {1009, 994}, frame, lowered},
    // between the unit and "Stan minimalny"
    {{"Bevel8", "Bevel8"}, {374, 372}, {138, 161}, {10, 2}, {533, 522}, frame, lowered},
    // between "Stan minimalny" and "Stan nominalny"
    {{"Bevel10", "Bevel10"}, {511, 512}, {138, 161}, {12, 2}, {533, 522}, frame, lowered},
    // between "Stan nominalny" and "Stan maksymalny"
    {{"Bevel11", "Bevel11"}, {646, 648}, {138, 161}, {5, 2}, {533, 522}, frame, lowered},
};

struct Logo {
    const char* name;
    int left;
    int top;
    int width;
    int height;
};

constexpr Both<Logo> kLogo = {{"Image1", 9, 22, 300, 41}, {"Image2", 24, 32, 301, 41}};

int rowTop(SheetRow row, SheetForm form) {
    const auto* it = std::find_if(std::begin(kRowTops), std::end(kRowTops),
                                  [row](const RowTop& r) { return r.row == row; });
    return it->top[form];
}

TFont arial(int size, TFontStyles style) {
    return TFont{"Arial", size, style, clBlack};
}

const TFont& fontFor(const SheetFonts& fonts, FontRole role) {
    switch (role) {
        case FontRole::form:
            return fonts.form;
        case FontRole::heading:
            return fonts.heading;
        case FontRole::title:
            return fonts.title;
        default:
            return fonts.text;
    }
}

TLabel* label(TForm& form, TPanel& page, const char* name, const char* text, int left, int top,
              const TFont& font) {
    auto* l = new TLabel(&form, &page, name);
    l->SetFont(font);
    l->SetCaption(text);
    l->SetLeft(left);
    l->SetTop(top);
    return l;
}

// A label of fixed width that keeps the height of its font.
void makeBox(TLabel* l, int width, TAlignment alignment) {
    l->SetAutoSize(false);
    l->SetWidth(width);
    l->SetAlignment(alignment);
}

bool smallUnit(SheetRow row) {
    return std::find(std::begin(kSmallUnitRows), std::end(kSmallUnitRows), row) != std::end(kSmallUnitRows);
}

void cell(TForm& form, TPanel& page, SheetForm which, const SheetCell& c, const SheetFonts& fonts) {
    const Columns& col = kColumns[which];
    bool typed = typedRow(c.row);
    if (typed && which == SheetForm::orderForm) {
        return;
    }
    const TFont& font = c.column == SheetColumn::unit && which == SheetForm::printTemplate && smallUnit(c.row)
                            ? fonts.smallUnit
                            : fonts.text;
    int left = col.value;
    switch (c.column) {
        case SheetColumn::unit:
            left = col.unitLeft;
            break;
        case SheetColumn::minimal:
            left = col.minimal;
            break;
        case SheetColumn::nominal:
            left = col.nominal;
            break;
        case SheetColumn::maximal:
            left = col.maximal;
            break;
        case SheetColumn::secondValue:
            left = col.secondDn;
            break;
        case SheetColumn::value:
            left = typed ? col.typed : col.value;
            break;
    }
    TLabel* l = label(form, page, c.control(which), c.designText(which), left, rowTop(c.row, which), font);
    if (c.column == SheetColumn::unit) {
        makeBox(l, col.unitWidth, TAlignment::taCenter);
    } else if (typed) {
        makeBox(l, col.typedWidth, TAlignment::taLeftJustify);
    } else if (c.column == SheetColumn::secondValue && col.valueWidth > 0) {
        makeBox(l, col.value + col.valueWidth - col.secondDn, TAlignment::taLeftJustify);
    } else if (c.column == SheetColumn::value && col.valueWidth > 0) {
        makeBox(l, c.row == R::DN ? col.firstDnWidth : col.valueWidth, TAlignment::taLeftJustify);
    }
}

}  // namespace

SheetFonts sheetFonts(SheetForm form) {
    const TFontStyles bold{true, false, false, false};
    const TFontStyles heading{true, true, true, false};
    if (form == SheetForm::orderForm) {
        TFont tahoma{"Tahoma", 10, {}, clWindowText};
        return {tahoma, arial(11, bold), arial(13, heading), arial(21, bold), arial(11, bold)};
    }
    TFont sansSerif{"MS Sans Serif", 8, {}, clWindowText};
    return {sansSerif, arial(10, bold), arial(12, heading), arial(21, bold), arial(8, bold)};
}

SheetControls buildSheet(TForm& form, TPanel& page, SheetForm which) {
    SheetFonts fonts = sheetFonts(which);
    SheetControls made;

    const Logo& logo = kLogo[which];
    made.logo = new TImage(&form, &page, logo.name);
    made.logo->SetBounds(logo.left, logo.top, logo.width, logo.height);
    made.logo->LoadFromEmbedded("pictures/logo.png");
    made.logo->SetStretch(true);
    made.logo->SetProportional(true);

    for (const FixedText& t : kFixedTexts) {
        label(form, page, t.label[which], t.text, t.left[which], t.top[which], fontFor(fonts, t.font));
    }
    for (const SheetRowCaption& c : sheetRowCaptions()) {
        const Columns& col = kColumns[which];
        int left = typedRow(c.row) ? col.typedCaption : col.caption;
        const char* name = which == SheetForm::orderForm ? c.orderFormLabel : c.templateLabel;
        const char* text = which == SheetForm::orderForm ? c.orderFormText : c.templateText;
        label(form, page, name, text, left, rowTop(c.row, which), fonts.text);
    }
    for (const SheetCell& c : sheetCells()) {
        cell(form, page, which, c, fonts);
    }

    // The additional elements of the actuator: kept, never shown.
    made.Label19 =
        label(form, page, "Label19", "Elementy dodatkowe :", kColumns[which].caption, 983, fonts.text);
    made.Label19->SetVisible(false);
    made.Memo1 = new TListBox(&form, &page, "Memo1");
    made.Memo1->SetFont(fonts.text);
    made.Memo1->SetBounds(kColumns[which].value, 885, 300, 90);
    made.Memo1->SetVisible(false);

    // The rules lie over the texts, so a long text never hides them.
    for (const Rule& r : kRules) {
        auto* b = new TBevel(&form, &page, r.name[which]);
        b->SetBounds(r.left[which], r.top[which], r.width[which], r.height[which]);
        b->SetShape(r.shape);
        b->SetStyle(r.style);
    }
    return made;
}

}  // namespace duvo
