-- Valve types: "Wsp. Fl" the liquid pressure recovery factor FL, "Wsp. Fd" the
-- valve style modifier Fd, both at full rated travel.
--
-- Source: IEC 60534-2-1:2011, Industrial-process control valves - Part 2-1:
-- Flow capacity - Sizing equations for fluid flow under installed conditions,
-- Table 2 "Typical values of valve style modifier Fd, liquid pressure recovery
-- factor FL and pressure differential ratio factor xT at full rated travel".
-- Typical values of a style: the maker's data of a given valve take precedence.
-- "pod grzyb" / "otwierany": flow tends to open the valve; "nad grzyb" /
-- "zamykany": flow tends to close it.
CREATE TABLE "Typ zaworu" (
    "Typ zaworu" VARCHAR(35),
    "Wsp. Fl" DECIMAL(32,10),
    "Wsp. Fd" DECIMAL(32,10)
);

-- Globe, single port.
INSERT INTO "Typ zaworu" VALUES ('Jednogniazdowy, V-port 3-okienny', 0.9, 0.48);
INSERT INTO "Typ zaworu" VALUES ('Jednogniazdowy, V-port 4-okienny', 0.9, 0.41);
INSERT INTO "Typ zaworu" VALUES ('Jednogniazdowy, V-port 6-okienny', 0.9, 0.3);
INSERT INTO "Typ zaworu" VALUES ('Jednogniazdowy, przepływ pod grzyb', 0.9, 0.46);
INSERT INTO "Typ zaworu" VALUES ('Jednogniazdowy, przepływ nad grzyb', 0.8, 1);
INSERT INTO "Typ zaworu" VALUES ('Klatkowy, 60 otworów', 0.9, 0.13);
INSERT INTO "Typ zaworu" VALUES ('Klatkowy, 120 otworów', 0.9, 0.09);
INSERT INTO "Typ zaworu" VALUES ('Klatkowy 4-okienny, do zewnątrz', 0.9, 0.41);
INSERT INTO "Typ zaworu" VALUES ('Klatkowy 4-okienny, do wewnątrz', 0.85, 0.41);
-- Globe, double port.
INSERT INTO "Typ zaworu" VALUES ('Dwugniazdowy, grzyb okienkowy', 0.9, 0.28);
INSERT INTO "Typ zaworu" VALUES ('Dwugniazdowy, grzyb profilowany', 0.85, 0.32);
-- Globe, angle.
INSERT INTO "Typ zaworu" VALUES ('Kątowy, przepływ pod grzyb', 0.9, 0.46);
INSERT INTO "Typ zaworu" VALUES ('Kątowy, przepływ nad grzyb', 0.8, 1);
INSERT INTO "Typ zaworu" VALUES ('Kątowy, zwężka Venturiego', 0.5, 1);
-- Globe, small flow trim.
INSERT INTO "Typ zaworu" VALUES ('Mikroprzepływowy, V-karb', 0.98, 0.7);
INSERT INTO "Typ zaworu" VALUES ('Mikroprzepływowy, gniazdo płaskie', 0.85, 0.3);
-- Rotary.
INSERT INTO "Typ zaworu" VALUES ('Obrotowy mimośrodowy, otwierany', 0.85, 0.42);
INSERT INTO "Typ zaworu" VALUES ('Obrotowy mimośrodowy, zamykany', 0.68, 0.42);
INSERT INTO "Typ zaworu" VALUES ('Obrotowy stożkowy, otwierany', 0.77, 0.44);
INSERT INTO "Typ zaworu" VALUES ('Obrotowy stożkowy, zamykany', 0.79, 0.44);
-- Butterfly.
INSERT INTO "Typ zaworu" VALUES ('Przepustnica centryczna 70°', 0.62, 0.57);
INSERT INTO "Typ zaworu" VALUES ('Przepustnica centryczna 60°', 0.7, 0.5);
INSERT INTO "Typ zaworu" VALUES ('Przepustnica, łopatka profil. 70°', 0.67, 0.3);
INSERT INTO "Typ zaworu" VALUES ('Przepustnica mimośrodowa 70°', 0.67, 0.57);
-- Ball.
INSERT INTO "Typ zaworu" VALUES ('Kulowy pełnoprzelotowy 70°', 0.74, 0.99);
INSERT INTO "Typ zaworu" VALUES ('Kulowy segmentowy', 0.6, 0.98);
