// SPDX-FileCopyrightText: 2026 Brisolt-Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "compounds/compoundcatalogue.h"

// Sources of the values: molar masses from the IUPAC standard atomic weights; densities, melting and boiling points
// from the CRC Handbook of Chemistry and Physics (physical constants of inorganic and organic compounds); standard
// enthalpies and free enthalpies of formation and standard entropies at 298.15 K from the NBS tables of chemical
// thermodynamic properties and the CRC thermodynamic table. Gas densities are the measured densities at 0 °C and
// 101.325 kPa (GESTIS, CRC), up to a few percent above M / 22.414 l*mol^-1 for the easily liquefied gases. A
// substance that is a gas at 25 °C but boils above 0 °C (Brommethan, Chlorethan, Ethanal) shows the density of its
// liquid instead, with the temperature. A trailing "z" marks decomposition: a salt that decomposes before it melts
// shows where decomposition begins in place of a melting point. A trailing "p" marks a melting point reached only
// under pressure, where the solid sublimes first. A lone "-" marks a value the catalogue does not give.

namespace compounds {
namespace {

// Slots 1 to 118 inorganic, 119 to 182 organic, 183 to 371 the supplement with molar mass and temperatures.
// Names, formulas and values that the catalogue has always shown, misprints and duplicates included, are kept;
// the slot comment of each such record says so.
// The table keeps its hand layout: each record's fields together on two or three lines.
// clang-format off
constexpr std::array<CompoundRecord, compoundCount> records{{
    // 1
    {.name = u"Aluminiumbromid", .state = u"s", .formula = u"AlBr3", .density = u"2,6", .molarMass = u"266,7",
     .meltingPoint = u"97,4", .boilingPoint = u"257", .formationEnthalpy = u"-516", .entropy = u"163",
     .formationFreeEnthalpy = u"-488"},
    // 2: the melting point has always stood without the pressure mark; kept.
    {.name = u"Aluminiumchlorid", .state = u"s", .formula = u"AlCl3", .density = u"2,4", .molarMass = u"133,3",
     .meltingPoint = u"192,5", .boilingPoint = u"180subl.", .formationEnthalpy = u"-704", .entropy = u"111",
     .formationFreeEnthalpy = u"-629"},
    // 3
    {.name = u"Aluminiumhydroxid", .state = u"s", .formula = u"Al(OH)3", .density = u"2,4", .molarMass = u"78",
     .meltingPoint = u">170", .boilingPoint = u"-", .formationEnthalpy = u"-1277", .entropy = u"-",
     .formationFreeEnthalpy = u"-",
     .descriptionPart1 = u"Weißes, wasserunlösliches Pulver. Es ist amphoter und löst sich in Säuren und Laugen. ",
     .descriptionPart2 = u"Beim Erhitzen entstehen daraus Aluminiumoxid und Wasser."},
    // 4: "÷3000" is how the boiling point has always been printed; kept.
    {.name = u"Aluminiumoxid", .state = u"s", .formula = u"Al2O3", .density = u"4,0", .molarMass = u"101,9",
     .meltingPoint = u"2045", .boilingPoint = u"÷3000", .formationEnthalpy = u"-1676", .entropy = u"50,9",
     .formationFreeEnthalpy = u"-1582",
     .descriptionPart1 = u"Weißes, sehr hartes, bei 2045 °C schmelzendes Pulver, das in Wasser unlöslich ist. In der "
         u"Natur kommt es als Korund vor; Rubine und Saphire sind ",
     .descriptionPart2 = u"gefärbte Korunde. Es dient zur Aluminiumgewinnung und zum Schleifen."},
    // 5
    {.name = u"Aluminiumsulfat", .state = u"s", .formula = u"Al2(SO4)3", .density = u"2,71", .molarMass = u"342,1",
     .meltingPoint = u"770z", .boilingPoint = u"-", .formationEnthalpy = u"-3440,8", .entropy = u"239,3",
     .formationFreeEnthalpy = u"-3099,9"},
    // 6
    {.name = u"Ammoniak", .state = u"g", .formula = u"NH3", .density = u"0,77g*l^-1", .molarMass = u"17,0",
     .meltingPoint = u"-78", .boilingPoint = u"-33,5", .formationEnthalpy = u"-46,1", .entropy = u"192,2",
     .formationFreeEnthalpy = u"-16",
     .descriptionPart1 = u"Farbloses, stechend riechendes Gas, das sich sehr gut in Wasser löst; die Lösung reagiert "
         u"alkalisch. Das Gas ist giftig. Es wird ",
     .descriptionPart2 = u"nach dem Haber-Bosch-Verfahren aus Stickstoff und Wasserstoff großtechnisch hergestellt."},
    // 7
    {.name = u"Ammoniumchlorid", .state = u"s", .formula = u"NH4Cl", .density = u"1,52", .molarMass = u"53,5",
     .meltingPoint = u"520,1p", .boilingPoint = u"338subl.", .formationEnthalpy = u"-314,4", .entropy = u"94,6",
     .formationFreeEnthalpy = u"-202,9",
     .descriptionPart1 = u"Weißes, gut wasserlösliches Salz (Salmiak). Beim Erhitzen zerfällt es in Ammoniak und "
         u"Chlorwasserstoff, die sich beim Abkühlen wieder zu Ammoniumchlorid vereinigen: ",
     .descriptionPart2 = u"NH4Cl <---> NH3 + HCl. Es wird in Zink-Kohle-Batterien und als Lötsalz verwendet."},
    // 8
    {.name = u"Ammoniumnitrat", .state = u"s", .formula = u"NH4NO3", .density = u"1,72", .molarMass = u"80,0",
     .meltingPoint = u"169,7", .boilingPoint = u"210z", .formationEnthalpy = u"-365,6", .entropy = u"151,1",
     .formationFreeEnthalpy = u"-183,9"},
    // 9
    {.name = u"Ammoniumsulfat", .state = u"s", .formula = u"(NH4)2SO4", .density = u"1,8", .molarMass = u"132,1",
     .meltingPoint = u"280z", .boilingPoint = u"-", .formationEnthalpy = u"-1180", .entropy = u"220",
     .formationFreeEnthalpy = u"-902",
     .descriptionPart1 = u"Farbloses, gut wasserlösliches Salz (Dünger). Beim Erhitzen wird es in "
         u"Ammoniumhydrogensulfat und Ammoniak zersetzt:",
     .descriptionPart2 = u"(NH4)2SO4 ---> NH4HSO4 + NH3"},
    // 10
    {.name = u"Arsentrioxid", .state = u"s", .formula = u"As2O3", .density = u"3,86", .molarMass = u"197,8",
     .meltingPoint = u"274", .boilingPoint = u"460", .formationEnthalpy = u"-657,4", .entropy = u"107,4",
     .formationFreeEnthalpy = u"-576,3"},
    // 11
    {.name = u"Bariumcarbonat", .state = u"s", .formula = u"BaCO3", .density = u"4,31", .molarMass = u"197,3",
     .meltingPoint = u"1360z", .boilingPoint = u"1450z", .formationEnthalpy = u"-1213,0", .entropy = u"112,1",
     .formationFreeEnthalpy = u"-1134,4"},
    // 12
    {.name = u"Bariumchlorid", .state = u"s", .formula = u"BaCl2", .density = u"3,9", .molarMass = u"208,2",
     .meltingPoint = u"961", .boilingPoint = u"1560", .formationEnthalpy = u"-855,0", .entropy = u"123,7",
     .formationFreeEnthalpy = u"-806,7"},
    // 13
    {.name = u"Bariumhydroxid", .state = u"s", .formula = u"Ba(OH)2", .density = u"-", .molarMass = u"171,3",
     .meltingPoint = u"408", .boilingPoint = u"780", .formationEnthalpy = u"-944,7", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 14
    {.name = u"Bariumoxid", .state = u"s", .formula = u"BaO", .density = u"5,72", .molarMass = u"153,3",
     .meltingPoint = u"1973", .boilingPoint = u"ca. 2000", .formationEnthalpy = u"-548,0", .entropy = u"72,1",
     .formationFreeEnthalpy = u"-520,3"},
    // 15
    {.name = u"Bariumsulfat", .state = u"s", .formula = u"BaSO4", .density = u"4,49", .molarMass = u"233,4",
     .meltingPoint = u"1580", .boilingPoint = u"1600z", .formationEnthalpy = u"-1473,2", .entropy = u"132,2",
     .formationFreeEnthalpy = u"-1362,2"},
    // 16
    {.name = u"Blei(II)-chlorid", .state = u"s", .formula = u"PbCl2", .density = u"5,98", .molarMass = u"278,1",
     .meltingPoint = u"501", .boilingPoint = u"951", .formationEnthalpy = u"-359,4", .entropy = u"136,0",
     .formationFreeEnthalpy = u"-314,1"},
    // 17
    {.name = u"Blei(II)-nitrat", .state = u"s", .formula = u"Pb(NO3)2", .density = u"4,53", .molarMass = u"331,2",
     .meltingPoint = u"470z", .boilingPoint = u"-", .formationEnthalpy = u"-451,9", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 18
    {.name = u"Blei(II)-oxid", .state = u"s", .formula = u"PbO", .density = u"9,35", .molarMass = u"223,2",
     .meltingPoint = u"888", .boilingPoint = u"1477", .formationEnthalpy = u"-219,0", .entropy = u"66,5",
     .formationFreeEnthalpy = u"-188,9"},
    // 19
    {.name = u"Blei(II,IV)-Oxid", .state = u"s", .formula = u"Pb3O4", .density = u"8,92", .molarMass = u"685,6",
     .meltingPoint = u"500z", .boilingPoint = u"-", .formationEnthalpy = u"-718,4", .entropy = u"211,3",
     .formationFreeEnthalpy = u"-601,2"},
    // 20
    {.name = u"Blei(IV)-oxid", .state = u"s", .formula = u"PbO2", .density = u"9,64", .molarMass = u"239,2",
     .meltingPoint = u"290z", .boilingPoint = u"-", .formationEnthalpy = u"-277,4", .entropy = u"68,6",
     .formationFreeEnthalpy = u"-217,3"},
    // 21
    {.name = u"Blei(II)-sulfat", .state = u"s", .formula = u"PbSO4", .density = u"6,29", .molarMass = u"303,3",
     .meltingPoint = u"1087", .boilingPoint = u"-", .formationEnthalpy = u"-920,0", .entropy = u"148,5",
     .formationFreeEnthalpy = u"-813,0"},
    // 22
    {.name = u"Blei(II)-sulfid", .state = u"s", .formula = u"PbS", .density = u"7,6", .molarMass = u"239,3",
     .meltingPoint = u"1113", .boilingPoint = u"1281", .formationEnthalpy = u"-100,4", .entropy = u"91,2",
     .formationFreeEnthalpy = u"-98,7"},
    // 23
    {.name = u"Borsäure", .state = u"s", .formula = u"H3BO3", .density = u"1,5", .molarMass = u"61,8",
     .meltingPoint = u"170,9", .boilingPoint = u"300", .formationEnthalpy = u"-1094,3", .entropy = u"90,0",
     .formationFreeEnthalpy = u"-968,9",
     .descriptionPart1 = u"Farblose, schuppige Kristalle, die sich in heißem Wasser gut lösen. Borsäure ist eine "
         u"sehr schwache Säure; ihr Methylester färbt die Flamme grün. Sie wird für Glas und Emaille verwendet und "
         u"gilt als fortpflanzungsgefährdend."},
    // 24
    {.name = u"Bromwasserstoff", .state = u"g", .formula = u"HBr", .density = u"3,64g*l^-1", .molarMass = u"80,9",
     .meltingPoint = u"-86,8", .boilingPoint = u"-66,4", .formationEnthalpy = u"-36,3", .entropy = u"198,7",
     .formationFreeEnthalpy = u"-53,4",
     .descriptionPart1 = u"Farbloses, stechend riechendes Gas, das an feuchter Luft raucht. Es löst sich sehr gut in "
         u"Wasser; die Lösung heißt Bromwasserstoffsäure und ist eine starke Säure. Bromwasserstoff wirkt ätzend auf "
         u"Haut, Augen und Atemwege."},
    // 25
    {.name = u"Calciumbromid", .state = u"s", .formula = u"CaBr2", .density = u"3,38", .molarMass = u"199,9",
     .meltingPoint = u"742", .boilingPoint = u"1815", .formationEnthalpy = u"-682,8", .entropy = u"130,0",
     .formationFreeEnthalpy = u"-663,6"},
    // 26
    {.name = u"Calciumcarbid", .state = u"s", .formula = u"CaC2", .density = u"2,22", .molarMass = u"64,1",
     .meltingPoint = u"2160", .boilingPoint = u"2300", .formationEnthalpy = u"-59,8", .entropy = u"70,0",
     .formationFreeEnthalpy = u"-64,9",
     .descriptionPart1 = u"Graue bis schwarze, harte Masse, die aus Branntkalk und Koks im Lichtbogenofen bei etwa "
         u"2000 °C hergestellt wird. Mit Wasser reagiert es heftig zu Ethin (Acetylen), das früher in Karbidlampen "
         u"verbrannt wurde: CaC2 + 2 H2O ---> Ca(OH)2 + C2H2"},
    // 27: the molar mass "101,1" is what the catalogue has always given (CaCO3: 100,09); kept.
    {.name = u"Calciumcarbonat", .state = u"s", .formula = u"CaCO3", .density = u"2,7", .molarMass = u"101,1",
     .meltingPoint = u"900z", .boilingPoint = u"-", .formationEnthalpy = u"-1207", .entropy = u"93",
     .formationFreeEnthalpy = u"-1129",
     .descriptionPart1 = u"Es kommt in der Natur als Kalkstein, Kreide und Marmor vor. Beim Brennen entstehen "
         u"Branntkalk und Kohlenstoffdioxid."},
    // 28
    {.name = u"Calciumchlorid", .state = u"s", .formula = u"CaCl2", .density = u"2,15", .molarMass = u"111,0",
     .meltingPoint = u"775", .boilingPoint = u"1935", .formationEnthalpy = u"-795,4", .entropy = u"108,4",
     .formationFreeEnthalpy = u"-748,8"},
    // 29
    {.name = u"Calciumfluorid", .state = u"s", .formula = u"CaF2", .density = u"3,18", .molarMass = u"78,1",
     .meltingPoint = u"1418", .boilingPoint = u"2500", .formationEnthalpy = u"-1228,0", .entropy = u"68,5",
     .formationFreeEnthalpy = u"-1175,6"},
    // 30
    {.name = u"Calciumhydroxid", .state = u"s", .formula = u"Ca(OH)2", .density = u"2,2", .molarMass = u"74,1",
     .meltingPoint = u"580z", .boilingPoint = u"-", .formationEnthalpy = u"-985,2", .entropy = u"83,4",
     .formationFreeEnthalpy = u"-897,5",
     .descriptionPart1 = u"Weißes Pulver (Löschkalk), das sich wenig in Wasser löst. Die klare Lösung heißt "
         u"Kalkwasser und dient zum Nachweis von Kohlenstoffdioxid, mit dem sie sich durch ausfallendes "
         u"Calciumcarbonat trübt. Calciumhydroxid wirkt ätzend und wird für Kalkmörtel verwendet."},
    // 31
    {.name = u"Calciumnitrat", .state = u"s", .formula = u"Ca(NO3)2", .density = u"2,5", .molarMass = u"164,1",
     .meltingPoint = u"561", .boilingPoint = u"-", .formationEnthalpy = u"-938,2", .entropy = u"193,2",
     .formationFreeEnthalpy = u"-742,8"},
    // 32
    {.name = u"Calciumoxid", .state = u"s", .formula = u"CaO", .density = u"3,34", .molarMass = u"56,1",
     .meltingPoint = u"2613", .boilingPoint = u"2850", .formationEnthalpy = u"-634,9", .entropy = u"38,1",
     .formationFreeEnthalpy = u"-603,3",
     .descriptionPart1 = u"Weißes Pulver (Branntkalk), das durch Brennen von Kalkstein gewonnen wird. Mit Wasser "
         u"reagiert es unter starker Wärmeentwicklung zu Calciumhydroxid (Löschen des Kalks). Branntkalk ist ätzend "
         u"und wird im Bauwesen und bei der Stahlerzeugung verwendet."},
    // 33: "Ca3(Po4)2" with a small o is how the formula has always been printed; kept.
    {.name = u"Calciumphosphat", .state = u"s", .formula = u"Ca3(Po4)2", .density = u"3,14", .molarMass = u"310,2",
     .meltingPoint = u"1670", .boilingPoint = u"-", .formationEnthalpy = u"-4120,8", .entropy = u"236,0",
     .formationFreeEnthalpy = u"-3884,7"},
    // 34
    {.name = u"Calciumsulfat", .state = u"s", .formula = u"CaSO4", .density = u"2,96", .molarMass = u"136,1",
     .meltingPoint = u"1460", .boilingPoint = u"-", .formationEnthalpy = u"-1434,5", .entropy = u"106,5",
     .formationFreeEnthalpy = u"-1322,0",
     .descriptionPart1 = u"Weißes, in Wasser schwer lösliches Salz. In der Natur kommt es als Anhydrit und "
         u"wasserhaltig als Gips (CaSO4*2H2O) vor. Gebrannter Gips nimmt mit Wasser wieder Kristallwasser auf und "
         u"erhärtet; er wird im Bauwesen und für Gipsverbände verwendet."},
    // 35
    {.name = u"Chlorwasserstoff", .state = u"g", .formula = u"HCl", .density = u"1,64g*l^-1", .molarMass = u"36,5",
     .meltingPoint = u"-114,2", .boilingPoint = u"-85,0", .formationEnthalpy = u"-92,3", .entropy = u"186,9",
     .formationFreeEnthalpy = u"-95,3",
     .descriptionPart1 = u"Farbloses, stechend riechendes Gas, das an feuchter Luft Nebel bildet. Es löst sich sehr "
         u"gut in Wasser zu Salzsäure, einer starken Säure. Mit Ammoniak bildet es weißen Rauch aus Ammoniumchlorid. "
         u"Chlorwasserstoff wirkt ätzend; verdünnte Salzsäure ist im Magensaft enthalten."},
    // 36
    {.name = u"Chromium(II)-chlorid", .state = u"s", .formula = u"CrCl2", .density = u"2,88", .molarMass = u"122,9",
     .meltingPoint = u"824", .boilingPoint = u"1120", .formationEnthalpy = u"-395,4", .entropy = u"115,3",
     .formationFreeEnthalpy = u"-356,0"},
    // 37: the formula "Cr2O3" has always stood beside the chloride; the values are those of CrCl3; kept.
    {.name = u"Chromium(III)-chlorid", .state = u"s", .formula = u"Cr2O3", .density = u"2,87", .molarMass = u"158,3",
     .meltingPoint = u"1152", .boilingPoint = u"1300z", .formationEnthalpy = u"-556,5", .entropy = u"123,0",
     .formationFreeEnthalpy = u"-486,1"},
    // 38
    {.name = u"Cobaltchlorid", .state = u"s", .formula = u"CoCl2", .density = u"3,36", .molarMass = u"129,8",
     .meltingPoint = u"737", .boilingPoint = u"1049", .formationEnthalpy = u"-312,5", .entropy = u"109,2",
     .formationFreeEnthalpy = u"-269,8"},
    // 39
    {.name = u"Eisen(III)-chlorid", .state = u"s", .formula = u"FeCl3", .density = u"2,9", .molarMass = u"162,2",
     .meltingPoint = u"307,6", .boilingPoint = u"316", .formationEnthalpy = u"-399,5", .entropy = u"142,3",
     .formationFreeEnthalpy = u"-334,0"},
    // 40
    {.name = u"Eisen(III)-hydroxid", .state = u"s", .formula = u"Fe(OH)3", .density = u"3,12", .molarMass = u"106,9",
     .meltingPoint = u"-", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 41
    {.name = u"Eisen(II)-oxid", .state = u"s", .formula = u"FeO", .density = u"6,0", .molarMass = u"71,8",
     .meltingPoint = u"1377", .boilingPoint = u"3414", .formationEnthalpy = u"-272,0", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 42
    {.name = u"Eisen(II,III)-oxid", .state = u"s", .formula = u"Fe3O4", .density = u"5,17", .molarMass = u"231,5",
     .meltingPoint = u"1597", .boilingPoint = u"2623", .formationEnthalpy = u"-1118,4", .entropy = u"146,4",
     .formationFreeEnthalpy = u"-1015,4"},
    // 43
    {.name = u"Eisen(III)-oxid", .state = u"s", .formula = u"Fe2O3", .density = u"5,25", .molarMass = u"159,7",
     .meltingPoint = u"1539", .boilingPoint = u"-", .formationEnthalpy = u"-824,2", .entropy = u"87,4",
     .formationFreeEnthalpy = u"-742,2"},
    // 44
    {.name = u"Eisen(II)-sulfat", .state = u"s", .formula = u"FeSO4", .density = u"-", .molarMass = u"151,9",
     .meltingPoint = u"z", .boilingPoint = u"-", .formationEnthalpy = u"-928", .entropy = u"108",
     .formationFreeEnthalpy = u"-821"},
    // 45
    {.name = u"Eisen(II)-sulfid", .state = u"s", .formula = u"FeS", .density = u"4,7", .molarMass = u"87,9",
     .meltingPoint = u"1188", .boilingPoint = u"-", .formationEnthalpy = u"-100,0", .entropy = u"60,3",
     .formationFreeEnthalpy = u"-100,4",
     .descriptionPart1 = u"Grauschwarze Masse, die beim Erhitzen von Eisen mit Schwefel unter Aufglühen entsteht. "
         u"Mit Salzsäure entwickelt Eisen(II)-sulfid Schwefelwasserstoff; es wird deshalb im Labor zur Herstellung "
         u"dieses Gases verwendet."},
    // 46
    {.name = u"Eisensulfid (Pyrit)", .state = u"s", .formula = u"FeS2", .density = u"5,02", .molarMass = u"120,0",
     .meltingPoint = u"-", .boilingPoint = u"-", .formationEnthalpy = u"-178,2", .entropy = u"52,9",
     .formationFreeEnthalpy = u"-166,9"},
    // 47: "Flourwasserstoff" is how the catalogue has always spelt it; kept.
    {.name = u"Flourwasserstoff", .state = u"g", .formula = u"HF", .density = u"0,987(l)", .molarMass = u"20",
     .meltingPoint = u"-83", .boilingPoint = u"19", .formationEnthalpy = u"-271", .entropy = u"174,7",
     .formationFreeEnthalpy = u"-243"},
    // 48
    {.name = u"Iodwasserstoff", .state = u"g", .formula = u"HI", .density = u"5,79g*l^-1", .molarMass = u"127,9",
     .meltingPoint = u"-50,8", .boilingPoint = u"-35,6", .formationEnthalpy = u"26,5", .entropy = u"206,6",
     .formationFreeEnthalpy = u"1,7",
     .descriptionPart1 = u"Farbloses, stechend riechendes Gas, das an feuchter Luft raucht. In Wasser löst es sich "
         u"sehr gut zu Iodwasserstoffsäure, der stärksten Halogenwasserstoffsäure. Iodwasserstoff ist ein starkes "
         u"Reduktionsmittel und zerfällt beim Erhitzen teilweise in Wasserstoff und Iod."},
    // 49
    {.name = u"Kaliumbromid", .state = u"s", .formula = u"KBr", .density = u"2,74", .molarMass = u"119,0",
     .meltingPoint = u"734", .boilingPoint = u"1435", .formationEnthalpy = u"-393,8", .entropy = u"95,9",
     .formationFreeEnthalpy = u"-380,7"},
    // 50
    {.name = u"Kaliumcarbonat", .state = u"s", .formula = u"K2CO3", .density = u"2,29", .molarMass = u"138,2",
     .meltingPoint = u"891", .boilingPoint = u"-", .formationEnthalpy = u"-1151,0", .entropy = u"155,5",
     .formationFreeEnthalpy = u"-1063,5",
     .descriptionPart1 = u"Weißes, hygroskopisches Salz (Pottasche), das sich sehr gut in Wasser löst; die Lösung "
         u"reagiert alkalisch. Früher wurde es aus Pflanzenasche gewonnen. Es wird zur Herstellung von Glas und "
         u"Schmierseife und als Backtriebmittel für Lebkuchen verwendet."},
    // 51
    {.name = u"Kaliumchlorat", .state = u"s", .formula = u"KClO3", .density = u"2,34", .molarMass = u"122,5",
     .meltingPoint = u"356", .boilingPoint = u"400z", .formationEnthalpy = u"-397,7", .entropy = u"143,1",
     .formationFreeEnthalpy = u"-296,3"},
    // 52
    {.name = u"Kaliumchlorid", .state = u"s", .formula = u"KCl", .density = u"1,99", .molarMass = u"74,5",
     .meltingPoint = u"771", .boilingPoint = u"1420", .formationEnthalpy = u"-436,5", .entropy = u"82,6",
     .formationFreeEnthalpy = u"-408,5"},
    // 53
    {.name = u"Kaliumchromat", .state = u"s", .formula = u"K2CrO4", .density = u"2,73", .molarMass = u"194,2",
     .meltingPoint = u"974", .boilingPoint = u"1000", .formationEnthalpy = u"-1403,7", .entropy = u"200,1",
     .formationFreeEnthalpy = u"-1295,7",
     .descriptionPart1 = u"Gelbe, gut wasserlösliche Kristalle. Beim Ansäuern färbt sich die Lösung orange, weil "
         u"Dichromat entsteht. Kaliumchromat ist giftig, krebserzeugend und umweltgefährlich; es dient als Indikator "
         u"bei der Bestimmung von Chlorid mit Silbernitrat."},
    // 54
    {.name = u"Kaliumcyanid", .state = u"s", .formula = u"KCN", .density = u"1,55", .molarMass = u"65,1",
     .meltingPoint = u"634,5", .boilingPoint = u"1625", .formationEnthalpy = u"-113,0", .entropy = u"128,5",
     .formationFreeEnthalpy = u"-101,9"},
    // 55
    {.name = u"Kaliumdichromat", .state = u"s", .formula = u"K2Cr2O7", .density = u"2,68", .molarMass = u"294,2",
     .meltingPoint = u"398", .boilingPoint = u"500z", .formationEnthalpy = u"-2061,5", .entropy = u"291,2",
     .formationFreeEnthalpy = u"-1881,8",
     .descriptionPart1 = u"Orangerote Kristalle, die sich gut in Wasser lösen. Kaliumdichromat ist ein starkes "
         u"Oxidationsmittel und wird dabei in saurer Lösung zu grünen Chrom(III)-Ionen reduziert; das nutzten früher "
         u"Alkoholteströhrchen. Es ist sehr giftig und krebserzeugend."},
    // 56
    {.name = u"Kaliumhydroxid", .state = u"s", .formula = u"KOH", .density = u"2,04", .molarMass = u"56,1",
     .meltingPoint = u"406", .boilingPoint = u"1327", .formationEnthalpy = u"-424,6", .entropy = u"81,2",
     .formationFreeEnthalpy = u"-379,4",
     .descriptionPart1 = u"Weiße, stark hygroskopische Plätzchen, die sich unter starker Erwärmung in Wasser lösen; "
         u"die Lösung heißt Kalilauge und ist stark ätzend. Kaliumhydroxid nimmt Kohlenstoffdioxid aus der Luft auf "
         u"und wird zur Herstellung von Schmierseife verwendet."},
    // 57
    {.name = u"Kaliumiodat", .state = u"s", .formula = u"KIO3", .density = u"3,89", .molarMass = u"214,0",
     .meltingPoint = u"560z", .boilingPoint = u"-", .formationEnthalpy = u"-501,4", .entropy = u"151,5",
     .formationFreeEnthalpy = u"-418,4"},
    // 58
    {.name = u"Kaliumiodid", .state = u"s", .formula = u"KI", .density = u"3,12", .molarMass = u"166,0",
     .meltingPoint = u"681", .boilingPoint = u"1323", .formationEnthalpy = u"-327,9", .entropy = u"106,3",
     .formationFreeEnthalpy = u"-324,9"},
    // 59
    {.name = u"Kaliumnitrat", .state = u"s", .formula = u"KNO3", .density = u"2,11", .molarMass = u"101,1",
     .meltingPoint = u"334", .boilingPoint = u"400z", .formationEnthalpy = u"-494,6", .entropy = u"133,1",
     .formationFreeEnthalpy = u"-394,9",
     .descriptionPart1 = u"Farblose Kristalle (Kalisalpeter), die sich in heißem Wasser sehr gut lösen. Kaliumnitrat "
         u"ist ein Oxidationsmittel und gibt beim Erhitzen Sauerstoff ab. ",
     .descriptionPart2 = u"Es ist Bestandteil des Schwarzpulvers (mit Holzkohle und Schwefel) und wird als "
         u"Düngemittel verwendet."},
    // 60
    {.name = u"Kaliumpermanganat", .state = u"s", .formula = u"KMnO4", .density = u"2,7", .molarMass = u"158,0",
     .meltingPoint = u"240z", .boilingPoint = u"-", .formationEnthalpy = u"-837,2", .entropy = u"171,7",
     .formationFreeEnthalpy = u"-737,6",
     .descriptionPart1 = u"Dunkelviolette, metallisch glänzende Kristalle, deren Lösung tief violett gefärbt ist. "
         u"Kaliumpermanganat ist ein starkes Oxidationsmittel und wird in saurer Lösung zu fast farblosen "
         u"Mangan(II)-Ionen reduziert. Es dient in der Maßanalyse und zur Desinfektion."},
    // 61
    {.name = u"Kaliumphosphat", .state = u"s", .formula = u"K3PO4", .density = u"2,56", .molarMass = u"212,3",
     .meltingPoint = u"1340", .boilingPoint = u"-", .formationEnthalpy = u"-1950,2", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 62
    {.name = u"Kaliumsulfat", .state = u"s", .formula = u"K2SO4", .density = u"2,66", .molarMass = u"174,3",
     .meltingPoint = u"1069", .boilingPoint = u"1689", .formationEnthalpy = u"-1437,8", .entropy = u"175,6",
     .formationFreeEnthalpy = u"-1321,4"},
    // 63
    {.name = u"Kaliumoxid", .state = u"s", .formula = u"K2O", .density = u"2,35", .molarMass = u"94,2",
     .meltingPoint = u"740", .boilingPoint = u"-", .formationEnthalpy = u"-361,5", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 64
    {.name = u"Kohlenstoffdioxid", .state = u"g", .formula = u"CO2", .density = u"1,977g*l^-1", .molarMass = u"44",
     .meltingPoint = u"-56,6p", .boilingPoint = u"-78,4subl.", .formationEnthalpy = u"-393", .entropy = u"214",
     .formationFreeEnthalpy = u"-394",
     .descriptionPart1 = u"Farbloses und geruchloses Gas, das schwerer als Luft ist und die Verbrennung nicht "
         u"unterhält. Es entsteht bei der Verbrennung kohlenstoffhaltiger Stoffe und bei der Atmung. In Wasser "
         u"gelöst bildet es Kohlensäure; festes Kohlenstoffdioxid heißt Trockeneis."},
    // 65
    {.name = u"Kohlenstoffdisulfid", .state = u"l", .formula = u"CS2", .density = u"1,26", .molarMass = u"76,1",
     .meltingPoint = u"-112,1", .boilingPoint = u"46", .formationEnthalpy = u"89,0", .entropy = u"151,3",
     .formationFreeEnthalpy = u"64,6"},
    // 66
    {.name = u"Kohlenstoffmonoxid", .state = u"g", .formula = u"CO", .density = u"1,25g*l^-1", .molarMass = u"28,0",
     .meltingPoint = u"-205", .boilingPoint = u"-191,5", .formationEnthalpy = u"-110,5", .entropy = u"197,7",
     .formationFreeEnthalpy = u"-137,2",
     .descriptionPart1 = u"Farbloses, geruchloses und sehr giftiges Gas, das bei unvollständiger Verbrennung "
         u"kohlenstoffhaltiger Stoffe entsteht. Es bindet sich fester als Sauerstoff an den roten Blutfarbstoff ",
     .descriptionPart2 = u"und blockiert so den Sauerstofftransport. Kohlenstoffmonoxid brennt mit blauer Flamme und "
         u"dient im Hochofen als Reduktionsmittel."},
    // 67
    {.name = u"Kupfer(I)-chlorid", .state = u"s", .formula = u"CuCl", .density = u"4,14", .molarMass = u"99,0",
     .meltingPoint = u"423", .boilingPoint = u"1490", .formationEnthalpy = u"-137,2", .entropy = u"86,2",
     .formationFreeEnthalpy = u"-119,9"},
    // 68
    {.name = u"Kupfer(II)-chlorid", .state = u"s", .formula = u"CuCl2", .density = u"3,4", .molarMass = u"134,4",
     .meltingPoint = u"598", .boilingPoint = u"993z", .formationEnthalpy = u"-220,1", .entropy = u"108,1",
     .formationFreeEnthalpy = u"-175,7"},
    // 69
    {.name = u"Kupfer(II)-nitrat", .state = u"s", .formula = u"Cu(NO3)2", .density = u"-", .molarMass = u"187,6",
     .meltingPoint = u"255", .boilingPoint = u"-", .formationEnthalpy = u"-302,9", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 70
    {.name = u"Kupfer(I)-oxid", .state = u"s", .formula = u"Cu2O", .density = u"6,0", .molarMass = u"143,1",
     .meltingPoint = u"1244", .boilingPoint = u"1800", .formationEnthalpy = u"-168,6", .entropy = u"93,1",
     .formationFreeEnthalpy = u"-146,0"},
    // 71
    {.name = u"Kupfer(II)-oxid", .state = u"s", .formula = u"CuO", .density = u"6,31", .molarMass = u"79,5",
     .meltingPoint = u"1326", .boilingPoint = u"2000", .formationEnthalpy = u"-157,3", .entropy = u"42,6",
     .formationFreeEnthalpy = u"-129,7",
     .descriptionPart1 = u"Schwarzes, in Wasser unlösliches Pulver, das beim Erhitzen von Kupfer an der Luft "
         u"entsteht. Mit Wasserstoff oder Kohlenstoff erhitzt wird es zu Kupfer reduziert. In Säuren löst es sich zu "
         u"blauen Lösungen von Kupfer(II)-Salzen."},
    // 72
    {.name = u"Kupfer(II)-sulfat", .state = u"s", .formula = u"CuSO4", .density = u"3,6", .molarMass = u"159,6",
     .meltingPoint = u"560z", .boilingPoint = u"650z", .formationEnthalpy = u"-771,4", .entropy = u"109,2",
     .formationFreeEnthalpy = u"-662,2",
     .descriptionPart1 = u"Wasserfreies Kupfer(II)-sulfat ist ein weißes Pulver, das mit Wasser unter Erwärmung "
         u"blaues Kupfersulfat-Pentahydrat (Kupfervitriol) bildet. ",
     .descriptionPart2 = u"Diese Farbänderung dient zum Nachweis von Wasser. Kupfersulfat ist gesundheitsschädlich, "
         u"giftig für Wasserorganismen und wird als Pflanzenschutzmittel verwendet."},
    // 73
    {.name = u"Magnesiumbromid", .state = u"s", .formula = u"MgBr2", .density = u"3,72", .molarMass = u"184,1",
     .meltingPoint = u"711", .boilingPoint = u"1250", .formationEnthalpy = u"-524,3", .entropy = u"117,2",
     .formationFreeEnthalpy = u"-503,8"},
    // 74
    {.name = u"Magnesiumchlorid", .state = u"s", .formula = u"MgCl2", .density = u"2,32", .molarMass = u"95,2",
     .meltingPoint = u"714", .boilingPoint = u"1412", .formationEnthalpy = u"-641,3", .entropy = u"89,6",
     .formationFreeEnthalpy = u"-591,8"},
    // 75
    {.name = u"Magnesiumhydroxid", .state = u"s", .formula = u"Mg(OH)2", .density = u"2,37", .molarMass = u"58,3",
     .meltingPoint = u"350z", .boilingPoint = u"-", .formationEnthalpy = u"-924,5", .entropy = u"63,2",
     .formationFreeEnthalpy = u"-833,5"},
    // 76
    {.name = u"Magnesiumnitrat", .state = u"s", .formula = u"Mg(NO3)2", .density = u"2,3", .molarMass = u"148,3",
     .meltingPoint = u"-", .boilingPoint = u"330z", .formationEnthalpy = u"-790,7", .entropy = u"164,0",
     .formationFreeEnthalpy = u"-589,4"},
    // 77
    {.name = u"Magnesiumoxid", .state = u"s", .formula = u"MgO", .density = u"3,6", .molarMass = u"40,3",
     .meltingPoint = u"2825", .boilingPoint = u"3600", .formationEnthalpy = u"-601,6", .entropy = u"27,0",
     .formationFreeEnthalpy = u"-569,3",
     .descriptionPart1 = u"Weißes, lockeres Pulver, das beim Verbrennen von Magnesium mit grellweißer Flamme "
         u"entsteht. Es ist in Wasser kaum löslich und schmilzt erst bei etwa 2800 °C; deshalb wird es für "
         u"feuerfeste Steine verwendet. In der Medizin dient es gegen überschüssige Magensäure."},
    // 78
    {.name = u"Magnesiumsulfat", .state = u"s", .formula = u"MgSO4", .density = u"2,66", .molarMass = u"120,4",
     .meltingPoint = u"1137", .boilingPoint = u"-", .formationEnthalpy = u"-1284,9", .entropy = u"91,6",
     .formationFreeEnthalpy = u"-1170,6"},
    // 79
    {.name = u"Manganchlorid", .state = u"s", .formula = u"MnCl2", .density = u"2,98", .molarMass = u"125,8",
     .meltingPoint = u"650", .boilingPoint = u"1190", .formationEnthalpy = u"-481,3", .entropy = u"118,2",
     .formationFreeEnthalpy = u"-440,5"},
    // 80
    {.name = u"Mangan(IV)-oxid", .state = u"s", .formula = u"MnO2", .density = u"5,08", .molarMass = u"86,9",
     .meltingPoint = u"535z", .boilingPoint = u"-", .formationEnthalpy = u"-520,0", .entropy = u"53,1",
     .formationFreeEnthalpy = u"-465,1",
     .descriptionPart1 = u"Schwarzbraunes, in Wasser unlösliches Pulver (Braunstein). Es beschleunigt als "
         u"Katalysator die Zersetzung von Wasserstoffperoxid, setzt aus Salzsäure Chlor frei und ist Bestandteil von "
         u"Zink-Kohle- und Alkali-Mangan-Batterien."},
    // 81
    {.name = u"Mangansulfat", .state = u"s", .formula = u"MnSO4", .density = u"3,25", .molarMass = u"151,0",
     .meltingPoint = u"700", .boilingPoint = u"850z", .formationEnthalpy = u"-1065,3", .entropy = u"112,1",
     .formationFreeEnthalpy = u"-957,4"},
    // 82: the formula "CH3COONa2" has always been printed so; the values are those of CH3COONa; kept.
    {.name = u"Natriumacetat", .state = u"s", .formula = u"CH3COONa2", .density = u"1,53", .molarMass = u"82,0",
     .meltingPoint = u"324", .boilingPoint = u"881,4", .formationEnthalpy = u"-708,8", .entropy = u"123,0",
     .formationFreeEnthalpy = u"-607,2"},
    // 83
    {.name = u"Natriumbromid", .state = u"s", .formula = u"NaBr", .density = u"3,2", .molarMass = u"102,9",
     .meltingPoint = u"747", .boilingPoint = u"1390", .formationEnthalpy = u"-361,1", .entropy = u"86,8",
     .formationFreeEnthalpy = u"-349,0"},
    // 84
    {.name = u"Natriumcarbonat", .state = u"s", .formula = u"Na2CO3", .density = u"2,54", .molarMass = u"106,0",
     .meltingPoint = u"856", .boilingPoint = u"1600z", .formationEnthalpy = u"-1130,7", .entropy = u"135,0",
     .formationFreeEnthalpy = u"-",
     .descriptionPart1 = u"Weißes Pulver (Soda), das sich gut in Wasser löst; die Lösung reagiert alkalisch. Soda "
         u"wird nach dem Solvay-Verfahren aus Kochsalz und Kalkstein hergestellt und vor allem für Glas und "
         u"Waschmittel verwendet."},
    // 85
    {.name = u"Natriumchlorid", .state = u"s", .formula = u"NaCl", .density = u"2,17", .molarMass = u"58,4",
     .meltingPoint = u"801", .boilingPoint = u"1465", .formationEnthalpy = u"-411,2", .entropy = u"72,1",
     .formationFreeEnthalpy = u"-384,1",
     .descriptionPart1 = u"Farblose, würfelförmige Kristalle (Kochsalz), die sich gut in Wasser lösen. Es kommt als "
         u"Steinsalz und im Meerwasser vor. Natriumchlorid ist lebenswichtig; es dient zum Würzen und Haltbarmachen "
         u"von Speisen, als Streusalz und als Rohstoff für Chlor und Natronlauge."},
    // 86
    {.name = u"Natriumhydrogencarbonat", .state = u"s", .formula = u"NaHCO3", .density = u"2,2", .molarMass = u"84,0",
     .meltingPoint = u"50z", .boilingPoint = u"-", .formationEnthalpy = u"-950,8", .entropy = u"101,7",
     .formationFreeEnthalpy = u"-851,0",
     .descriptionPart1 = u"Weißes Pulver (Natron), das sich mäßig in Wasser löst; die Lösung reagiert schwach "
         u"alkalisch. Es ist Bestandteil von Back- und Brausepulver, weil es beim Erhitzen oder mit Säuren "
         u"Kohlenstoffdioxid abgibt:",
     .descriptionPart2 = u"      2 NaHCO3 ---> Na2CO3 + H2O + CO2"},
    // 87
    {.name = u"Natriumhydroxid", .state = u"s", .formula = u"NaOH", .density = u"2,13", .molarMass = u"40,0",
     .meltingPoint = u"323", .boilingPoint = u"1388", .formationEnthalpy = u"-425,8", .entropy = u"64,4",
     .formationFreeEnthalpy = u"-379,7",
     .descriptionPart1 = u"Weiße, stark hygroskopische Plätzchen, die sich unter starker Erwärmung in Wasser lösen; "
         u"die Lösung heißt Natronlauge. Natriumhydroxid ist stark ätzend, besonders für die Augen. Es wird zur "
         u"Herstellung von Seife und Papier und in Abflussreinigern verwendet."},
    // 88
    {.name = u"Natriumnitrat", .state = u"s", .formula = u"NaNO3", .density = u"2,26", .molarMass = u"85,0",
     .meltingPoint = u"306,5", .boilingPoint = u"380z", .formationEnthalpy = u"-467,9", .entropy = u"116,5",
     .formationFreeEnthalpy = u"-367,0",
     .descriptionPart1 = u"Farblose Kristalle (Chilesalpeter), die sich sehr gut in Wasser lösen. Große Lagerstätten "
         u"liegen in Chile. Natriumnitrat ist ein Oxidationsmittel; es wird als Düngemittel verwendet und diente "
         u"früher zur Herstellung von Salpetersäure."},
    // 89
    {.name = u"Natriumnitrit", .state = u"s", .formula = u"NaNO2", .density = u"2,17", .molarMass = u"69,0",
     .meltingPoint = u"271", .boilingPoint = u"320z", .formationEnthalpy = u"-358,7", .entropy = u"103,8",
     .formationFreeEnthalpy = u"-284,6"},
    // 90
    {.name = u"Natriumphosphat", .state = u"s", .formula = u"Na3PO4", .density = u"2,54", .molarMass = u"163,9",
     .meltingPoint = u"1583", .boilingPoint = u"-", .formationEnthalpy = u"-1917,4", .entropy = u"173,8",
     .formationFreeEnthalpy = u"-1788,8"},
    // 91
    {.name = u"Natriumsulfat", .state = u"s", .formula = u"Na2SO4", .density = u"2,7", .molarMass = u"142,0",
     .meltingPoint = u"884", .boilingPoint = u"1429", .formationEnthalpy = u"-1387,1", .entropy = u"149,6",
     .formationFreeEnthalpy = u"-1270,2"},
    // 92
    {.name = u"Natriumthiosulfat", .state = u"s", .formula = u"Na2S2O3", .density = u"1,67", .molarMass = u"158,1",
     .meltingPoint = u"-", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 93
    {.name = u"phosphorige Säure", .state = u"s", .formula = u"H3PO3", .density = u"1,65", .molarMass = u"82,0",
     .meltingPoint = u"73,6", .boilingPoint = u"200z", .formationEnthalpy = u"-964,4", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 94
    {.name = u"Phosphorpentoxid", .state = u"s", .formula = u"P4O10", .density = u"2,3", .molarMass = u"283,9",
     .meltingPoint = u"562", .boilingPoint = u"605", .formationEnthalpy = u"-2984,0", .entropy = u"228,9",
     .formationFreeEnthalpy = u"-2697,7"},
    // 95
    {.name = u"Phosphorpentachlorid", .state = u"s", .formula = u"PCl5", .density = u"2,1", .molarMass = u"208,2",
     .meltingPoint = u"167p", .boilingPoint = u"160subl.", .formationEnthalpy = u"-443,5", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 96
    {.name = u"Phosphorsäure", .state = u"s", .formula = u"H3PO4", .density = u"1,83", .molarMass = u"98,0",
     .meltingPoint = u"42,4", .boilingPoint = u"213z", .formationEnthalpy = u"-1284,4", .entropy = u"110,5",
     .formationFreeEnthalpy = u"-1124,3",
     .descriptionPart1 = u"Farblose, harte Kristalle, die sich sehr gut in Wasser lösen; meist wird eine sirupartige, "
         u"etwa 85-prozentige Lösung verwendet. Phosphorsäure ist eine mittelstarke, dreiprotonige Säure ",
     .descriptionPart2 = u"und bildet drei Reihen von Salzen. Sie dient zur Herstellung von Düngemitteln, als "
         u"Rostumwandler und als Säuerungsmittel in Cola-Getränken."},
    // 97
    {.name = u"Phosphortrichlorid", .state = u"l", .formula = u"PCl3", .density = u"1,57", .molarMass = u"137,3",
     .meltingPoint = u"-93", .boilingPoint = u"76", .formationEnthalpy = u"-319,7", .entropy = u"217,1",
     .formationFreeEnthalpy = u"-272,3"},
    // 98
    {.name = u"Quecksilber(II)-chlorid", .state = u"s", .formula = u"HgCl2", .density = u"5,6", .molarMass = u"271,5",
     .meltingPoint = u"277", .boilingPoint = u"304", .formationEnthalpy = u"-224,3", .entropy = u"146,0",
     .formationFreeEnthalpy = u"-178,6"},
    // 99
    {.name = u"Quecksilber(II)-oxid", .state = u"s", .formula = u"HgO", .density = u"11,14", .molarMass = u"216,6",
     .meltingPoint = u"500z", .boilingPoint = u"-", .formationEnthalpy = u"-90,8", .entropy = u"70,3",
     .formationFreeEnthalpy = u"-58,5",
     .descriptionPart1 = u"Rotes oder gelbes, in Wasser kaum lösliches Pulver. Beim Erhitzen zerfällt es in "
         u"Quecksilber und Sauerstoff; mit diesem Versuch entdeckte Joseph Priestley 1774 den Sauerstoff. ",
     .descriptionPart2 = u"Quecksilber(II)-oxid ist sehr giftig und umweltgefährlich."},
    // 100
    {.name = u"Salpetersäure", .state = u"l", .formula = u"HNO3", .density = u"1,51", .molarMass = u"63,0",
     .meltingPoint = u"-41,6", .boilingPoint = u"83", .formationEnthalpy = u"-174,1", .entropy = u"155,6",
     .formationFreeEnthalpy = u"-80,7",
     .descriptionPart1 = u"Farblose Flüssigkeit, die an der Luft raucht und sich im Licht durch gebildetes "
         u"Stickstoffdioxid gelblich färbt. Salpetersäure ist eine starke Säure und ein kräftiges Oxidationsmittel, ",
     .descriptionPart2 = u"das auch Kupfer und Silber löst, Gold aber nicht. Sie ist stark ätzend und wird für "
         u"Düngemittel, Sprengstoffe und Farbstoffe gebraucht."},
    // 101
    {.name = u"Schwefeldioxid", .state = u"g", .formula = u"SO2", .density = u"2,93g*l^-1", .molarMass = u"64,1",
     .meltingPoint = u"-75,5", .boilingPoint = u"-10", .formationEnthalpy = u"-296,8", .entropy = u"248,2",
     .formationFreeEnthalpy = u"-300,1",
     .descriptionPart1 = u"Farbloses, stechend riechendes, giftiges Gas, das bei der Verbrennung von Schwefel "
         u"entsteht. In Wasser bildet es schweflige Säure. Schwefeldioxid wirkt bleichend und konservierend "
         u"(Schwefeln von Wein) und trägt zur Entstehung von saurem Regen bei."},
    // 102
    {.name = u"Schwefelsäure", .state = u"l", .formula = u"H2SO4", .density = u"1,83", .molarMass = u"98,1",
     .meltingPoint = u"10,3", .boilingPoint = u"337", .formationEnthalpy = u"-814,0", .entropy = u"156,9",
     .formationFreeEnthalpy = u"-690,0",
     .descriptionPart1 = u"Farblose, ölige Flüssigkeit, die stark Wasser anzieht. Beim Verdünnen wird viel Wärme "
         u"frei; deshalb gilt: erst das Wasser, dann die Säure! Konzentrierte Schwefelsäure verkohlt Zucker ",
     .descriptionPart2 = u"und Holz. Sie ist stark ätzend, wird nach dem Kontaktverfahren hergestellt und für "
         u"Düngemittel und als Akkusäure in Autobatterien verwendet."},
    // 103: Schwefeltrioxid has always had no state; kept.
    {.name = u"Schwefeltrioxid", .state = u"-", .formula = u"SO3", .density = u"2,75", .molarMass = u"80,1",
     .meltingPoint = u"17", .boilingPoint = u"45", .formationEnthalpy = u"-396", .entropy = u"257",
     .formationFreeEnthalpy = u"-371",
     .descriptionPart1 = u"Farblose, nadelförmige Kristalle, die an feuchter Luft rauchen. Mit Wasser bildet sich "
         u"Schwefelsäure."},
    // 104
    {.name = u"Schwefelwasserstoff", .state = u"g", .formula = u"H2S", .density = u"1,54g*l^-1", .molarMass = u"34,1",
     .meltingPoint = u"-85,5", .boilingPoint = u"-59,6", .formationEnthalpy = u"-20,6", .entropy = u"205,8",
     .formationFreeEnthalpy = u"-33,4",
     .descriptionPart1 = u"Farbloses, sehr giftiges Gas, das nach faulen Eiern riecht. Es entsteht bei der Fäulnis "
         u"schwefelhaltiger Eiweiße. In höheren Konzentrationen lähmt es den Geruchssinn. Mit Bleiacetatpapier wird "
         u"es durch Schwarzfärbung (Bleisulfid) nachgewiesen."},
    // 105
    {.name = u"Silberbromid", .state = u"s", .formula = u"AgBr", .density = u"6,47", .molarMass = u"187,8",
     .meltingPoint = u"430", .boilingPoint = u"1502", .formationEnthalpy = u"-100,4", .entropy = u"107,1",
     .formationFreeEnthalpy = u"-96,9"},
    // 106
    {.name = u"Silberchlorid", .state = u"s", .formula = u"AgCl", .density = u"5,56", .molarMass = u"143,3",
     .meltingPoint = u"455", .boilingPoint = u"1547", .formationEnthalpy = u"-127,0", .entropy = u"96,3",
     .formationFreeEnthalpy = u"-109,8",
     .descriptionPart1 = u"Weißer, käsiger Niederschlag, der beim Zusammengeben von Silbernitrat- und "
         u"Chloridlösungen entsteht; diese Fällung dient zum Nachweis von Chlorid-Ionen. Silberchlorid ist in Wasser "
         u"praktisch unlöslich, löst sich aber in Ammoniakwasser. Am Licht färbt es sich durch Silberbildung "
         u"grauviolett."},
    // 107: "Silberiodit" is how the catalogue has always spelt it; kept.
    {.name = u"Silberiodit", .state = u"s", .formula = u"AgI", .density = u"5,68", .molarMass = u"234,8",
     .meltingPoint = u"558", .boilingPoint = u"1506", .formationEnthalpy = u"-61,8", .entropy = u"115,5",
     .formationFreeEnthalpy = u"-66,2"},
    // 108
    {.name = u"Silbernitrat", .state = u"s", .formula = u"AgNO3", .density = u"4,35", .molarMass = u"169,9",
     .meltingPoint = u"210", .boilingPoint = u"440z", .formationEnthalpy = u"-124,4", .entropy = u"140,9",
     .formationFreeEnthalpy = u"-33,4",
     .descriptionPart1 = u"Farblose Kristalle, die sich sehr gut in Wasser lösen. Silbernitrat dient als "
         u"Nachweisreagenz für Halogenid-Ionen und war wichtig für die Fotografie. Es ist ätzend und färbt die Haut "
         u"durch fein verteiltes Silber schwarz (Höllenstein)."},
    // 109
    {.name = u"Siliziumdioxid", .state = u"s", .formula = u"SiO2", .density = u"2,65", .molarMass = u"60,1",
     .meltingPoint = u"1713", .boilingPoint = u"2950", .formationEnthalpy = u"-910,7", .entropy = u"41,5",
     .formationFreeEnthalpy = u"-856,3",
     .descriptionPart1 = u"Farblose, harte Kristalle, die in der Natur als Quarz und Bergkristall sowie im Sand "
         u"vorkommen. Siliziumdioxid ist in Wasser und den meisten Säuren unlöslich, wird aber von Flusssäure "
         u"angegriffen. Es ist der wichtigste Rohstoff für die Herstellung von Glas."},
    // 110
    {.name = u"Distickstoffpentoxid", .state = u"s", .formula = u"N2O5", .density = u"2,0", .molarMass = u"108,0",
     .meltingPoint = u"41p", .boilingPoint = u"32,4subl.", .formationEnthalpy = u"-43,1", .entropy = u"178,2",
     .formationFreeEnthalpy = u"113,9"},
    // 111
    {.name = u"Distickstofftrioxid", .state = u"g", .formula = u"N2O3", .density = u"1,45(l)", .molarMass = u"76,0",
     .meltingPoint = u"-101", .boilingPoint = u"3,5", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 112
    {.name = u"Stickstoffdioxid", .state = u"g", .formula = u"NO2", .density = u"-", .molarMass = u"46,0",
     .meltingPoint = u"-9,3", .boilingPoint = u"21,2", .formationEnthalpy = u"33,2", .entropy = u"240,1",
     .formationFreeEnthalpy = u"51,3",
     .descriptionPart1 = u"Rotbraunes, stechend riechendes und sehr giftiges Gas. Beim Abkühlen bildet es farbloses "
         u"Distickstofftetroxid (N2O4). Mit Wasser entstehen Salpetersäure und salpetrige Säure. ",
     .descriptionPart2 = u"Stickstoffdioxid entsteht in Verbrennungsmotoren und trägt zu Smog und saurem Regen bei."},
    // 113
    {.name = u"Stickstoffmonooxid", .state = u"g", .formula = u"NO", .density = u"1,34g*l^-1", .molarMass = u"30,0",
     .meltingPoint = u"-163,6", .boilingPoint = u"-151,7", .formationEnthalpy = u"91,3", .entropy = u"210,8",
     .formationFreeEnthalpy = u"87,6",
     .descriptionPart1 = u"Farbloses, giftiges Gas, das an der Luft sofort mit Sauerstoff zu braunem "
         u"Stickstoffdioxid reagiert. Es entsteht bei hohen Temperaturen aus Stickstoff und Sauerstoff, etwa in "
         u"Blitzen und Motoren, und ist ein Zwischenprodukt der Salpetersäureherstellung."},
    // 114
    {.name = u"Wasser", .state = u"l", .formula = u"H2O", .density = u"0,997", .molarMass = u"18,0",
     .meltingPoint = u"0", .boilingPoint = u"100", .formationEnthalpy = u"-285,8", .entropy = u"70,0",
     .formationFreeEnthalpy = u"-237,1",
     .descriptionPart1 = u"Farblose, geruchlose Flüssigkeit, die bei 0 °C gefriert und bei 100 °C siedet. Wasser hat "
         u"bei 4 °C seine größte Dichte; Eis ist weniger dicht als flüssiges Wasser und schwimmt deshalb "
         u"darauf. ",
     .descriptionPart2 = u"Es ist das wichtigste Lösungsmittel und für alle Lebewesen unentbehrlich. Bei der "
         u"Elektrolyse entstehen Wasserstoff und Sauerstoff im Volumenverhältnis 2 : 1."},
    // 115
    {.name = u"Wasserstoffperoxid", .state = u"l", .formula = u"H2O2", .density = u"1,44", .molarMass = u"34,0",
     .meltingPoint = u"-0,4", .boilingPoint = u"150,2", .formationEnthalpy = u"-187,8", .entropy = u"109,6",
     .formationFreeEnthalpy = u"-120,4"},
    // 116
    {.name = u"Zinkchlorid", .state = u"s", .formula = u"ZnCl2", .density = u"2,91", .molarMass = u"136,3",
     .meltingPoint = u"290", .boilingPoint = u"732", .formationEnthalpy = u"-415,1", .entropy = u"111,5",
     .formationFreeEnthalpy = u"-369,4"},
    // 117
    {.name = u"Zinkoxid", .state = u"s", .formula = u"ZnO", .density = u"5,6", .molarMass = u"81,4",
     .meltingPoint = u"1974", .boilingPoint = u"2360z", .formationEnthalpy = u"-350,5", .entropy = u"43,7",
     .formationFreeEnthalpy = u"-320,5"},
    // 118
    {.name = u"Zinksulfid", .state = u"s", .formula = u"ZnS", .density = u"4,09", .molarMass = u"97,4",
     .meltingPoint = u"1827p", .boilingPoint = u"1185subl.", .formationEnthalpy = u"-206,0", .entropy = u"57,7",
     .formationFreeEnthalpy = u"-201,3"},
    // 119
    {.name = u"2-Amino-Ethansäure", .state = u"s", .formula = u"NH2CH2COOH", .density = u"1,161", .molarMass = u"75,1",
     .meltingPoint = u"-", .boilingPoint = u"-", .formationEnthalpy = u"-528,5", .entropy = u"103,5",
     .formationFreeEnthalpy = u"-368,8"},
    // 120
    {.name = u"Aminobenzol", .state = u"l", .formula = u"C6H5NH2", .density = u"1,02", .molarMass = u"93,1",
     .meltingPoint = u"-6,3", .boilingPoint = u"184,1", .formationEnthalpy = u"35,14", .entropy = u"191,62",
     .formationFreeEnthalpy = u"167(g)"},
    // 121
    {.name = u"Benzaldehyd", .state = u"l", .formula = u"C6H5CHO", .density = u"1,042 (15°C)", .molarMass = u"106,1",
     .meltingPoint = u"-26", .boilingPoint = u"178,1", .formationEnthalpy = u"-82,0", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 122
    {.name = u"Benzoesäure", .state = u"s", .formula = u"C6H5COOH", .density = u"1,266(15°C)", .molarMass = u"122,1",
     .meltingPoint = u"122,4", .boilingPoint = u"249,2", .formationEnthalpy = u"-385,2", .entropy = u"167,6",
     .formationFreeEnthalpy = u"-245,1"},
    // 123
    {.name = u"Benzol(Benzen)", .state = u"l", .formula = u"C6H6", .density = u"0,874", .molarMass = u"78,1",
     .meltingPoint = u"5,5", .boilingPoint = u"80,1", .formationEnthalpy = u"49,1", .entropy = u"173,4",
     .formationFreeEnthalpy = u"124,5",
     .descriptionPart1 = u"Benzol ist eine farblose, leicht entzündliche Flüssigkeit mit typischem aromatischem "
         u"Geruch. In Wasser ist es kaum löslich, mit den meisten organischen Lösungsmitteln mischt es sich gut; es "
         u"verbrennt mit stark rußender Flamme. Die ringförmige Struktur des Moleküls schlug August Kekulé 1865 vor. "
         u"Benzol ist giftig und krebserzeugend (es kann Leukämie auslösen). Es ist ein wichtiger Ausgangsstoff für "
         u"Ethylbenzol, Cumol, Cyclohexan und Nitrobenzol."},
    // 124
    {.name = u"Bromethan", .state = u"l", .formula = u"C2H5Br", .density = u"1,451", .molarMass = u"109",
     .meltingPoint = u"-118,6", .boilingPoint = u"38,4", .formationEnthalpy = u"-92", .entropy = u"288(g)",
     .formationFreeEnthalpy = u"-27(g)"},
    // 125
    {.name = u"Brommethan", .state = u"g", .formula = u"CH3Br", .density = u"1,73(0°C)", .molarMass = u"94,9",
     .meltingPoint = u"-93,7", .boilingPoint = u"3,6", .formationEnthalpy = u"-35,4", .entropy = u"246,4",
     .formationFreeEnthalpy = u"-26,3"},
    // 126: the formula "C3H2Br" and the density "1306" have always been printed so (2-Brompropan is C3H7Br,
    // density 1,31); kept.
    {.name = u"2-Brompropan", .state = u"l", .formula = u"C3H2Br", .density = u"1306", .molarMass = u"123,0",
     .meltingPoint = u"-89", .boilingPoint = u"59,4", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-27(g)"},
    // 127
    {.name = u"1,3-Butadien", .state = u"g", .formula = u"C4H6", .density = u"2,498g*l^-1", .molarMass = u"54,1",
     .meltingPoint = u"-108,9", .boilingPoint = u"-4,4", .formationEnthalpy = u"110,2", .entropy = u"278,7",
     .formationFreeEnthalpy = u"150,7"},
    // 128
    {.name = u"Butan", .state = u"g", .formula = u"C4H10", .density = u"2,703g*l^-1", .molarMass = u"58,1",
     .meltingPoint = u"-138,3", .boilingPoint = u"-0,5", .formationEnthalpy = u"-126,2", .entropy = u"310,1",
     .formationFreeEnthalpy = u"-17,0"},
    // 129
    {.name = u"Butansäure", .state = u"l", .formula = u"C3H7COOH", .density = u"0,953", .molarMass = u"88,1",
     .meltingPoint = u"-5,1", .boilingPoint = u"163,8", .formationEnthalpy = u"-533,8", .entropy = u"222,2",
     .formationFreeEnthalpy = u"-376,2"},
    // 130
    {.name = u"Butansäureethylester", .state = u"l", .formula = u"C3H7COOC2H5", .density = u"0,879(20°C)",
     .molarMass = u"116,2", .meltingPoint = u"-98", .boilingPoint = u"121", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 131
    {.name = u"1-Buten", .state = u"g", .formula = u"C4H8", .density = u"-", .molarMass = u"56,1",
     .meltingPoint = u"-185,3", .boilingPoint = u"-6,3", .formationEnthalpy = u"-0,1", .entropy = u"305,7",
     .formationFreeEnthalpy = u"71,4"},
    // 132
    {.name = u"Chlorbenzol", .state = u"l", .formula = u"C6H5Cl", .density = u"1,106(20°C)", .molarMass = u"112,6",
     .meltingPoint = u"-45,3", .boilingPoint = u"131,7", .formationEnthalpy = u"11,1", .entropy = u"197,5",
     .formationFreeEnthalpy = u"93,1"},
    // 133
    {.name = u"Chlorethan", .state = u"g", .formula = u"C2H5Cl", .density = u"0,921(0°C)", .molarMass = u"64,5",
     .meltingPoint = u"-138,4", .boilingPoint = u"12,3", .formationEnthalpy = u"-112,1", .entropy = u"276,0",
     .formationFreeEnthalpy = u"-60,4"},
    // 134
    {.name = u"Chlorethansäure", .state = u"s", .formula = u"ClCH2COOH", .density = u"1,58", .molarMass = u"94,5",
     .meltingPoint = u"63", .boilingPoint = u"189,3", .formationEnthalpy = u"-509,7", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 135
    {.name = u"Chlorethen", .state = u"g", .formula = u"C2H3Cl", .density = u"2,86g*l^-1", .molarMass = u"62,5",
     .meltingPoint = u"-153,8", .boilingPoint = u"-13,4", .formationEnthalpy = u"37,2", .entropy = u"264,0",
     .formationFreeEnthalpy = u"53,6"},
    // 136
    {.name = u"Chlormethan", .state = u"g", .formula = u"CH3Cl", .density = u"2,307g*l^-1", .molarMass = u"50,5",
     .meltingPoint = u"-97,7", .boilingPoint = u"-24,1", .formationEnthalpy = u"-80,8", .entropy = u"234,6",
     .formationFreeEnthalpy = u"-57,4"},
    // 137
    {.name = u"Citronensäure", .state = u"s", .formula = u"C6H8O7", .density = u"1,665", .molarMass = u"192,1",
     .meltingPoint = u"153", .boilingPoint = u"-", .formationEnthalpy = u"-1543,8", .entropy = u"252,1",
     .formationFreeEnthalpy = u"-1238,8"},
    // 138
    {.name = u"Cyclohexan", .state = u"l", .formula = u"C6H12", .density = u"0,774", .molarMass = u"84,2",
     .meltingPoint = u"6,6", .boilingPoint = u"80,7", .formationEnthalpy = u"-157", .entropy = u"205",
     .formationFreeEnthalpy = u"32(g)"},
    // 139
    {.name = u"1,2-Dibromethan", .state = u"l", .formula = u"C2H4Br2", .density = u"2,179(20°C)", .molarMass = u"187,9",
     .meltingPoint = u"9,8", .boilingPoint = u"131,6", .formationEnthalpy = u"-79,2", .entropy = u"223,3",
     .formationFreeEnthalpy = u"-19,0"},
    // 140
    {.name = u"1,2-Dichlorbenzol", .state = u"l", .formula = u"C6H4Cl2", .density = u"1,306(20°C)",
     .molarMass = u"147,0", .meltingPoint = u"-16,7", .boilingPoint = u"180,5", .formationEnthalpy = u"-17,5",
     .entropy = u"-", .formationFreeEnthalpy = u"-"},
    // 141
    {.name = u"1,2-Dichlorethan", .state = u"l", .formula = u"C2H4Cl2", .density = u"1,253(20°C)", .molarMass = u"99,0",
     .meltingPoint = u"-35,7", .boilingPoint = u"83,5", .formationEnthalpy = u"-166,8", .entropy = u"208,5",
     .formationFreeEnthalpy = u"-81,1"},
    // 142
    {.name = u"Dichlorethansäure", .state = u"l", .formula = u"Cl2CHCOOH", .density = u"1,563(20°C)",
     .molarMass = u"128,9", .meltingPoint = u"13,5", .boilingPoint = u"194", .formationEnthalpy = u"-496,3",
     .entropy = u"-", .formationFreeEnthalpy = u"-"},
    // 143
    {.name = u"Dichlormethan", .state = u"l", .formula = u"CH2Cl2", .density = u"1,327(20°C)", .molarMass = u"84,9",
     .meltingPoint = u"-96,7", .boilingPoint = u"39,6", .formationEnthalpy = u"-124,2", .entropy = u"177,8",
     .formationFreeEnthalpy = u"-70,0"},
    // 144
    {.name = u"Diethylether", .state = u"l", .formula = u"C2H5OC2H5", .density = u"0,713(20°C)", .molarMass = u"74,1",
     .meltingPoint = u"-116,2", .boilingPoint = u"34,5", .formationEnthalpy = u"-279,5", .entropy = u"253,5",
     .formationFreeEnthalpy = u"-122,8"},
    // 145
    {.name = u"Dimethylether", .state = u"g", .formula = u"C2H6O", .density = u"2,11g*l^-1", .molarMass = u"46,1",
     .meltingPoint = u"-141,5", .boilingPoint = u"-24,8", .formationEnthalpy = u"-184,1", .entropy = u"266,4",
     .formationFreeEnthalpy = u"-112,6"},
    // 146
    {.name = u"Ethan", .state = u"g", .formula = u"C2H6", .density = u"1,356g*l^-1", .molarMass = u"30,1",
     .meltingPoint = u"-182,8", .boilingPoint = u"-88,6", .formationEnthalpy = u"-84,0", .entropy = u"229,2",
     .formationFreeEnthalpy = u"-32,0"},
    // 147
    {.name = u"Ethanal", .state = u"g", .formula = u"CH3CHO", .density = u"0,783(18°C)", .molarMass = u"44,1",
     .meltingPoint = u"-123,4", .boilingPoint = u"20,1", .formationEnthalpy = u"-166,2", .entropy = u"263,8",
     .formationFreeEnthalpy = u"-133,0"},
    // 148
    {.name = u"1,2-Ethandiol", .state = u"l", .formula = u"C2H4(OH)2", .density = u"1,114(20°C)", .molarMass = u"62,1",
     .meltingPoint = u"-12,7", .boilingPoint = u"197,3", .formationEnthalpy = u"-460,0", .entropy = u"163,2",
     .formationFreeEnthalpy = u"-327,2"},
    // 149
    {.name = u"Ethanol", .state = u"l", .formula = u"C2H5OH", .density = u"0,785", .molarMass = u"46,1",
     .meltingPoint = u"-114,1", .boilingPoint = u"78,3", .formationEnthalpy = u"-277,6", .entropy = u"160,7",
     .formationFreeEnthalpy = u"-174,8",
     .descriptionPart1 = u"Ethanol (Trinkalkohol) ist eine farblose, brennbare Flüssigkeit mit typischem Geruch, die "
         u"sich mit Wasser in jedem Verhältnis mischt. Es entsteht bei der alkoholischen Gärung von Zucker durch Hefen "
         u"und wird technisch auch durch Anlagerung von Wasser an Ethen hergestellt. Ethanol verbrennt mit blauer, "
         u"kaum leuchtender Flamme zu Kohlenstoffdioxid und Wasser. Es dient als Lösungsmittel, Desinfektionsmittel "
         u"und Kraftstoffzusatz; in größeren Mengen getrunken wirkt es berauschend und giftig."},
    // 150
    {.name = u"Ethansäure", .state = u"l", .formula = u"CH3COOH", .density = u"1,045", .molarMass = u"60,1",
     .meltingPoint = u"16,6", .boilingPoint = u"117,9", .formationEnthalpy = u"-484,3", .entropy = u"159,8",
     .formationFreeEnthalpy = u"-389,9",
     .descriptionPart1 = u"Ethansäure (Essigsäure) ist eine farblose, stechend riechende Flüssigkeit, die sich mit "
         u"Wasser in jedem Verhältnis mischt. Reine Essigsäure erstarrt schon bei 16,6 °C zu eisähnlichen Kristallen "
         u"und heißt deshalb Eisessig. Speiseessig ist eine meist etwa 5%ige wässrige Lösung, die durch "
         u"Essigsäuregärung von Wein oder verdünntem Alkohol entsteht. Konzentrierte Essigsäure ist ätzend; ihre Salze "
         u"heißen Acetate."},
    // 151
    {.name = u"Ethansäuremethylester", .state = u"l", .formula = u"CH3COOCH3", .density = u"0,934(20°C)",
     .molarMass = u"74,1", .meltingPoint = u"-98", .boilingPoint = u"56,9", .formationEnthalpy = u"-445,9",
     .entropy = u"-", .formationFreeEnthalpy = u"-"},
    // 152
    {.name = u"Ethen", .state = u"g", .formula = u"C2H4", .density = u"1,261g*l^-1", .molarMass = u"28,1",
     .meltingPoint = u"-169,2", .boilingPoint = u"-103,7", .formationEnthalpy = u"52,4", .entropy = u"219,3",
     .formationFreeEnthalpy = u"68,4"},
    // 153
    {.name = u"Ethin", .state = u"g", .formula = u"C2H2", .density = u"1,171g*l^-1", .molarMass = u"26,0",
     .meltingPoint = u"-80,7p", .boilingPoint = u"-84subl.", .formationEnthalpy = u"227,4", .entropy = u"200,9",
     .formationFreeEnthalpy = u"209,9"},
    // 154
    {.name = u"Ethylbenzol", .state = u"l", .formula = u"C6H5C2H5", .density = u"0,863", .molarMass = u"106,2",
     .meltingPoint = u"-95,0", .boilingPoint = u"136,2", .formationEnthalpy = u"-12,3", .entropy = u"255,0",
     .formationFreeEnthalpy = u"120,2"},
    // 155
    {.name = u"Glucose", .state = u"s", .formula = u"C6H12O6", .density = u"1,56", .molarMass = u"180,2",
     .meltingPoint = u"146", .boilingPoint = u"-", .formationEnthalpy = u"-1273,3", .entropy = u"212,1",
     .formationFreeEnthalpy = u"-909,0",
     .descriptionPart1 = u"Glucose (Traubenzucker) ist ein weißer, süß schmeckender Feststoff, der sich gut in Wasser "
         u"löst. Pflanzen bilden sie bei der Fotosynthese aus Kohlenstoffdioxid und Wasser; Stärke und Cellulose sind "
         u"aus Glucose-Bausteinen aufgebaut. Im Körper ist Glucose der wichtigste Energielieferant und wird bei der "
         u"Zellatmung zu Kohlenstoffdioxid und Wasser abgebaut. Sie reduziert Fehlingsche Lösung, was man zu ihrem "
         u"Nachweis nutzt. Beim Erhitzen zersetzt sie sich unter Bräunung (Karamellisierung)."},
    // 156
    {.name = u"Harnstoff", .state = u"s", .formula = u"CO(NH2)2", .density = u"1,323", .molarMass = u"60,1",
     .meltingPoint = u"132,7", .boilingPoint = u"-", .formationEnthalpy = u"-333,1", .entropy = u"104,6",
     .formationFreeEnthalpy = u"-196,9",
     .descriptionPart1 = u"Harnstoff ist ein weißer, geruchloser Feststoff, der sich sehr gut in Wasser löst. Er ist "
         u"das wichtigste Endprodukt des Eiweißstoffwechsels und wird mit dem Urin ausgeschieden. Friedrich Wöhler "
         u"stellte ihn 1828 aus Ammoniumcyanat her; damit wurde erstmals ein Stoff aus Lebewesen aus anorganischen "
         u"Ausgangsstoffen gewonnen. Heute wird Harnstoff aus Ammoniak und Kohlenstoffdioxid hergestellt und vor allem "
         u"als Stickstoffdünger und für Kunstharze verwendet."},
    // 157
    {.name = u"Hexadekansäure(Palmitinsäure)", .state = u"s", .formula = u"C15H31COOH", .density = u"0,852(62°C)",
     .molarMass = u"256,4", .meltingPoint = u"62,5", .boilingPoint = u"-", .formationEnthalpy = u"-891,5",
     .entropy = u"452,4", .formationFreeEnthalpy = u"-"},
    // 158
    {.name = u"Hexan", .state = u"l", .formula = u"C6H14", .density = u"0,655", .molarMass = u"86,2",
     .meltingPoint = u"-95,3", .boilingPoint = u"68,7", .formationEnthalpy = u"-198,7", .entropy = u"296,1",
     .formationFreeEnthalpy = u"-4,0"},
    // 159
    {.name = u"1-Hexen", .state = u"l", .formula = u"C6H12", .density = u"0,668", .molarMass = u"84,2",
     .meltingPoint = u"-139,8", .boilingPoint = u"63,5", .formationEnthalpy = u"-73", .entropy = u"385",
     .formationFreeEnthalpy = u"87(g)"},
    // 160
    {.name = u"Methan", .state = u"g", .formula = u"CH4", .density = u"0,717g*l^-1", .molarMass = u"16,0",
     .meltingPoint = u"-182,5", .boilingPoint = u"-161,5", .formationEnthalpy = u"-74,6", .entropy = u"186,3",
     .formationFreeEnthalpy = u"-50,5",
     .descriptionPart1 = u"Methan ist ein farb- und geruchloses, brennbares Gas und der einfachste Kohlenwasserstoff. "
         u"Es ist der Hauptbestandteil des Erdgases und entsteht auch bei der Fäulnis unter Luftabschluss, etwa in "
         u"Sümpfen, in Biogasanlagen und im Pansen von Rindern. Mit Luft bildet Methan explosive Gemische, im Bergbau "
         u"als Schlagwetter gefürchtet. Es verbrennt mit bläulicher Flamme zu Kohlenstoffdioxid und Wasser und ist ein "
         u"starkes Treibhausgas."},
    // 161: a description of a lone "-", as the catalogue has always had; kept.
    {.name = u"Methanal", .state = u"g", .formula = u"HCHO", .density = u"0,82(-20°C)", .molarMass = u"30,0",
     .meltingPoint = u"-117", .boilingPoint = u"-19,2", .formationEnthalpy = u"-118,40", .entropy = u"217,56",
     .formationFreeEnthalpy = u"-110",
     .descriptionPart1 = u"-"},
    // 162
    {.name = u"Methanol", .state = u"l", .formula = u"CH3OH", .density = u"0,787", .molarMass = u"32,0",
     .meltingPoint = u"-97,5", .boilingPoint = u"64,6", .formationEnthalpy = u"-239,2", .entropy = u"126,8",
     .formationFreeEnthalpy = u"-166,6",
     .descriptionPart1 = u"Methanol (Methylalkohol) ist eine farblose, brennbare Flüssigkeit, die ähnlich wie Ethanol "
         u"riecht und sich mit Wasser in jedem Verhältnis mischt. Es ist sehr giftig: Schon kleine Mengen können zur "
         u"Erblindung führen, größere zum Tod. Früher wurde es durch trockene Destillation von Holz gewonnen "
         u"(Holzgeist), heute stellt man es aus Synthesegas (Kohlenstoffmonoxid und Wasserstoff) her. Methanol dient "
         u"als Lösungsmittel, als Kraftstoff und als Ausgangsstoff für Methanal."},
    // 163
    {.name = u"Methansäure (Ameisensäure)", .state = u"l", .formula = u"HCOOH", .density = u"1,220(20°C)",
     .molarMass = u"46,0", .meltingPoint = u"8,3", .boilingPoint = u"100,8", .formationEnthalpy = u"-425,0",
     .entropy = u"129,0", .formationFreeEnthalpy = u"-361,4"},
    // 164
    {.name = u"Methylbenzol(Toluol)", .state = u"l", .formula = u"C6H5CH3", .density = u"0,862", .molarMass = u"92,1",
     .meltingPoint = u"-95,0", .boilingPoint = u"110,6", .formationEnthalpy = u"12,4", .entropy = u"221,0",
     .formationFreeEnthalpy = u"114,3"},
    // 165
    {.name = u"Milchsäure", .state = u"-", .formula = u"C3H6O3", .density = u"-", .molarMass = u"90,1",
     .meltingPoint = u"-", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 166
    {.name = u"Nitrobenzol", .state = u"l", .formula = u"C6H5NO2", .density = u"1,204(20°C)", .molarMass = u"123,1",
     .meltingPoint = u"5,7", .boilingPoint = u"210,8", .formationEnthalpy = u"12,5", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 167
    {.name = u"Octadekansäure", .state = u"s", .formula = u"C17H35COOH", .density = u"0,941(20°C)",
     .molarMass = u"284,5", .meltingPoint = u"69,3", .boilingPoint = u"-", .formationEnthalpy = u"-947,7",
     .entropy = u"435,6", .formationFreeEnthalpy = u"-"},
    // 168
    {.name = u"Octan", .state = u"l", .formula = u"C8H18", .density = u"0,699", .molarMass = u"114,2",
     .meltingPoint = u"-56,8", .boilingPoint = u"125,6", .formationEnthalpy = u"-250,1", .entropy = u"361,1",
     .formationFreeEnthalpy = u"6,6"},
    // 169
    {.name = u"Oxalsäure", .state = u"s", .formula = u"(COOH)2", .density = u"1,90", .molarMass = u"90,0",
     .meltingPoint = u"189,5z", .boilingPoint = u"-", .formationEnthalpy = u"-829,9", .entropy = u"109,8",
     .formationFreeEnthalpy = u"-697,9"},
    // 170
    {.name = u"Pentan", .state = u"l", .formula = u"C5H12", .density = u"0,621", .molarMass = u"72,2",
     .meltingPoint = u"-129,7", .boilingPoint = u"36,1", .formationEnthalpy = u"-173,5", .entropy = u"263,5",
     .formationFreeEnthalpy = u"-9,7"},
    // 171
    {.name = u"Phenol", .state = u"s", .formula = u"C6H5OH", .density = u"1,07", .molarMass = u"94,1",
     .meltingPoint = u"40,9", .boilingPoint = u"181,9", .formationEnthalpy = u"-165,1", .entropy = u"144,0",
     .formationFreeEnthalpy = u"-50,3"},
    // 172
    {.name = u"Phthalsäure", .state = u"s", .formula = u"C6H4(COOH)2", .density = u"1,593", .molarMass = u"166,1",
     .meltingPoint = u"-", .boilingPoint = u"-", .formationEnthalpy = u"-782,0", .entropy = u"207,9",
     .formationFreeEnthalpy = u"-591,1"},
    // 173
    {.name = u"Propan", .state = u"g", .formula = u"C3H8", .density = u"2,019g*l^-1", .molarMass = u"44,1",
     .meltingPoint = u"-187,6", .boilingPoint = u"-42,1", .formationEnthalpy = u"-103,8", .entropy = u"270,3",
     .formationFreeEnthalpy = u"-23,4",
     .descriptionPart1 = u"Propan ist ein farbloses, fast geruchloses, brennbares Gas, das schwerer als Luft ist. Es "
         u"kommt im Erdgas und im Erdöl vor und fällt bei der Erdölverarbeitung an. Schon bei geringem Druck lässt es "
         u"sich verflüssigen; in Gasflaschen dient es als Flüssiggas zum Heizen, Kochen und Löten sowie als Treibgas. "
         u"Mit Luft bildet Propan explosive Gemische, die sich in Kellern und Gruben ansammeln können."},
    // 174
    {.name = u"1-Propanol", .state = u"l", .formula = u"C3H7OH", .density = u"0,800", .molarMass = u"60,1",
     .meltingPoint = u"-124,4", .boilingPoint = u"97,2", .formationEnthalpy = u"-302,6", .entropy = u"193,6",
     .formationFreeEnthalpy = u"-168,8"},
    // 175
    {.name = u"Propanon(Aceton)", .state = u"l", .formula = u"CH3COCH3", .density = u"0,785", .molarMass = u"58,1",
     .meltingPoint = u"-94,7", .boilingPoint = u"56,1", .formationEnthalpy = u"-248,4", .entropy = u"199,8",
     .formationFreeEnthalpy = u"-155,4",
     .descriptionPart1 = u"Propanon (Aceton) ist das einfachste Keton, eine farblose, leicht flüchtige und leicht "
         u"entzündliche Flüssigkeit mit süßlichem Geruch. Es mischt sich mit Wasser in jedem Verhältnis und ist ein "
         u"wichtiges Lösungsmittel für Fette, Harze, Lacke und viele Kunststoffe, zum Beispiel in Nagellackentferner. "
         u"Technisch entsteht Aceton zusammen mit Phenol beim Cumolverfahren."},
    // 176
    {.name = u"1,2,3-Propantriol(Glycerin)", .state = u"l", .formula = u"C3H5(OH)3", .density = u"1,261(20°C)",
     .molarMass = u"92,1", .meltingPoint = u"18,1", .boilingPoint = u"290", .formationEnthalpy = u"-669,6",
     .entropy = u"206,3", .formationFreeEnthalpy = u"-478,4"},
    // 177
    {.name = u"Propen", .state = u"g", .formula = u"C3H6", .density = u"1,915g*l^-1", .molarMass = u"42,1",
     .meltingPoint = u"-185,2", .boilingPoint = u"-47,7", .formationEnthalpy = u"20,4", .entropy = u"267,0",
     .formationFreeEnthalpy = u"62,8"},
    // 178
    {.name = u"Propin", .state = u"g", .formula = u"C3H4", .density = u"1,83g*l^-1", .molarMass = u"40,1",
     .meltingPoint = u"-102,7", .boilingPoint = u"-23,2", .formationEnthalpy = u"185,4", .entropy = u"248,2",
     .formationFreeEnthalpy = u"194,5"},
    // 179: Saccharose has always had only its thermodynamic values; kept.
    {.name = u"Saccharose", .state = u"s", .formula = u"C12H22O11", .density = u"-", .molarMass = u"-",
     .meltingPoint = u"-", .boilingPoint = u"-", .formationEnthalpy = u"-2221", .entropy = u"360",
     .formationFreeEnthalpy = u"-1544"},
    // 180
    {.name = u"Tetrachlormethan", .state = u"l", .formula = u"CCl4", .density = u"1,594(20°C)", .molarMass = u"153,8",
     .meltingPoint = u"-22,6", .boilingPoint = u"76,8", .formationEnthalpy = u"-135,4", .entropy = u"216,4",
     .formationFreeEnthalpy = u"-65,2"},
    // 181
    {.name = u"Trichlormethan(Chloroform)", .state = u"l", .formula = u"CHCl3", .density = u"1,483(20°C)",
     .molarMass = u"119,4", .meltingPoint = u"-63,4", .boilingPoint = u"61,2", .formationEnthalpy = u"-134,1",
     .entropy = u"201,7", .formationFreeEnthalpy = u"-73,7"},
    // 182
    {.name = u"Trichlorethansäure", .state = u"s", .formula = u"Cl3CCOOH", .density = u"1,63", .molarMass = u"163,4",
     .meltingPoint = u"57,5", .boilingPoint = u"196,5", .formationEnthalpy = u"-503,3", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // Supplementary block: handbook melting and boiling points (CRC Handbook); "-" where a substance decomposes
    // or sublimes before it boils, exists only in solution or as a hydrate, or has no reliable value.
    // 183: the molar mass has always been written with a point; kept.
    {.name = u"Acenaphthen", .state = u"-", .formula = u"C12H10", .density = u"-", .molarMass = u"154.21",
     .meltingPoint = u"90-93", .boilingPoint = u"279", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 184
    {.name = u"Acenaphthylen", .state = u"-", .formula = u"C12H8", .density = u"-", .molarMass = u"152,20",
     .meltingPoint = u"91,8", .boilingPoint = u"280", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 185: the molar mass has always been written with a point; kept.
    {.name = u"Acetamid, Essigsäureamid", .state = u"-", .formula = u"C2H5NO", .density = u"-", .molarMass = u"59.07",
     .meltingPoint = u"80", .boilingPoint = u"221", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-", .descriptionPart1 = u"Gesundheitsschädlich, Verdacht auf krebserzeugende Wirkung"},
    // 186
    {.name = u"Acetanilid", .state = u"-", .formula = u"C8H9NO", .density = u"-", .molarMass = u"135,17",
     .meltingPoint = u"114", .boilingPoint = u"304", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 187
    {.name = u"Acetessigsäureethylester", .state = u"-", .formula = u"C6H10O3", .density = u"-", .molarMass = u"130,14",
     .meltingPoint = u"-45", .boilingPoint = u"181", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 188
    {.name = u"Acetessigsäuremethylester", .state = u"-", .formula = u"C5H8O3", .density = u"-", .molarMass = u"116,12",
     .meltingPoint = u"-", .boilingPoint = u"170", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 189
    {.name = u"Methylcyanid, Acetonitril", .state = u"-", .formula = u"C2H3N", .density = u"-", .molarMass = u"41,05",
     .meltingPoint = u"-43,8", .boilingPoint = u"81,6", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-", .descriptionPart1 = u"leichtentzündlich, gesundheitsschädlich, reizt die Augen"},
    // 190
    {.name = u"Acetonoxim, Dimethylketoxim", .state = u"-", .formula = u"C3H7NO", .density = u"-",
     .molarMass = u"73,09", .meltingPoint = u"61", .boilingPoint = u"135", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 191
    {.name = u"Acetylaceton", .state = u"-", .formula = u"C5H8O2", .density = u"-", .molarMass = u"100,12",
     .meltingPoint = u"-23", .boilingPoint = u"138", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 192
    {.name = u"Acetylchlorid", .state = u"-", .formula = u"C2H3ClO", .density = u"-", .molarMass = u"78,50",
     .meltingPoint = u"-112,8", .boilingPoint = u"50,7", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-", .descriptionPart1 = u"leichtentzündlich, ätzend, reagiert heftig mit Wasser"},
    // 193
    {.name = u"Apfelsäure", .state = u"-", .formula = u"C4H6O5", .density = u"-", .molarMass = u"134,09",
     .meltingPoint = u"130", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 194
    {.name = u"Ammoniumacetat", .state = u"-", .formula = u"C2H7NO2", .density = u"-", .molarMass = u"77,08",
     .meltingPoint = u"114", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 195
    {.name = u"Antimon(III)-Chlorid", .state = u"-", .formula = u"Cl3Sb", .density = u"-", .molarMass = u"228,11",
     .meltingPoint = u"73,4", .boilingPoint = u"220", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-", .descriptionPart1 = u"ätzend, umweltgefährlich"},
    // 196
    {.name = u"Antimon(III)-Oxid", .state = u"-", .formula = u"O3Sb2", .density = u"-", .molarMass = u"291,52",
     .meltingPoint = u"655", .boilingPoint = u"1425", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-", .descriptionPart1 = u"Gesundheitsschädlich"},
    // 197: a description of a lone "-", as the catalogue has always had; kept.
    {.name = u"Arsen(III)-chlorid", .state = u"-", .formula = u"AsCl3", .density = u"-", .molarMass = u"181,27",
     .meltingPoint = u"-16", .boilingPoint = u"130", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-", .descriptionPart1 = u"-"},
    // 198
    {.name = u"Bariumacetat", .state = u"-", .formula = u"C4H6BaO4", .density = u"-", .molarMass = u"255,41",
     .meltingPoint = u"450z", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 199
    {.name = u"Bariumchromat", .state = u"-", .formula = u"BaCrO4", .density = u"-", .molarMass = u"253,32",
     .meltingPoint = u"-", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 200
    {.name = u"Bariumnitrat", .state = u"-", .formula = u"BaN2O6", .density = u"-", .molarMass = u"261,34",
     .meltingPoint = u"590", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 201
    {.name = u"Blei(II)-Chromat", .state = u"-", .formula = u"PbCrO4", .density = u"-", .molarMass = u"323,19",
     .meltingPoint = u"844", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 202
    {.name = u"Bor(III)-oxid", .state = u"-", .formula = u"B2O3", .density = u"-", .molarMass = u"69,62",
     .meltingPoint = u"450", .boilingPoint = u"1860", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 203
    {.name = u"Bromcyclohexan", .state = u"-", .formula = u"C6H11Br", .density = u"-", .molarMass = u"163,06",
     .meltingPoint = u"-56,5", .boilingPoint = u"166", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 204
    {.name = u"Bromessigsäure", .state = u"-", .formula = u"C2H3BrO2", .density = u"-", .molarMass = u"138,95",
     .meltingPoint = u"50", .boilingPoint = u"208", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 205: Bromethan a second time, with fewer values; the browser shows this record for both entries; kept.
    {.name = u"Bromethan", .state = u"-", .formula = u"C2H5Br", .density = u"-", .molarMass = u"108,97",
     .meltingPoint = u"-119", .boilingPoint = u"38", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 206: Cadmiumchlorid is in the catalogue twice (see 294); kept.
    {.name = u"Cadmiumchlorid", .state = u"-", .formula = u"CdCl2", .density = u"-", .molarMass = u"183,31",
     .meltingPoint = u"568", .boilingPoint = u"960", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 207: Calciumcarbonat a second time, under the formula "CCaO3" and with its decomposition temperature
    // unmarked as the melting point; kept.
    {.name = u"Calciumcarbonat", .state = u"-", .formula = u"CCaO3", .density = u"-", .molarMass = u"100,09",
     .meltingPoint = u"825", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 208
    {.name = u"Calciumhydrid", .state = u"-", .formula = u"CaH2", .density = u"-", .molarMass = u"42,09",
     .meltingPoint = u"816", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 209
    {.name = u"Cer(III)-chlorid", .state = u"-", .formula = u"CeCl3", .density = u"-", .molarMass = u"246,47",
     .meltingPoint = u"817", .boilingPoint = u"1727", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 210: the formula "CeO8S4" has always been printed so; the molar mass is that of Ce(SO4)2; kept.
    {.name = u"Cer(IV)-sulfat", .state = u"-", .formula = u"CeO8S4", .density = u"-", .molarMass = u"332,23",
     .meltingPoint = u"-", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 211
    {.name = u"Chinin", .state = u"-", .formula = u"C20H24N2O2", .density = u"-", .molarMass = u"324,42",
     .meltingPoint = u"177", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 212
    {.name = u"Chininsulfat", .state = u"-", .formula = u"C40H50N4O8S", .density = u"-", .molarMass = u"746,92",
     .meltingPoint = u"-", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 213
    {.name = u"Chloraceton", .state = u"-", .formula = u"C3H5ClO", .density = u"-", .molarMass = u"92,52",
     .meltingPoint = u"-44,5", .boilingPoint = u"119", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 214: Chlorbenzol a second time, with fewer values; kept.
    {.name = u"Chlorbenzol", .state = u"-", .formula = u"C6H5Cl", .density = u"-", .molarMass = u"112,56",
     .meltingPoint = u"-45", .boilingPoint = u"132", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 215
    {.name = u"Chloressigsäure", .state = u"-", .formula = u"C2H3ClO2", .density = u"-", .molarMass = u"94,49",
     .meltingPoint = u"63", .boilingPoint = u"189", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 216
    {.name = u"Aluminiumfluorid", .state = u"-", .formula = u"AlF3", .density = u"-", .molarMass = u"83,98",
     .meltingPoint = u"1276subl", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 217
    {.name = u"Chromium(III)-nitrat", .state = u"-", .formula = u"CrN3O9", .density = u"-", .molarMass = u"238,01",
     .meltingPoint = u"-", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 218
    {.name = u"Chromium(VI)-oxid", .state = u"-", .formula = u"CrO3", .density = u"-", .molarMass = u"99,99",
     .meltingPoint = u"197", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 219
    {.name = u"Cyclohexen", .state = u"-", .formula = u"C6H10", .density = u"-", .molarMass = u"82,15",
     .meltingPoint = u"-103,5", .boilingPoint = u"83", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 220
    {.name = u"Diethylamin", .state = u"-", .formula = u"C4H11N", .density = u"-", .molarMass = u"73,14",
     .meltingPoint = u"-50", .boilingPoint = u"55,5", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 221
    {.name = u"Diethylcarbonat", .state = u"-", .formula = u"C5H10O3", .density = u"-", .molarMass = u"118,13",
     .meltingPoint = u"-43", .boilingPoint = u"126", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 222: "Flourbenzol" is how the catalogue has always spelt it; kept.
    {.name = u"Flourbenzol", .state = u"-", .formula = u"C6H5F", .density = u"-", .molarMass = u"96,10",
     .meltingPoint = u"-42", .boilingPoint = u"85", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 223
    {.name = u"Iodethan", .state = u"-", .formula = u"C2H5I", .density = u"-", .molarMass = u"155,97",
     .meltingPoint = u"-111", .boilingPoint = u"72", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 224
    {.name = u"Iodmethan", .state = u"-", .formula = u"CH3I", .density = u"-", .molarMass = u"141,94",
     .meltingPoint = u"-66,5", .boilingPoint = u"42,4", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 225
    {.name = u"Iodsäure", .state = u"-", .formula = u"HIO3", .density = u"-", .molarMass = u"175,91",
     .meltingPoint = u"110z", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 226
    {.name = u"Aluminiumiodid", .state = u"-", .formula = u"AlI3", .density = u"-", .molarMass = u"407,69",
     .meltingPoint = u"188", .boilingPoint = u"382", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 227
    {.name = u"Aluminiumnitrat", .state = u"-", .formula = u"Al(NO3)3", .density = u"-", .molarMass = u"212,99",
     .meltingPoint = u"-", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 228
    {.name = u"Aluminiumphosphat", .state = u"-", .formula = u"AlPO4", .density = u"-", .molarMass = u"121,95",
     .meltingPoint = u"1800", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 229
    {.name = u"Aluminiumsulfid", .state = u"-", .formula = u"Al2S3", .density = u"-", .molarMass = u"150,14",
     .meltingPoint = u"1100", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 230
    {.name = u"Ammoniumbromid", .state = u"-", .formula = u"NH4Br", .density = u"-", .molarMass = u"97,94",
     .meltingPoint = u"452subl.", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 231: the name "Aluminiumchlorat" has always stood beside the formula "NH4ClO3"; the molar mass is that of
    // Al(ClO3)3; kept.
    {.name = u"Aluminiumchlorat", .state = u"-", .formula = u"NH4ClO3", .density = u"-", .molarMass = u"277,32",
     .meltingPoint = u"-", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 232
    {.name = u"Ammoniumchromat", .state = u"-", .formula = u"(NH4)2CrO4", .density = u"-", .molarMass = u"152,07",
     .meltingPoint = u"185z", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 233
    {.name = u"Ammoniumdihydrogenphosphat", .state = u"-", .formula = u"NH4H2PO4", .density = u"-",
     .molarMass = u"115,03", .meltingPoint = u"190", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 234
    {.name = u"Ammoniumfluorid", .state = u"-", .formula = u"NH4F", .density = u"-", .molarMass = u"37,04",
     .meltingPoint = u"-", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 235
    {.name = u"Ammoniumhydrogenfluorid", .state = u"-", .formula = u"NH4HF2", .density = u"-", .molarMass = u"57,04",
     .meltingPoint = u"126", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 236
    {.name = u"Ammoniumhydrogencarbonat", .state = u"-", .formula = u"NH4HCO3", .density = u"-", .molarMass = u"79,06",
     .meltingPoint = u"-", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 237
    {.name = u"Ammoniumhydrogensulfat", .state = u"-", .formula = u"NH4HSO4", .density = u"-", .molarMass = u"115,10",
     .meltingPoint = u"147", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 238
    {.name = u"Ammoniumhydrogensulfid", .state = u"-", .formula = u"NH4HS", .density = u"-", .molarMass = u"51,11",
     .meltingPoint = u"-", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 239
    {.name = u"Ammoniumhydroxid", .state = u"-", .formula = u"NH4OH", .density = u"-", .molarMass = u"-",
     .meltingPoint = u"-", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 240
    {.name = u"Ammoniumiodat", .state = u"-", .formula = u"NH4IO3", .density = u"-", .molarMass = u"192,94",
     .meltingPoint = u"150z", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 241
    {.name = u"Ammoniumiodid", .state = u"-", .formula = u"NH4I", .density = u"-", .molarMass = u"144,94",
     .meltingPoint = u"551subl.", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 242
    {.name = u"Ammoniumcarbonat", .state = u"-", .formula = u"(NH4)2CO3", .density = u"-", .molarMass = u"96,09",
     .meltingPoint = u"58z", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 243
    {.name = u"Ammoniumnitrit", .state = u"-", .formula = u"NH4NO2", .density = u"-", .molarMass = u"64,04",
     .meltingPoint = u"-", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 244: the formula "(NH4)2S2O2" has always been printed so; the molar mass is that of (NH4)2S2O3; kept.
    {.name = u"Ammoniumthiosulfat", .state = u"-", .formula = u"(NH4)2S2O2", .density = u"-", .molarMass = u"148,19",
     .meltingPoint = u"150z", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 245
    {.name = u"Ammoniumthiozyanat", .state = u"-", .formula = u"NH4SCN", .density = u"-", .molarMass = u"76,12",
     .meltingPoint = u"149,5", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 246
    {.name = u"Ammoniumzyanid", .state = u"-", .formula = u"NH4CN", .density = u"-", .molarMass = u"44,06",
     .meltingPoint = u"36z", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 247
    {.name = u"Antimon(III)-oxidchlorid", .state = u"-", .formula = u"SbOCl", .density = u"-", .molarMass = u"173,21",
     .meltingPoint = u"170z", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 248
    {.name = u"Antimon(III)-sulfid", .state = u"-", .formula = u"Sb2S3", .density = u"-", .molarMass = u"339,70",
     .meltingPoint = u"550", .boilingPoint = u"1150", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 249
    {.name = u"Antimon(V)-chlorid", .state = u"-", .formula = u"SbCl5", .density = u"-", .molarMass = u"299,01",
     .meltingPoint = u"4", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 250
    {.name = u"Antimon(V)-oxid", .state = u"-", .formula = u"Sb2O5", .density = u"-", .molarMass = u"323,51",
     .meltingPoint = u"380z", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 251
    {.name = u"Antimon(V)-sulfid", .state = u"-", .formula = u"Sb2S5", .density = u"-", .molarMass = u"-",
     .meltingPoint = u"-", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 252
    {.name = u"Antimonwasserstoff", .state = u"-", .formula = u"SbH3", .density = u"-", .molarMass = u"124,78",
     .meltingPoint = u"-88", .boilingPoint = u"-17", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 253
    {.name = u"Arsen(III)-sulfid", .state = u"-", .formula = u"As2S3", .density = u"-", .molarMass = u"246,02",
     .meltingPoint = u"312", .boilingPoint = u"707", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 254
    {.name = u"Arsen(V)-oxid", .state = u"-", .formula = u"As2O5", .density = u"-", .molarMass = u"229,84",
     .meltingPoint = u"315z", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 255: the formula "AsS5" has always been printed so; the molar mass is that of As2S5; kept.
    {.name = u"Arsen(V)-sulfid", .state = u"-", .formula = u"AsS5", .density = u"-", .molarMass = u"310,14",
     .meltingPoint = u"-", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 256
    {.name = u"Arsenwasserstoff", .state = u"-", .formula = u"AsH3", .density = u"-", .molarMass = u"77,95",
     .meltingPoint = u"-116", .boilingPoint = u"-62,5", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 257
    {.name = u"Bariumfluorid", .state = u"-", .formula = u"BaF2", .density = u"-", .molarMass = u"175,32",
     .meltingPoint = u"1368", .boilingPoint = u"2260", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 258
    {.name = u"Bariumperoxid", .state = u"-", .formula = u"BaO2", .density = u"-", .molarMass = u"169,32",
     .meltingPoint = u"450", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 259
    {.name = u"Bariumphosphat", .state = u"-", .formula = u"Ba3(PO4)2", .density = u"-", .molarMass = u"601,92",
     .meltingPoint = u"-", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 260
    {.name = u"Bariumsulfid", .state = u"-", .formula = u"BaS", .density = u"-", .molarMass = u"169,39",
     .meltingPoint = u"2227", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 261
    {.name = u"Berylliumbromid", .state = u"-", .formula = u"BeBr2", .density = u"-", .molarMass = u"168,83",
     .meltingPoint = u"490 subl.", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 262
    {.name = u"Berylliumcarbonat", .state = u"-", .formula = u"BeCO3", .density = u"-", .molarMass = u"69,02",
     .meltingPoint = u"-", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 263
    {.name = u"Berylliumoxid", .state = u"-", .formula = u"BeO", .density = u"-", .molarMass = u"25,01",
     .meltingPoint = u"2577", .boilingPoint = u"3900", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 264
    {.name = u"Bismut(III)-chlorid", .state = u"-", .formula = u"BiCl3", .density = u"-", .molarMass = u"315,33",
     .meltingPoint = u"234", .boilingPoint = u"441", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 265
    {.name = u"Bismut(III)-oxid", .state = u"-", .formula = u"Bi2O3", .density = u"-", .molarMass = u"465,96",
     .meltingPoint = u"817", .boilingPoint = u"1890", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 266
    {.name = u"Bismut(III)-sulfid", .state = u"-", .formula = u"Bi2S3", .density = u"-", .molarMass = u"514,14",
     .meltingPoint = u"850", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 267
    {.name = u"Bismutwasserstoff", .state = u"-", .formula = u"BiH3", .density = u"-", .molarMass = u"212,00",
     .meltingPoint = u"-", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 268
    {.name = u"Bleibromid", .state = u"-", .formula = u"PbBr2", .density = u"-", .molarMass = u"367,01",
     .meltingPoint = u"371", .boilingPoint = u"892", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 269
    {.name = u"Bleichromat", .state = u"-", .formula = u"PbCrO4", .density = u"-", .molarMass = u"323,19",
     .meltingPoint = u"844", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 270
    {.name = u"Bleifluorid", .state = u"-", .formula = u"PbF2", .density = u"-", .molarMass = u"245,20",
     .meltingPoint = u"830", .boilingPoint = u"1293", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 271
    {.name = u"Bleiiodid", .state = u"-", .formula = u"PbI2", .density = u"-", .molarMass = u"461,01",
     .meltingPoint = u"410", .boilingPoint = u"872", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 272
    {.name = u"Bleicarbonat", .state = u"-", .formula = u"PbCO3", .density = u"-", .molarMass = u"267,21",
     .meltingPoint = u"315z", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 273
    {.name = u"Borbromid", .state = u"-", .formula = u"BBr3", .density = u"-", .molarMass = u"250,52",
     .meltingPoint = u"-46", .boilingPoint = u"91", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 274
    {.name = u"Borchlorid", .state = u"-", .formula = u"BCl3", .density = u"-", .molarMass = u"117,16",
     .meltingPoint = u"-107", .boilingPoint = u"12,6", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 275
    {.name = u"Borfluorid", .state = u"-", .formula = u"BF3", .density = u"-", .molarMass = u"67,80",
     .meltingPoint = u"-127", .boilingPoint = u"-100", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 276
    {.name = u"Borkarbid", .state = u"-", .formula = u"B4C", .density = u"-", .molarMass = u"55,25",
     .meltingPoint = u"2350", .boilingPoint = u"> 3500", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 277
    {.name = u"Boroxid", .state = u"-", .formula = u"B2O3", .density = u"-", .molarMass = u"69,62",
     .meltingPoint = u"450", .boilingPoint = u"1860", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 278
    {.name = u"Borwasserstoff", .state = u"-", .formula = u"B2H6", .density = u"-", .molarMass = u"27,67",
     .meltingPoint = u"-165", .boilingPoint = u"-92,5", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 279
    {.name = u"Chlor(I)-oxid", .state = u"-", .formula = u"Cl2O", .density = u"-", .molarMass = u"86,90",
     .meltingPoint = u"-120,6", .boilingPoint = u"2,2", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 280
    {.name = u"Chlor(IV)-oxid", .state = u"-", .formula = u"ClO2", .density = u"-", .molarMass = u"67,45",
     .meltingPoint = u"-59", .boilingPoint = u"11", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 281
    {.name = u"Chlor(VII)-oxid", .state = u"-", .formula = u"Cl2O7", .density = u"-", .molarMass = u"182,89",
     .meltingPoint = u"-91,5", .boilingPoint = u"82", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 282
    {.name = u"Zinkbromid", .state = u"-", .formula = u"ZnBr2", .density = u"-", .molarMass = u"225,19",
     .meltingPoint = u"394", .boilingPoint = u"697", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 283
    {.name = u"Deuteriumoxid", .state = u"-", .formula = u"D2O", .density = u"-", .molarMass = u"20,03",
     .meltingPoint = u"3,8", .boilingPoint = u"101,4", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 284
    {.name = u"Eisen(III)-bromid", .state = u"-", .formula = u"FeBr3", .density = u"-", .molarMass = u"295,56",
     .meltingPoint = u"200z", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 285
    {.name = u"Gallium(II)-chlorid", .state = u"-", .formula = u"GaCl2", .density = u"-", .molarMass = u"140,62",
     .meltingPoint = u"172", .boilingPoint = u"535", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 286
    {.name = u"Gallium(III)-chlorid", .state = u"-", .formula = u"GaCl3", .density = u"-", .molarMass = u"176,07",
     .meltingPoint = u"78", .boilingPoint = u"201", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 287
    {.name = u"Germanium(IV)-chlorid", .state = u"-", .formula = u"GeCl4", .density = u"-", .molarMass = u"214,43",
     .meltingPoint = u"-51,5", .boilingPoint = u"86,5", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 288
    {.name = u"Germanium(IV)-oxid", .state = u"-", .formula = u"GeO2", .density = u"-", .molarMass = u"104,63",
     .meltingPoint = u"1115", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 289
    {.name = u"Germaniumwasserstoff", .state = u"-", .formula = u"GeH4", .density = u"-", .molarMass = u"76,66",
     .meltingPoint = u"-165", .boilingPoint = u"-88", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 290: the formula "AuCl2" has always been printed so; the molar mass is that of AuCl3; kept.
    {.name = u"Gold(III)-chlorid", .state = u"-", .formula = u"AuCl2", .density = u"-", .molarMass = u"303,32",
     .meltingPoint = u"254z", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 291
    {.name = u"Hafnium(IV)-oxid", .state = u"-", .formula = u"HfO2", .density = u"-", .molarMass = u"210,49",
     .meltingPoint = u"2774", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 292
    {.name = u"Iod(V)-oxid", .state = u"-", .formula = u"I2O5", .density = u"-", .molarMass = u"333,80",
     .meltingPoint = u"300z", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 293
    {.name = u"Cadmiumbromid", .state = u"-", .formula = u"CdBr2", .density = u"-", .molarMass = u"272,22",
     .meltingPoint = u"568", .boilingPoint = u"844", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 294
    {.name = u"Cadmiumchlorid", .state = u"-", .formula = u"CdCl2", .density = u"-", .molarMass = u"183,31",
     .meltingPoint = u"568", .boilingPoint = u"960", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 295
    {.name = u"Cadmiumfluorid", .state = u"-", .formula = u"CdF2", .density = u"-", .molarMass = u"150,41",
     .meltingPoint = u"1075", .boilingPoint = u"1750", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 296: "Kadmiumcarbonat" with a K is how the catalogue has always spelt it; kept.
    {.name = u"Kadmiumcarbonat", .state = u"-", .formula = u"CdCO3", .density = u"-", .molarMass = u"172,42",
     .meltingPoint = u"-", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 297
    {.name = u"Cadmiumoxid", .state = u"-", .formula = u"CdO", .density = u"-", .molarMass = u"128,40",
     .meltingPoint = u"1390subl", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 298
    {.name = u"Cadmiumsulfat", .state = u"-", .formula = u"CdSO4", .density = u"-", .molarMass = u"208,47",
     .meltingPoint = u"1000", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 299
    {.name = u"Cadmiumsulfid", .state = u"-", .formula = u"CdS", .density = u"-", .molarMass = u"144,47",
     .meltingPoint = u"980subl", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 300
    {.name = u"Kaliumfluorid", .state = u"-", .formula = u"KF", .density = u"-", .molarMass = u"58,10",
     .meltingPoint = u"858", .boilingPoint = u"1502", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 301
    {.name = u"Kaliumhydrogenfluorid", .state = u"-", .formula = u"KHF2", .density = u"-", .molarMass = u"78,10",
     .meltingPoint = u"239", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 302
    {.name = u"Kaliummolybdat", .state = u"-", .formula = u"K2MoO4", .density = u"-", .molarMass = u"238,14",
     .meltingPoint = u"919", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 303
    {.name = u"Kaliumnitrit", .state = u"-", .formula = u"KNO2", .density = u"-", .molarMass = u"85,10",
     .meltingPoint = u"440", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 304
    {.name = u"Calciumhydrogencarbonat", .state = u"-", .formula = u"Ca(HCO3)2", .density = u"-", .molarMass = u"-",
     .meltingPoint = u"-", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 305
    {.name = u"Cobaltcarbonat", .state = u"-", .formula = u"CoCO3", .density = u"-", .molarMass = u"118,94",
     .meltingPoint = u"-", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 306
    {.name = u"Zirkoniumoxid", .state = u"-", .formula = u"ZrO2", .density = u"-", .molarMass = u"123,25",
     .meltingPoint = u"ca. 2700", .boilingPoint = u"> 4000", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 307
    {.name = u"Kupfer(I)-bromid", .state = u"-", .formula = u"CuBr", .density = u"-", .molarMass = u"143,45",
     .meltingPoint = u"492", .boilingPoint = u"1345", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 308
    {.name = u"Kupfer(I)-iodid", .state = u"-", .formula = u"CuI", .density = u"-", .molarMass = u"190,45",
     .meltingPoint = u"606", .boilingPoint = u"1290", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 309
    {.name = u"Kupfer(II)-hydroxid", .state = u"-", .formula = u"Cu(OH)2", .density = u"-", .molarMass = u"97,56",
     .meltingPoint = u"-", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 310
    {.name = u"Lithiumchlorid", .state = u"-", .formula = u"LiCl", .density = u"-", .molarMass = u"42,39",
     .meltingPoint = u"610", .boilingPoint = u"1383", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 311
    {.name = u"Lithiumhydroxid", .state = u"-", .formula = u"LiOH", .density = u"-", .molarMass = u"23,95",
     .meltingPoint = u"473", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 312
    {.name = u"Lithiumcarbonat", .state = u"-", .formula = u"Li2CO3", .density = u"-", .molarMass = u"73,89",
     .meltingPoint = u"723", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 313
    {.name = u"Lithiumnitrat", .state = u"-", .formula = u"LiNO3", .density = u"-", .molarMass = u"68,94",
     .meltingPoint = u"253", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 314
    {.name = u"Lithiumoxid", .state = u"-", .formula = u"Li2O", .density = u"-", .molarMass = u"29,88",
     .meltingPoint = u"1438", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 315
    {.name = u"Magnesiumfluorid", .state = u"-", .formula = u"MgF2", .density = u"-", .molarMass = u"62,30",
     .meltingPoint = u"1263", .boilingPoint = u"2227", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 316
    {.name = u"Zinn(II)-chlorid", .state = u"-", .formula = u"SnCl2", .density = u"-", .molarMass = u"189,61",
     .meltingPoint = u"247", .boilingPoint = u"623", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 317
    {.name = u"Magnesiumperoxid", .state = u"-", .formula = u"MgO2", .density = u"-", .molarMass = u"56,30",
     .meltingPoint = u"-", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 318
    {.name = u"Mangan(II)-oxid", .state = u"-", .formula = u"MnO", .density = u"-", .molarMass = u"70,94",
     .meltingPoint = u"1842", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 319
    {.name = u"Mangancarbid", .state = u"-", .formula = u"Mn3C", .density = u"-", .molarMass = u"176,83",
     .meltingPoint = u"1520", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 320
    {.name = u"Mangancarbonat", .state = u"-", .formula = u"MnCO3", .density = u"-", .molarMass = u"114,95",
     .meltingPoint = u"-", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 321
    {.name = u"Molybdän(II)-carbid", .state = u"-", .formula = u"Mo2C", .density = u"-", .molarMass = u"203,91",
     .meltingPoint = u"2687", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 322
    {.name = u"Molybdän(III)-chlorid", .state = u"-", .formula = u"MoCl3", .density = u"-", .molarMass = u"202,30",
     .meltingPoint = u"410z", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 323
    {.name = u"Molybdän(III)-oxid", .state = u"-", .formula = u"Mo2O3", .density = u"-", .molarMass = u"-",
     .meltingPoint = u"-", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 324
    {.name = u"Molybdän(IV)-carbid", .state = u"-", .formula = u"MoC", .density = u"-", .molarMass = u"107,96",
     .meltingPoint = u"-", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 325
    {.name = u"Molybdän(IV)-sulfid", .state = u"-", .formula = u"MoS2", .density = u"-", .molarMass = u"160,07",
     .meltingPoint = u"2375", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 326
    {.name = u"Molybdän(V)-chlorid", .state = u"-", .formula = u"MoCl5", .density = u"-", .molarMass = u"273,20",
     .meltingPoint = u"194", .boilingPoint = u"268", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 327
    {.name = u"Molybdän(VI)-oxid", .state = u"-", .formula = u"MoO3", .density = u"-", .molarMass = u"143,95",
     .meltingPoint = u"802", .boilingPoint = u"1155", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 328
    {.name = u"Natriumborat", .state = u"-", .formula = u"NaBO2", .density = u"-", .molarMass = u"65,80",
     .meltingPoint = u"966", .boilingPoint = u"1434", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 329
    {.name = u"Natriumbromat", .state = u"-", .formula = u"NaBrO3", .density = u"-", .molarMass = u"150,89",
     .meltingPoint = u"381", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 330
    {.name = u"Natriumchlorat", .state = u"-", .formula = u"NaClO3", .density = u"-", .molarMass = u"106,44",
     .meltingPoint = u"248", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 331
    {.name = u"Natriumfluorid", .state = u"-", .formula = u"NaF", .density = u"-", .molarMass = u"41,99",
     .meltingPoint = u"996", .boilingPoint = u"1704", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 332: "Natriumiodit" is how the catalogue has always spelt it; kept.
    {.name = u"Natriumiodit", .state = u"-", .formula = u"NaI", .density = u"-", .molarMass = u"149,89",
     .meltingPoint = u"661", .boilingPoint = u"1304", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 333
    {.name = u"Natriummolybdat", .state = u"-", .formula = u"Na2MoO4", .density = u"-", .molarMass = u"205,93",
     .meltingPoint = u"687", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 334
    {.name = u"Natriumoxid", .state = u"-", .formula = u"Na2O", .density = u"-", .molarMass = u"61,98",
     .meltingPoint = u"1132", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 335
    {.name = u"Natriumperoxid", .state = u"-", .formula = u"Na2O2", .density = u"-", .molarMass = u"77,98",
     .meltingPoint = u"675", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 336
    {.name = u"Nickel(II)-oxid", .state = u"-", .formula = u"NiO", .density = u"-", .molarMass = u"74,69",
     .meltingPoint = u"1955", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 337
    {.name = u"Nickelarsenid", .state = u"-", .formula = u"NiAs", .density = u"-", .molarMass = u"133,62",
     .meltingPoint = u"967", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 338
    {.name = u"Nickelchlorid", .state = u"-", .formula = u"NiCl2", .density = u"-", .molarMass = u"129,59",
     .meltingPoint = u"1009", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 339
    {.name = u"Nickelcarbonat", .state = u"-", .formula = u"NiCO3", .density = u"-", .molarMass = u"118,70",
     .meltingPoint = u"-", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 340
    {.name = u"Nickelsulfat", .state = u"-", .formula = u"NiSO4", .density = u"-", .molarMass = u"154,75",
     .meltingPoint = u"840z", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 341
    {.name = u"Osmium(VIII)-oxid", .state = u"-", .formula = u"OsO4", .density = u"-", .molarMass = u"254,23",
     .meltingPoint = u"40,6", .boilingPoint = u"131,2", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 342
    {.name = u"Ozon", .state = u"-", .formula = u"O3", .density = u"-", .molarMass = u"48,00",
     .meltingPoint = u"-192,2", .boilingPoint = u"-111,3", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 343
    {.name = u"Phosphorwasserstoff", .state = u"-", .formula = u"PH3", .density = u"-", .molarMass = u"34,00",
     .meltingPoint = u"-133,8", .boilingPoint = u"-87,8", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 344
    {.name = u"Quecksilber(I)-bromid", .state = u"-", .formula = u"Hg2Br2", .density = u"-", .molarMass = u"560,99",
     .meltingPoint = u"390subl.", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 345: "Quecksilber(I)-iodit" is how the catalogue has always spelt it; kept.
    {.name = u"Quecksilber(I)-iodit", .state = u"-", .formula = u"Hg2I2", .density = u"-", .molarMass = u"654,99",
     .meltingPoint = u"-", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 346
    {.name = u"Quecksilber(II)-bromid", .state = u"-", .formula = u"HgBr2", .density = u"-", .molarMass = u"360,40",
     .meltingPoint = u"236", .boilingPoint = u"322", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 347
    {.name = u"Ruthenium(VIII)-oxid", .state = u"-", .formula = u"RuO4", .density = u"-", .molarMass = u"165,07",
     .meltingPoint = u"25,4", .boilingPoint = u"40", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 348
    {.name = u"Salpetrige Säure", .state = u"-", .formula = u"HNO2", .density = u"-", .molarMass = u"47,01",
     .meltingPoint = u"-", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 349
    {.name = u"Schwefeldichlorid", .state = u"-", .formula = u"SCl2", .density = u"-", .molarMass = u"102,96",
     .meltingPoint = u"-121", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 350
    {.name = u"Selenwasserstoff", .state = u"-", .formula = u"SeH2", .density = u"-", .molarMass = u"80,99",
     .meltingPoint = u"-65,7", .boilingPoint = u"-41,3", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 351
    {.name = u"Silberazid", .state = u"-", .formula = u"AgN3", .density = u"-", .molarMass = u"149,89",
     .meltingPoint = u"250", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 352
    {.name = u"Silberchlorat", .state = u"-", .formula = u"AgClO3", .density = u"-", .molarMass = u"191,31",
     .meltingPoint = u"230", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 353
    {.name = u"Silberfluorid", .state = u"-", .formula = u"AgF", .density = u"-", .molarMass = u"126,87",
     .meltingPoint = u"435", .boilingPoint = u"1159", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 354
    {.name = u"Silbercarbonat", .state = u"-", .formula = u"Ag2CO3", .density = u"-", .molarMass = u"275,74",
     .meltingPoint = u"218z", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 355: the formula "AgO" has always been printed so; the molar mass is that of Ag2O; kept.
    {.name = u"Silberoxid", .state = u"-", .formula = u"AgO", .density = u"-", .molarMass = u"231,73",
     .meltingPoint = u"200z", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 356
    {.name = u"Silberphosphat", .state = u"-", .formula = u"Ag3PO4", .density = u"-", .molarMass = u"418,57",
     .meltingPoint = u"849", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 357
    {.name = u"Silbersulfat", .state = u"-", .formula = u"Ag2SO4", .density = u"-", .molarMass = u"311,79",
     .meltingPoint = u"652", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 358: Siliciumwasserstoff has always had no values; kept.
    {.name = u"Siliciumwasserstoff", .state = u"-", .formula = u"SiH4", .density = u"-", .molarMass = u"-",
     .meltingPoint = u"-", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 359
    {.name = u"Strontiumoxid", .state = u"-", .formula = u"SrO", .density = u"-", .molarMass = u"103,62",
     .meltingPoint = u"2531", .boilingPoint = u"3200", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 360
    {.name = u"Tantalcarbid", .state = u"-", .formula = u"TaC", .density = u"-", .molarMass = u"192,96",
     .meltingPoint = u"3880", .boilingPoint = u"4780", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 361
    {.name = u"Tellurwasserstoff", .state = u"-", .formula = u"TeH2", .density = u"-", .molarMass = u"129,62",
     .meltingPoint = u"-49", .boilingPoint = u"-2", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 362
    {.name = u"Thoriumdioxid", .state = u"-", .formula = u"ThO2", .density = u"-", .molarMass = u"264,04",
     .meltingPoint = u"3350", .boilingPoint = u"4400", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 363
    {.name = u"Titan(IV)-chlorid", .state = u"-", .formula = u"TiCl4", .density = u"-", .molarMass = u"189,67",
     .meltingPoint = u"-24,1", .boilingPoint = u"136,4", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 364
    {.name = u"Titandioxid", .state = u"-", .formula = u"TiO2", .density = u"-", .molarMass = u"79,86",
     .meltingPoint = u"1843", .boilingPoint = u"2972", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 365
    {.name = u"Uran(IV)-oxid", .state = u"-", .formula = u"UO2", .density = u"-", .molarMass = u"270,03",
     .meltingPoint = u"2847", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 366
    {.name = u"Vanadium(V)-oxid", .state = u"-", .formula = u"V2O5", .density = u"-", .molarMass = u"181,88",
     .meltingPoint = u"690", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 367
    {.name = u"Wolfram(IV)-chlorid", .state = u"-", .formula = u"WCl4", .density = u"-", .molarMass = u"325,64",
     .meltingPoint = u"-", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 368
    {.name = u"Wolfram(VI)-oxid", .state = u"-", .formula = u"WO3", .density = u"-", .molarMass = u"231,84",
     .meltingPoint = u"1472", .boilingPoint = u"ca. 1700", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 369
    {.name = u"Caesiumchlorid", .state = u"-", .formula = u"CsCl", .density = u"-", .molarMass = u"168,36",
     .meltingPoint = u"646", .boilingPoint = u"1297", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 370
    {.name = u"Caesiumcarbonat", .state = u"-", .formula = u"Cs2CO3", .density = u"-", .molarMass = u"325,82",
     .meltingPoint = u"610z", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
    // 371
    {.name = u"Caesiumoxid", .state = u"-", .formula = u"Cs2O", .density = u"-", .molarMass = u"281,81",
     .meltingPoint = u"490", .boilingPoint = u"-", .formationEnthalpy = u"-", .entropy = u"-",
     .formationFreeEnthalpy = u"-"},
}};
// clang-format on

constexpr bool everyStateIsOneCharacter()
{
    for (const CompoundRecord &record : records) {
        if (record.state.size() != 1)
            return false;
    }
    return true;
}
static_assert(everyStateIsOneCharacter());
static_assert(records[0].name == u"Aluminiumbromid" && records[370].name == u"Caesiumoxid");
static_assert(records[357].formula == u"SiH4");

} // namespace

std::span<const CompoundRecord, compoundCount> compoundData()
{
    return records;
}

} // namespace compounds
