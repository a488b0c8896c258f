-- Liquids: one liquid at one temperature per row, all at 20 °C.
-- "Temperatura" °C, "Gestosc" density kg/m3, "Lepkosc" kinematic viscosity
-- 10^-6 m2/s (dynamic viscosity divided by density), "Cos" vapour pressure kPa,
-- "Cos1" critical pressure kPa. Values rounded to the digits given.
--
-- Sources:
--   [CRC-D] CRC Handbook of Chemistry and Physics, "Physical Constants of
--           Organic Compounds" (density at 20 °C).
--   [CRC-V] CRC Handbook of Chemistry and Physics, "Viscosity of Liquids"
--           (dynamic viscosity at 20 °C).
--   [CRC-P] CRC Handbook of Chemistry and Physics, "Vapor Pressure of Fluids
--           at Temperatures Below 300 K" and "Vapor Pressure" (at 20 °C).
--   [CRC-C] CRC Handbook of Chemistry and Physics, "Critical Constants"
--           (after the IUPAC reviews, Ambrose et al., J. Chem. Eng. Data 40,
--           1995, and later parts).
--   [NIST]  NIST Chemistry WebBook, SRD 69, "Thermophysical Properties of
--           Fluid Systems", https://webbook.nist.gov/chemistry/fluid/
--           (saturated liquid at 20 °C; water after IAPWS-95).
CREATE TABLE "Ciecze" (
    "Nazwa Cieczy" VARCHAR(20),
    "Temperatura" DECIMAL(32,10),
    "Gestosc" DECIMAL(32,10),
    "Lepkosc" DECIMAL(32,10),
    "Cos" DECIMAL(32,10),
    "Cos1" DECIMAL(32,10)
);

-- Water: all values [NIST].
INSERT INTO "Ciecze" VALUES ('Woda', 20, 998.2, 1.004, 2.339, 22064);
-- Ethanol: 0.7893 g/cm3 [CRC-D]; 1.19 mPa s [CRC-V]; 5.87 kPa [CRC-P]; 6.148 MPa [CRC-C].
INSERT INTO "Ciecze" VALUES ('Etanol', 20, 789.3, 1.51, 5.87, 6148);
-- Methanol: 0.7914 g/cm3 [CRC-D]; 0.594 mPa s [CRC-V]; 12.97 kPa [CRC-P]; 8.10 MPa [CRC-C].
INSERT INTO "Ciecze" VALUES ('Metanol', 20, 791.4, 0.75, 12.97, 8100);
-- Acetone: 0.7899 g/cm3 [CRC-D]; 0.32 mPa s [CRC-V]; 24.6 kPa [CRC-P]; 4.700 MPa [CRC-C].
INSERT INTO "Ciecze" VALUES ('Aceton', 20, 789.9, 0.41, 24.6, 4700);
-- Benzene: 0.8765 g/cm3 [CRC-D]; 0.652 mPa s [CRC-V]; 10.0 kPa [CRC-P]; 4.894 MPa [CRC-C].
INSERT INTO "Ciecze" VALUES ('Benzen', 20, 876.5, 0.74, 10, 4894);
-- Toluene: 0.8668 g/cm3 [CRC-D]; 0.590 mPa s [CRC-V]; 2.91 kPa [CRC-P]; 4.108 MPa [CRC-C].
INSERT INTO "Ciecze" VALUES ('Toluen', 20, 866.8, 0.68, 2.91, 4108);
-- Ethylene glycol: 1.1135 g/cm3 [CRC-D]; 19.9 mPa s [CRC-V]; 0.007 kPa [CRC-P]; 8.2 MPa [CRC-C].
INSERT INTO "Ciecze" VALUES ('Glikol etylenowy', 20, 1113.5, 17.9, 0.007, 8200);
-- Acetic acid: 1.0492 g/cm3 [CRC-D]; 1.22 mPa s [CRC-V]; 1.55 kPa [CRC-P]; 5.786 MPa [CRC-C].
INSERT INTO "Ciecze" VALUES ('Kwas octowy', 20, 1049.2, 1.16, 1.55, 5786);
-- n-Hexane: 0.6594 g/cm3 [CRC-D]; 0.313 mPa s [CRC-V]; 16.2 kPa [CRC-P]; 3.025 MPa [CRC-C].
INSERT INTO "Ciecze" VALUES ('n-Heksan', 20, 659.4, 0.47, 16.2, 3025);
-- 2-Propanol: 0.7855 g/cm3 [CRC-D]; 2.43 mPa s [CRC-V]; 4.4 kPa [CRC-P]; 4.764 MPa [CRC-C].
INSERT INTO "Ciecze" VALUES ('Izopropanol', 20, 785.5, 3.09, 4.4, 4764);
-- Ammonia, saturated liquid: 610.2 kg/m3, 0.133 mPa s, 857.5 kPa [NIST]; 11.333 MPa [CRC-C].
INSERT INTO "Ciecze" VALUES ('Amoniak (ciekły)', 20, 610.2, 0.22, 857.5, 11333);
-- Propane, saturated liquid: 500.0 kg/m3, 0.098 mPa s, 836.3 kPa [NIST]; 4.248 MPa [CRC-C].
INSERT INTO "Ciecze" VALUES ('Propan (ciekły)', 20, 500, 0.2, 836.3, 4248);
