#include "shell/WindowCreation.h"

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
#include "proposal/Propozycja_zaworu.h"
#include "shell/About.h"
#include "shell/Czolowka.h"
#include "shell/Haslo.h"
#include "shell/Kalendarz.h"
#include "shell/Kontakt.h"
#include "shell/Ustawienia.h"
#include "parameter_check/Kontrola.h"
#include "sizing_form/Dobor_zaworu.h"
#include "reference_tables/Vorlan6u.h"
#include "reference_tables/Vorlan8u.h"

namespace duvo {

void createWindows(TApplication& application) {
    application.CreateForm(Form3);
    application.CreateForm(Form1);
    application.CreateForm(Form4);
    application.CreateForm(Form5);
    application.CreateForm(Form6);
    application.CreateForm(Form8);
    application.CreateForm(Form10);
    application.CreateForm(Form11);
    application.CreateForm(Form12);
    application.CreateForm(Form13);
    application.CreateForm(Form14);
    application.CreateForm(Form15);
    application.CreateForm(Form16);
    application.CreateForm(Form17);
    application.CreateForm(Form18);
    application.CreateForm(Form20);
    application.CreateForm(Form21);
    application.CreateForm(Form22);
    application.CreateForm(Form23);
    application.CreateForm(Form24);
    application.CreateForm(Form25);
    application.CreateForm(Form26);
    application.CreateForm(Form27);
    application.CreateForm(Form28);
    application.CreateForm(Form29);
    application.CreateForm(Form30);
    application.CreateForm(Form31);
    application.CreateForm(Form32);
    application.CreateForm(Form33);
    application.CreateForm(Form34);
    application.CreateForm(Form35);
    application.CreateForm(Form9);
    application.CreateForm(Form36);
    application.CreateForm(Form7);
    application.CreateForm(Form19);
    application.CreateForm(Form38);
    application.CreateForm(AboutBox);
    application.CreateForm(Form39);
    application.CreateForm(Form37);
    application.CreateForm(Form37);
    application.CreateForm(Form40);
    application.CreateForm(Form40);
    application.CreateForm(Form37);
}

void forgetWindows() {
    Form1 = nullptr;
    Form3 = nullptr;
    Form4 = nullptr;
    Form5 = nullptr;
    Form6 = nullptr;
    Form7 = nullptr;
    Form8 = nullptr;
    Form9 = nullptr;
    Form10 = nullptr;
    Form11 = nullptr;
    Form12 = nullptr;
    Form13 = nullptr;
    Form14 = nullptr;
    Form15 = nullptr;
    Form16 = nullptr;
    Form17 = nullptr;
    Form18 = nullptr;
    Form19 = nullptr;
    Form20 = nullptr;
    Form21 = nullptr;
    Form22 = nullptr;
    Form23 = nullptr;
    Form24 = nullptr;
    Form25 = nullptr;
    Form26 = nullptr;
    Form27 = nullptr;
    Form28 = nullptr;
    Form29 = nullptr;
    Form30 = nullptr;
    Form31 = nullptr;
    Form32 = nullptr;
    Form33 = nullptr;
    Form34 = nullptr;
    Form35 = nullptr;
    Form36 = nullptr;
    Form37 = nullptr;
    Form38 = nullptr;
    Form39 = nullptr;
    Form40 = nullptr;
    AboutBox = nullptr;
}

}  // namespace duvo
