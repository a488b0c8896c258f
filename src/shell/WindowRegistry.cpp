#include "shell/WindowRegistry.h"

#include <array>
#include <cstring>

#include "catalogue_windows/Dodanie_silownika.h"
#include "catalogue_windows/Dodanie_zaworu.h"
#include "catalogue_windows/Dodatki.h"
#include "catalogue_windows/Dodatkied.h"
#include "catalogue_windows/Napiecie.h"
#include "catalogue_windows/Napiecieed.h"
#include "catalogue_windows/Nazwa_zaworu.h"
#include "catalogue_windows/Nazwaed.h"
#include "catalogue_windows/Przylaczeed.h"
#include "catalogue_windows/Rodzaj.h"
#include "catalogue_windows/Rodzaj_przylacza.h"
#include "catalogue_windows/Silownik.h"
#include "catalogue_windows/Sprzezenie.h"
#include "catalogue_windows/Sprzezenieed.h"
#include "catalogue_windows/Srednica_zaworu.h"
#include "catalogue_windows/Srednicaed.h"
#include "catalogue_windows/Sterowanie.h"
#include "catalogue_windows/Sterowanieed.h"
#include "catalogue_windows/Typsilownika.h"
#include "catalogue_windows/Typsilownikaed.h"
#include "catalogue_windows/Wspkvs.h"
#include "catalogue_windows/Wspkvsed.h"
#include "catalogue_windows/Zawor.h"
#include "converters/Cisnienie.h"
#include "converters/Lepkosc.h"
#include "converters/Przeplyw.h"
#include "converters/Temperatura.h"
#include "order/Formularz.h"
#include "order/Formularz1.h"
#include "parameter_check/Kontrola.h"
#include "proposal/Propozycja_zaworu.h"
#include "reference_tables/Vorlan6u.h"
#include "reference_tables/Vorlan8u.h"
#include "shell/About.h"
#include "shell/Czolowka.h"
#include "shell/Haslo.h"
#include "shell/Kalendarz.h"
#include "shell/Kontakt.h"
#include "shell/Ustawienia.h"
#include "sizing/ZmienneObliczen.h"
#include "sizing_form/Dobor_zaworu.h"

namespace duvo {

namespace {

void noUnitData() {}

// The sizing run's working quantities and the gauge flag live beside the
// sizing window's controls.
void resetSizingUnit() {
    Zmienne = ZmienneObliczen{};
    Nadcisnienie = 0;
}

// The proposal window's last actuator list picked and its actuator filters set.
void resetProposalUnit() {
    aktywnaLista = 0;
    kolejnoscFiltrow.clear();
}

template <auto& Global, void (*ResetUnit)() = noUnitData>
constexpr WindowEntry window(const char* global, const char* className) {
    return {global, className, [](TApplication& application) { application.CreateForm(Global); },
            []() -> TForm* { return Global; },
            [] {
                Global = nullptr;
                ResetUnit();
            }};
}

constexpr std::array kWindows = {
    window<Form3>("Form3", "TForm3"),
    window<Form1>("Form1", "TForm1"),
    window<Form4, resetSizingUnit>("Form4", "TForm4"),
    window<Form5, resetProposalUnit>("Form5", "TForm5"),
    window<Form6>("Form6", "TForm6"),
    window<Form8>("Form8", "TForm8"),
    window<Form10>("Form10", "TForm10"),
    window<Form11>("Form11", "TForm11"),
    window<Form12>("Form12", "TForm12"),
    window<Form13>("Form13", "TForm13"),
    window<Form14>("Form14", "TForm14"),
    window<Form15>("Form15", "TForm15"),
    window<Form16>("Form16", "TForm16"),
    window<Form17>("Form17", "TForm17"),
    window<Form18>("Form18", "TForm18"),
    window<Form20>("Form20", "TForm20"),
    window<Form21>("Form21", "TForm21"),
    window<Form22>("Form22", "TForm22"),
    window<Form23>("Form23", "TForm23"),
    window<Form24>("Form24", "TForm24"),
    window<Form25>("Form25", "TForm25"),
    window<Form26>("Form26", "TForm26"),
    window<Form27>("Form27", "TForm27"),
    window<Form28>("Form28", "TForm28"),
    window<Form29>("Form29", "TForm29"),
    window<Form30>("Form30", "TForm30"),
    window<Form31>("Form31", "TForm31"),
    window<Form32>("Form32", "TForm32"),
    window<Form33>("Form33", "TForm33"),
    window<Form34>("Form34", "TForm34"),
    window<Form35>("Form35", "TForm35"),
    window<Form9>("Form9", "TForm9"),
    window<Form36>("Form36", "TForm36"),
    window<Form7>("Form7", "TForm7"),
    window<Form19>("Form19", "TForm19"),
    window<Form38>("Form38", "TForm38"),
    window<AboutBox>("AboutBox", "TAboutBox"),
    window<Form39>("Form39", "TForm39"),
    window<Form37>("Form37", "TForm37"),
    window<Form37>("Form37", "TForm37"),
    window<Form40>("Form40", "TForm40"),
    window<Form40>("Form40", "TForm40"),
    window<Form37>("Form37", "TForm37"),
};

}  // namespace

std::span<const WindowEntry> windowRegistry() {
    return kWindows;
}

const WindowEntry* findWindow(const char* global) {
    for (const WindowEntry& w : kWindows) {
        if (std::strcmp(w.global, global) == 0) {
            return &w;
        }
    }
    return nullptr;
}

void createWindows(TApplication& application) {
    for (const WindowEntry& w : kWindows) {
        w.create(application);
    }
}

void forgetWindows() {
    for (const WindowEntry& w : kWindows) {
        w.reset();
    }
}

}  // namespace duvo
