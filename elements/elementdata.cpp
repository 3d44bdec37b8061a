// SPDX-FileCopyrightText: 2026 Brisolt-Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "elements/elementcatalogue.h"

// Sources of the values: standard atomic weights (IUPAC, conventional abridged values); electronegativities
// on Pauling's scale as printed in school tables; melting and boiling points and densities from the CRC
// Handbook of Chemistry and Physics; ground-state configurations from the NIST atomic spectra data. A few
// names and values are kept as the data sheet has always shown them, odd spellings and slips included; each
// of them carries a comment.

namespace elements {
namespace {

constexpr std::array<ElementRecord, elementCount> records{{
    {.name = u"Wasserstoff",
     .symbol = u"H",
     .atomicNumber = u"1",
     .atomicMass = u"1.008",
     .density = u"0.089g*l^-1",
     .meltingPoint = u"-259",
     .boilingPoint = u"-253",
     .electronegativity = u"2,1",
     .electronConfiguration = u"1s^1",
     // "Im flüssigem Zustand" is how the data sheet has always worded it; kept.
     .descriptionPart1 = u"Wasserstoff ist das leichteste und häufigste Element des Weltalls, ein farb-, geruch- und "
                         u"geschmackloses Gas aus zweiatomigen Molekülen (H2). Mit Luft bildet er explosive Gemische "
                         u"(Knallgas) und verbrennt mit schwach bläulicher Flamme zu Wasser. Im flüssigem Zustand ist "
                         u"Wasserstoff farblos.",
     .descriptionPart2 = u"Man kennt drei Isotope des Wasserstoffes. Neben dem gewöhnlichen Wasserstoff gibt es das "
                         u"schwere Deuterium und das radioaktive Tritium. Auf der Erde kommt er fast nur gebunden vor, "
                         u"vor allem in Wasser, Erdgas und Erdöl. Man gewinnt ihn überwiegend aus Erdgas, daneben "
                         u"durch Elektrolyse von Wasser. Er dient zur Herstellung von Ammoniak und Methanol, als "
                         u"Raketentreibstoff und in Brennstoffzellen. Henry Cavendish erkannte ihn 1766 als eigenen "
                         u"Stoff; Antoine Laurent de Lavoisier nannte ihn hydrogène, Wasserbildner.",
     .descriptionPart5 = u" "},
    {.name = u"Helium",
     .symbol = u"He",
     .atomicNumber = u"2",
     // The data sheet has always given helium's mass as the bare "4"; kept.
     .atomicMass = u"4",
     .density = u"0.178g*l^-1",
     .meltingPoint = u"-270",
     .boilingPoint = u"-269",
     .electronConfiguration = u"1s^2",
     .descriptionPart1 = u"Helium ist ein farb- und geruchloses, sehr leichtes Edelgas, das keine Verbindungen bildet. "
                         u"Es hat die tiefste Siedetemperatur aller Stoffe. Man gewinnt es aus heliumreichem Erdgas "
                         u"und nutzt es als Füllgas für Ballone und zum Kühlen supraleitender Magnete. 1868 fanden "
                         u"Pierre Janssen und Norman Lockyer seine Linie im Sonnenspektrum; William Ramsay wies es "
                         u"1895 auf der Erde nach. "},
    {.name = u"Lithium",
     .symbol = u"Li",
     .atomicNumber = u"3",
     .atomicMass = u"6.94",
     .density = u"0.53",
     .meltingPoint = u"181",
     .boilingPoint = u"1342",
     .electronegativity = u"1,0",
     .electronConfiguration = u"He 2s^1",
     .descriptionPart1 = u"Lithium ist ein silberweißes, weiches Alkalimetall und das leichteste aller Metalle. Mit "
                         u"Wasser reagiert es ruhiger als Natrium; seine Verbindungen färben die Flamme karminrot. "
                         u"Man gewinnt es aus Spodumen und der Sole von Salzseen, das Metall durch "
                         u"Schmelzflusselektrolyse von Lithiumchlorid. Es dient vor allem für Lithium-Ionen-Akkus. "
                         u"Johan August Arfwedson entdeckte Lithium 1817 im Petalit. "},
    {.name = u"Beryllium",
     .symbol = u"Be",
     .atomicNumber = u"4",
     .atomicMass = u"9.01",
     .density = u"1.85",
     .meltingPoint = u"1287",
     .boilingPoint = u"2469",
     .electronegativity = u"1,5",
     .electronConfiguration = u"He 2s^2",
     .descriptionPart1 = u"Beryllium ist ein stahlgraues, hartes und sprödes Leichtmetall, das wie seine Verbindungen "
                         u"sehr giftig ist. Wichtigstes Mineral ist der Beryll, zu dem Smaragd und Aquamarin gehören. "
                         u"Man gewinnt das Metall durch Reduktion von Berylliumfluorid mit Magnesium und nutzt es für "
                         u"Kupferlegierungen und Röntgenfenster. Louis-Nicolas Vauquelin entdeckte es 1798; Friedrich "
                         u"Wöhler stellte 1828 das Metall dar. "},
    {.name = u"Bor",
     .symbol = u"B",
     .atomicNumber = u"5",
     .atomicMass = u"10.81",
     .density = u"2.34",
     .meltingPoint = u"(2030)",
     .boilingPoint = u"3900",
     .electronegativity = u"2,0",
     .electronConfiguration = u"He 2s^2 2p^1",
     .descriptionPart1 = u"Bor ist ein schwarzes, sehr hartes Halbmetall, das bei Raumtemperatur kaum reagiert. Es "
                         u"kommt nur gebunden vor, vor allem in Borax und Kernit. Man erhält es durch Reduktion von "
                         u"Bortrioxid mit Magnesium. Borverbindungen braucht man für hitzebeständiges Borosilicatglas "
                         u"und Bleichmittel. 1808 stellten Joseph Louis Gay-Lussac und Louis Jacques Thénard sowie "
                         u"Humphry Davy erstmals Bor dar. "},
    {.name = u"Kohlenstoff (Graphit)",
     .symbol = u"C",
     .atomicNumber = u"6",
     .atomicMass = u"12.01",
     .density = u"2.26",
     .meltingPoint = u"3730",
     .boilingPoint = u"4830",
     .electronegativity = u"2,5",
     .electronConfiguration = u"He 2s^2 2p^2",
     // The text opens with the data of diamond, run straight into the first sentence; kept.
     .descriptionPart1 = u"Diamant: Dichte 3,51g*cm^-3; Schmelztemperatur > 3550°CKohlenstoff kommt elementar als "
                         u"Graphit und als Diamant vor. Graphit ist schwarz, weich und leitet den elektrischen "
                         u"Strom; er besteht aus Schichten von Sechsecken. Der farblose Diamant ",
     .descriptionPart2 = u"ist der härteste natürliche Stoff und leitet den Strom nicht. Kohlenstoff verbrennt zu "
                         u"Kohlenstoffdioxid, bei Sauerstoffmangel zu Kohlenstoffmonoxid. Gebunden ist er in Kohle, "
                         u"Erdöl, Erdgas, Kalkstein und im Kohlenstoffdioxid der Luft; ",
     .descriptionPart3 = u"er ist das Grundelement aller Lebewesen, seine Verbindungen behandelt die organische "
                         u"Chemie. Koks dient zur Reduktion von Eisenerz im Hochofen, Graphit für Elektroden und "
                         u"Bleistiftminen, Diamant als ",
     .descriptionPart4 = u"Schmuckstein und für Bohr- und Schleifwerkzeuge. Holzkohle kennt man seit "
                         u"vorgeschichtlicher Zeit. Antoine Laurent de Lavoisier zeigte 1772, dass verbrennender "
                         u"Diamant nur Kohlenstoffdioxid liefert, und zählte Kohlenstoff 1789 zu den Elementen. "},
    {.name = u"Stickstoff",
     .symbol = u"N",
     .atomicNumber = u"7",
     .atomicMass = u"14.01",
     .density = u"1.251g*l^-1",
     .meltingPoint = u"-210",
     .boilingPoint = u"-196",
     .electronegativity = u"3,0",
     .electronConfiguration = u"He 2s^2 2p^3",
     .descriptionPart1 = u"Stickstoff ist ein farb-, geruch- und geschmackloses Gas aus zweiatomigen Molekülen (N2), "
                         u"deren Atome durch eine sehr feste Dreifachbindung verbunden sind. Deshalb ist er äußerst "
                         u"reaktionsträge; er brennt nicht und unterhält ",
     .descriptionPart2 = u"keine Verbrennung. Erst bei hoher Temperatur oder mit Katalysatoren reagiert er, etwa mit "
                         u"Wasserstoff zu Ammoniak. Die Luft besteht zu etwa 78 Volumenprozent aus Stickstoff. "
                         u"Gebunden kommt er im Chilesalpeter und in den Eiweißstoffen ",
     .descriptionPart3 = u"aller Lebewesen vor. Man gewinnt Stickstoff durch fraktionierte Destillation flüssiger "
                         u"Luft. Er dient als Schutzgas, flüssig als Kühlmittel und vor allem zur Herstellung ",
     .descriptionPart4 = u"von Ammoniak, aus dem Düngemittel, Salpetersäure und Kunststoffe entstehen. Daniel "
                         u"Rutherford entdeckte Stickstoff 1772 als den Teil der Luft, in dem Kerzen erlöschen und "
                         u"Tiere ersticken; daran erinnert der deutsche Name. "},
    {.name = u"Sauerstoff",
     .symbol = u"O",
     .atomicNumber = u"8",
     .atomicMass = u"16.00",
     .density = u"1.429g*l^-1",
     .meltingPoint = u"-219",
     .boilingPoint = u"-183",
     .electronegativity = u"3,5",
     .electronConfiguration = u"He 2s^2 2p^4",
     .descriptionPart1 = u"Sauerstoff ist ein farb-, geruch- und geschmackloses Gas aus zweiatomigen Molekülen (O2); "
                         u"flüssig ist er hellblau. Er ist sehr reaktionsfähig und verbindet sich mit fast allen "
                         u"Elementen zu Oxiden; solche Reaktionen heißen Oxidationen. In reinem Sauerstoff ",
     .descriptionPart2 = u"laufen Verbrennungen viel heftiger ab als in Luft, ein glimmender Span flammt darin auf. "
                         u"Eine zweite Form des Elements ist das stechend riechende Ozon (O3), das in der "
                         u"Stratosphäre die Erde vor ultravioletter Strahlung schützt. Sauerstoff ist das ",
     .descriptionPart3 = u"häufigste Element der Erdkruste, gebunden in Wasser, Silicaten und Oxiden. Die Luft enthält "
                         u"rund 21 Volumenprozent Sauerstoff, der durch die Photosynthese der Pflanzen entstanden ist; "
                         u"Menschen und Tiere ",
     .descriptionPart4 = u"brauchen ihn zur Atmung. Technisch gewinnt man ihn durch fraktionierte Destillation "
                         u"flüssiger Luft. Er wird bei der Stahlherstellung, zum Schweißen, in der Medizin und in ",
     .descriptionPart5 = u"Raketen verwendet. Carl Wilhelm Scheele stellte Sauerstoff um 1772 erstmals her, Joseph "
                         u"Priestley 1774 unabhängig davon durch Erhitzen von Quecksilberoxid. Antoine Laurent de "
                         u"Lavoisier erklärte mit ihm die Verbrennung und nannte ihn oxygène, Säurebildner. "},
    {.name = u"Fluor",
     .symbol = u"F",
     .atomicNumber = u"9",
     .atomicMass = u"19.00",
     .density = u"1.696g*l^-1",
     .meltingPoint = u"-220",
     .boilingPoint = u"-188",
     .electronegativity = u"4,0",
     .electronConfiguration = u"He 2s^2 2p^5",
     .descriptionPart1 = u"Fluor ist ein schwach gelbgrünes, stechend riechendes, sehr giftiges Gas und das "
                         u"reaktionsfähigste aller Elemente. Wichtigstes Mineral ist der Flussspat (Calciumfluorid). "
                         u"Man gewinnt Fluor durch Elektrolyse von Kaliumfluorid in Fluorwasserstoff und braucht es "
                         u"für Uranhexafluorid und Kunststoffe wie Teflon; Fluoride schützen die Zähne vor Karies. "
                         u"Henri Moissan stellte Fluor 1886 erstmals dar. "},
    {.name = u"Neon",
     .symbol = u"Ne",
     .atomicNumber = u"10",
     .atomicMass = u"20.18",
     .density = u"0.899g*l^-1",
     .meltingPoint = u"-249",
     .boilingPoint = u"-246",
     .electronegativity = u"-",
     .electronConfiguration = u"He 2s^2 2p^6",
     .descriptionPart1 = u"Neon ist ein farb- und geruchloses Edelgas, das keine Verbindungen eingeht. Die Luft "
                         u"enthält nur etwa 0,0018 Volumenprozent Neon; man gewinnt es bei der Zerlegung flüssiger "
                         u"Luft. In Gasentladungsröhren leuchtet Neon rotorange und dient deshalb für Leuchtreklamen "
                         u"und Glimmlampen. William Ramsay und Morris William Travers entdeckten Neon 1898 "
                         u"(griechisch neos, neu). "},
    {.name = u"Natrium",
     .symbol = u"Na",
     .atomicNumber = u"11",
     .atomicMass = u"22.99",
     .density = u"0.97",
     .meltingPoint = u"98",
     .boilingPoint = u"883",
     .electronegativity = u"0,9",
     .electronConfiguration = u"Ne 3s^1",
     .descriptionPart1 = u"Natrium ist ein silberglänzendes, sehr weiches Alkalimetall, das sich mit dem Messer "
                         u"schneiden lässt. An der Luft läuft es sofort an; man bewahrt es deshalb unter Petroleum "
                         u"auf. Mit Wasser reagiert es heftig zu Natronlauge und Wasserstoff. Natriumverbindungen "
                         u"färben die Flamme gelb. Natrium kommt nur gebunden vor, vor allem als Steinsalz "
                         u"(Natriumchlorid) und im Meerwasser, ",
     .descriptionPart2 = u"außerdem in Chilesalpeter und Feldspäten. Das Metall wird durch Schmelzflusselektrolyse von "
                         u"Natriumchlorid gewonnen. Natriumdampf leuchtet in gelben Straßenlampen; flüssiges Natrium "
                         u"kühlt manche Kernreaktoren, in der Chemie ist es ein starkes Reduktionsmittel. Humphry Davy "
                         u"stellte Natrium 1807 durch Elektrolyse von geschmolzenem Natriumhydroxid her. "},
    {.name = u"Magnesium",
     .symbol = u"Mg",
     .atomicNumber = u"12",
     .atomicMass = u"24.31",
     .density = u"1.74",
     .meltingPoint = u"650",
     .boilingPoint = u"1090",
     .electronegativity = u"1,2",
     .electronConfiguration = u"Ne 3s^2",
     .descriptionPart1 = u"Magnesium ist ein silberweißes, sehr leichtes Metall, das sich an der Luft mit einer dünnen "
                         u"Oxidschicht überzieht. Entzündet verbrennt es mit grell weißem Licht zu Magnesiumoxid; "
                         u"brennendes Magnesium darf man nicht mit Wasser löschen. Es kommt nur gebunden vor, vor "
                         u"allem als Magnesit und Dolomit und im Meerwasser. Im Blattgrün (Chlorophyll) ist es für "
                         u"die ",
     .descriptionPart2 = u"Pflanzen lebenswichtig. Gewonnen wird es durch Schmelzflusselektrolyse von Magnesiumchlorid "
                         u"oder durch Reduktion von gebranntem Dolomit mit Ferrosilicium. Leichte Magnesiumlegierungen "
                         u"dienen im Fahrzeug- und Flugzeugbau, das Metall auch in Feuerwerkskörpern. Joseph Black "
                         u"erkannte 1755 die Magnesia als eigenen Stoff; Humphry Davy gewann 1808 erstmals "
                         u"metallisches Magnesium. "},
    {.name = u"Aluminium",
     .symbol = u"Al",
     .atomicNumber = u"13",
     .atomicMass = u"26.98",
     .density = u"2.7",
     // Aluminium keeps its temperatures with a leading blank and its configuration in the notation
     // with bars, as the data sheet has always shown them.
     .meltingPoint = u" 660",
     .boilingPoint = u" 2450",
     .electronegativity = u"1,5",
     .electronConfiguration = u"Ne|3s2|3p1",
     .descriptionPart1 = u"Aluminium ist ein silberweißes, leichtes und gut formbares Metall, das Wärme und Strom sehr "
                         u"gut leitet. Obwohl es unedel ist, schützt es sich an der Luft mit einer dichten "
                         u"Oxidschicht. Mit Eisenoxid reagiert Aluminiumpulver unter starker Wärmeentwicklung "
                         u"(Thermitverfahren). Aluminium ist das häufigste Metall der Erdkruste; ",
     .descriptionPart2 = u"es steckt in Feldspäten, Glimmern und Tonen. Aus Bauxit stellt man reines Aluminiumoxid "
                         u"her, das in geschmolzenem Kryolith gelöst und unter hohem Stromverbrauch elektrolysiert "
                         u"wird. Verwendet wird Aluminium für Flugzeuge, Fahrzeuge, Fensterrahmen, Getränkedosen und "
                         u"Folien. Hans Christian Ørsted stellte 1825 erstmals unreines Aluminium her, Friedrich "
                         u"Wöhler 1827 reineres Metall. "},
    {.name = u"Silicium",
     .symbol = u"Si",
     .atomicNumber = u"14",
     .atomicMass = u"28.09",
     .density = u"2.33",
     .meltingPoint = u"1414",
     .boilingPoint = u"3265",
     .electronegativity = u"1,8",
     .electronConfiguration = u"Ne 3s^2 3p^2",
     .descriptionPart1 = u"Silicium ist ein dunkelgraues, metallisch glänzendes, hartes und sprödes Halbmetall und ein "
                         u"Halbleiter. Durch eine dünne Oxidschicht ist es sehr beständig; von den Säuren greift es "
                         u"nur ein Gemisch aus Flusssäure und Salpetersäure an, heiße Laugen lösen es dagegen. Nach "
                         u"Sauerstoff ist Silicium das häufigste Element der Erdkruste; es kommt als Quarz und Sand "
                         u"(Siliciumdioxid) und in Silicaten wie Feldspat und ",
     .descriptionPart2 = u"Ton vor. Technisch reduziert man Quarz im Lichtbogenofen mit Kohlenstoff. Für die "
                         u"Elektronik wird das Rohsilicium gereinigt und als Einkristall aus der Schmelze gezogen. "
                         u"Reinstsilicium ist der Grundstoff von Computerchips und Solarzellen. Glas, Zement und "
                         u"Silicone sind wichtige Siliciumverbindungen. Jöns Jacob Berzelius stellte 1824 erstmals "
                         u"reines Silicium dar. "},
    {.name = u"Phosphor (weiß)",
     .symbol = u"P",
     .atomicNumber = u"15",
     .atomicMass = u"30.97",
     .density = u"1.82",
     .meltingPoint = u"44",
     .boilingPoint = u"280",
     .electronegativity = u"2,1",
     .electronConfiguration = u"Ne 3s^2 3p^3",
     .descriptionPart1 = u"Weißer Phosphor ist eine wachsweiche, gelbliche und sehr giftige Masse aus P4-Molekülen. Er "
                         u"entzündet sich an der Luft leicht von selbst und wird deshalb unter Wasser aufbewahrt; im "
                         u"Dunkeln leuchtet er. Beim Erhitzen unter Luftabschluss geht er in den ungiftigen roten "
                         u"Phosphor über. Phosphor kommt nur gebunden vor, vor allem im Apatit; in Knochen, ",
     .descriptionPart2 = u"Zähnen und der Erbsubstanz ist er lebenswichtig. Man gewinnt ihn im Elektroofen aus "
                         u"Calciumphosphat, Quarzsand und Koks. Meist wird er zu Phosphorsäure verarbeitet, aus der "
                         u"Düngemittel entstehen; roter Phosphor dient für die Reibflächen von Streichholzschachteln. "
                         u"Hennig Brand entdeckte Phosphor 1669 in Hamburg beim Eindampfen von Harn. Der Name bedeutet "
                         u"Lichtträger. "},
    // "Schwefel(monoklin)" has always had no blank before the bracket; kept.
    {.name = u"Schwefel(monoklin)",
     .symbol = u"S",
     .atomicNumber = u"16",
     .atomicMass = u"32.06",
     .density = u"1.96",
     .meltingPoint = u"119",
     .boilingPoint = u"445",
     .electronegativity = u"2,5",
     .electronConfiguration = u"Ne 3s^2 3p^4",
     .descriptionPart1 = u"Schwefel(rhombisch): Dichte 2,07 g*cm^-3; Schmelztemperatur 113°C; Schwefel ist ein "
                         u"gelber, spröder Feststoff, der sich nicht in Wasser löst. Bei Raumtemperatur ist der "
                         u"rhombische Schwefel beständig, oberhalb von etwa 95 °C der monokline; beide bestehen aus ",
     .descriptionPart2 = u"ringförmigen S8-Molekülen. Die hellgelbe Schmelze wird beim weiteren Erhitzen dunkelbraun "
                         u"und zähflüssig. Schwefel verbrennt mit blauer Flamme zu stechend riechendem "
                         u"Schwefeldioxid und bildet mit vielen Metallen Sulfide. Er kommt gediegen in vulkanischen "
                         u"Gebieten vor, ",
     .descriptionPart3 = u"gebunden in Sulfiden wie Pyrit und Bleiglanz, in Sulfaten wie Gips sowie in Erdöl und "
                         u"Erdgas. Heute gewinnt man ihn überwiegend bei der Entschwefelung von Erdgas und Erdöl, "
                         u"früher durch Ausschmelzen unterirdischer Lagerstätten mit heißem Wasserdampf ",
     .descriptionPart4 = u"(Frasch-Verfahren). Der größte Teil wird zu Schwefelsäure verarbeitet; außerdem braucht "
                         u"man ihn zum Vulkanisieren von Kautschuk und für Pflanzenschutzmittel. Schwefel ist seit "
                         u"dem Altertum bekannt; Antoine Laurent de Lavoisier erkannte ihn 1777 als Element. "},
    {.name = u"Chlor",
     .symbol = u"Cl",
     .atomicNumber = u"17",
     .atomicMass = u"35.45",
     .density = u"3.214g*l^-1",
     .meltingPoint = u"-101",
     .boilingPoint = u"-34",
     .electronegativity = u"3,0",
     .electronConfiguration = u"Ne 3s^2 3p^5",
     .descriptionPart1 = u"Chlor ist ein gelbgrünes, stechend riechendes und giftiges Gas, das schwerer ist als Luft. "
                         u"Es ist sehr reaktionsfähig: Mit Wasserstoff reagiert es im Licht explosionsartig "
                         u"(Chlorknallgas), mit vielen Metallen bildet es Chloride, und feuchtes Chlor bleicht. Chlor "
                         u"kommt nur gebunden vor, vor allem als Natriumchlorid im Steinsalz und im Meerwasser. Man "
                         u"gewinnt ",
     .descriptionPart2 = u"es durch Elektrolyse von Natriumchloridlösung, bei der zugleich Natronlauge und Wasserstoff "
                         u"entstehen. Chlor dient zur Herstellung von Kunststoffen wie PVC und von Lösungsmitteln "
                         u"sowie zur Desinfektion von Trinkwasser. Carl Wilhelm Scheele stellte Chlor 1774 aus "
                         u"Braunstein und Salzsäure dar; Humphry Davy erkannte 1810, dass es ein Element ist "
                         u"(griechisch chloros, gelbgrün). "},
    {.name = u"Argon",
     .symbol = u"Ar",
     .atomicNumber = u"18",
     .atomicMass = u"39.95",
     // The one gas density with a blank before its unit, and temperatures with a leading blank; kept.
     .density = u"1.784 g*l^-1",
     .meltingPoint = u" -189",
     .boilingPoint = u" -186",
     .electronConfiguration = u"Ne 3s^2 3p^6",
     .descriptionPart1 = u"Argon ist ein farb- und geruchloses Edelgas, das praktisch keine Verbindungen bildet. Mit "
                         u"knapp 1 Volumenprozent ist es das häufigste Edelgas der Luft. Man gewinnt es durch "
                         u"fraktionierte Destillation flüssiger Luft und nutzt es als Schutzgas beim Schweißen und "
                         u"als Füllgas für Glühlampen. Lord Rayleigh und William Ramsay entdeckten Argon 1894 "
                         u"(griechisch argos, träge). "},
    {.name = u"Kalium",
     .symbol = u"K",
     .atomicNumber = u"19",
     .atomicMass = u"39.10",
     .density = u"0.86",
     .meltingPoint = u"63",
     .boilingPoint = u"759",
     .electronegativity = u"0,8",
     .electronConfiguration = u"Ar 4s^1",
     .descriptionPart1 = u"Kalium ist ein silberweißes, wachsweiches Alkalimetall und noch reaktionsfähiger als "
                         u"Natrium: Mit Wasser reagiert es so heftig, dass sich der entstehende Wasserstoff entzündet. "
                         u"Man bewahrt es unter Petroleum auf. Kaliumverbindungen färben die Flamme violett. Kalium "
                         u"kommt in Feldspäten und Glimmern sowie in Kalisalzlagerstätten vor, etwa als Sylvin und "
                         u"Carnallit. ",
     .descriptionPart2 = u"Das Metall gewinnt man durch Reduktion von geschmolzenem Kaliumchlorid mit Natrium. Für "
                         u"Pflanzen ist Kalium ein Hauptnährstoff; die meisten Kalisalze werden deshalb als Dünger "
                         u"verwendet. Kalisalpeter braucht man für Schwarzpulver. Humphry Davy stellte Kalium 1807 "
                         u"durch Elektrolyse von geschmolzenem Kaliumhydroxid her; es war das erste durch Elektrolyse "
                         u"gewonnene Metall. "},
    {.name = u"Calcium",
     .symbol = u"Ca",
     .atomicNumber = u"20",
     .atomicMass = u"40.08",
     // A decimal comma and temperatures with a leading blank, as the data sheet has always shown them.
     .density = u"1,55",
     .meltingPoint = u" 838",
     .boilingPoint = u" 1490",
     .electronegativity = u"1,0",
     .electronConfiguration = u"Ar 4s^2",
     .descriptionPart1 = u"Calcium ist ein silberweißes, ziemlich weiches Erdalkalimetall, das an der Luft grauweiß "
                         u"anläuft. Mit Wasser reagiert es ruhiger als die Alkalimetalle zu Calciumhydroxid und "
                         u"Wasserstoff. Calciumverbindungen färben die Flamme ziegelrot. Calcium ist das "
                         u"fünfthäufigste Element der Erdkruste und kommt vor allem in Kalkstein, Marmor und Kreide, "
                         u"als Gips, Flussspat und Apatit vor. ",
     .descriptionPart2 = u"Auch Knochen, Zähne und Muschelschalen bestehen großenteils aus Calciumverbindungen. Das "
                         u"Metall gewinnt man durch Reduktion von Calciumoxid mit Aluminium im Vakuum; es dient als "
                         u"Reduktionsmittel. Viel wichtiger sind Branntkalk, Löschkalk, Zement und Gips. Humphry Davy "
                         u"stellte Calcium 1808 erstmals durch Elektrolyse dar (lateinisch calx, Kalk). "},
    {.name = u"Scandium",
     .symbol = u"Sc",
     .atomicNumber = u"21",
     .atomicMass = u"44.96",
     .density = u"2.99",
     .meltingPoint = u"1541",
     .boilingPoint = u"2836",
     .electronegativity = u"1,3",
     .electronConfiguration = u"Ar 4s^2 3d^1",
     .descriptionPart1 = u"Scandium ist ein silberweißes Leichtmetall, das an der Luft gelblich anläuft. Es kommt "
                         u"fein verteilt in vielen Mineralen vor, angereichert nur im seltenen Thortveitit. Das "
                         u"Metall erhält man durch Reduktion von Scandiumfluorid mit Calcium; es macht "
                         u"Aluminiumlegierungen fester. Lars Fredrik Nilson entdeckte Scandium 1879; Mendelejew "
                         u"hatte es als Eka-Bor vorhergesagt. "},
    // The data sheet has always named titanium "Titanium" (its text says "Titan"); kept.
    {.name = u"Titanium",
     .symbol = u"Ti",
     .atomicNumber = u"22",
     .atomicMass = u"47.87",
     .density = u"4.51",
     .meltingPoint = u"1668",
     .boilingPoint = u"3287",
     .electronegativity = u"1,5",
     .electronConfiguration = u"Ar 4s^2 3d^2",
     .descriptionPart1 = u"Titan ist ein silbergraues, festes und sehr korrosionsbeständiges Leichtmetall. Wichtige "
                         u"Minerale sind Ilmenit und Rutil. Man gewinnt es nach dem Kroll-Verfahren durch Reduktion "
                         u"von Titantetrachlorid mit Magnesium. Titan dient im Flugzeugbau und für Implantate, "
                         u"Titandioxid als weißes Pigment. William Gregor entdeckte das Element 1791; Martin "
                         u"Heinrich Klaproth benannte es 1795 nach den Titanen. "},
    {.name = u"Vanadium",
     .symbol = u"V",
     .atomicNumber = u"23",
     .atomicMass = u"50.94",
     .density = u"6.11",
     .meltingPoint = u"1910",
     .boilingPoint = u"3407",
     .electronegativity = u"1,6",
     .electronConfiguration = u"Ar 4s^2 3d^3",
     .descriptionPart1 = u"Vanadium ist ein stahlgraues, hartes Metall, das eine Oxidschicht vor Luft und vielen "
                         u"Säuren schützt. Man gewinnt es vor allem aus Schlacken vanadiumhaltiger Eisenerze und "
                         u"reduziert die Oxide mit Aluminium zu Ferrovanadium, das Werkzeugstähle zäh und hart macht. "
                         u"Nils Gabriel Sefström entdeckte Vanadium 1830 und benannte es nach der Göttin Vanadis; "
                         u"schon 1801 hatte es Andrés Manuel del Río gefunden. "},
    // The data sheet has always named chromium "Chromium" (its text says "Chrom"); kept.
    {.name = u"Chromium",
     .symbol = u"Cr",
     .atomicNumber = u"24",
     .atomicMass = u"52.00",
     .density = u"7.15",
     .meltingPoint = u"1907",
     .boilingPoint = u"2671",
     .electronegativity = u"1,6",
     .electronConfiguration = u"Ar 4s^1 3d^5",
     .descriptionPart1 = u"Chrom ist ein silberweiß glänzendes, sehr hartes und sprödes Metall, das durch eine "
                         u"Oxidschicht sehr beständig ist. Das wichtigste Erz ist Chromeisenstein. Reines Chrom "
                         u"gewinnt man durch Reduktion von Chrom(III)-oxid mit Aluminium. Es ist Bestandteil "
                         u"nichtrostender Stähle und dient zum Verchromen. Louis-Nicolas Vauquelin entdeckte Chrom "
                         u"1797 im Rotbleierz (griechisch chroma, Farbe). "},
    {.name = u"Mangan",
     .symbol = u"Mn",
     .atomicNumber = u"25",
     .atomicMass = u"54.94",
     .density = u"7.21",
     .meltingPoint = u"1246",
     .boilingPoint = u"2061",
     .electronegativity = u"1,5",
     .electronConfiguration = u"Ar 4s^2 3d^5",
     .descriptionPart1 = u"Mangan ist ein silbergraues, hartes und sehr sprödes Metall, das sich in verdünnten "
                         u"Säuren löst. Das wichtigste Erz ist Braunstein. Durch Reduktion der Erze mit Koks gewinnt "
                         u"man Ferromangan, reines Mangan durch Elektrolyse. Mangan ist ein wichtiger Stahlzusatz; "
                         u"Braunstein dient in Batterien. Carl Wilhelm Scheele erkannte 1774 das neue Element, Johan "
                         u"Gottlieb Gahn stellte im selben Jahr das Metall dar. "},
    {.name = u"Eisen",
     .symbol = u"Fe",
     .atomicNumber = u"26",
     .atomicMass = u"55.85",
     .density = u"7.87",
     .meltingPoint = u"1538",
     .boilingPoint = u"2861",
     .electronegativity = u"1,8",
     .electronConfiguration = u"Ar 4s^2 3d^6",
     .descriptionPart1 = u"Reines Eisen ist ein silberweißes, ziemlich weiches Metall, das von Magneten angezogen "
                         u"wird. An feuchter Luft rostet es: Es bildet sich eine lockere Schicht aus wasserhaltigem "
                         u"Eisenoxid, die nicht schützt. Eisen ist nach Aluminium das häufigste Metall der Erdkruste. "
                         u"Wichtige Erze sind Magneteisenstein, Roteisenstein und Brauneisenstein. ",
     .descriptionPart2 = u"Im Hochofen wird das Erz mit Koks reduziert. Das Roheisen enthält etwa 4 Prozent "
                         u"Kohlenstoff und ist spröde; durch Aufblasen von Sauerstoff senkt man den Kohlenstoffgehalt "
                         u"und erhält Stahl. Eisen und Stahl sind die wichtigsten Gebrauchsmetalle. Im Blutfarbstoff "
                         u"transportiert Eisen den Sauerstoff. Eisen ist seit vorgeschichtlicher Zeit bekannt; um 1200 "
                         u"v. Chr. begann im Vorderen Orient die Eisenzeit. "},
    {.name = u"Cobalt",
     .symbol = u"Co",
     .atomicNumber = u"27",
     .atomicMass = u"58.93",
     .density = u"8.9",
     .meltingPoint = u"1495",
     .boilingPoint = u"2927",
     .electronegativity = u"1,8",
     .electronConfiguration = u"Ar 4s^2 3d^7",
     .descriptionPart1 = u"Cobalt ist ein stahlgraues, hartes und magnetisches Metall. Wichtige Erze sind "
                         u"Cobaltglanz und Speiskobalt; meist fällt es als Nebenprodukt der Kupfer- und "
                         u"Nickelgewinnung an. Man braucht es für hitzebeständige Legierungen, Dauermagnete, Akkus "
                         u"und zum Blaufärben von Glas. Georg Brandt entdeckte es um 1735; der Name erinnert an "
                         u"Kobolde, denen Bergleute die unbrauchbaren Erze zuschrieben. "},
    {.name = u"Nickel",
     .symbol = u"Ni",
     .atomicNumber = u"28",
     .atomicMass = u"58.69",
     .density = u"8.91",
     .meltingPoint = u"1455",
     .boilingPoint = u"2913",
     .electronegativity = u"1,8",
     .electronConfiguration = u"Ar 4s^2 3d^8",
     .descriptionPart1 = u"Nickel ist ein silberweißes, zähes und magnetisches Metall, das gegen Luft und Wasser "
                         u"sehr beständig ist. Es kommt vor allem im Pentlandit vor. Das Rohnickel wird "
                         u"elektrolytisch oder über Nickeltetracarbonyl (Mond-Verfahren) gereinigt. Nickel dient für "
                         u"nichtrostende Stähle, Münzen und zum Vernickeln. Axel Fredrik Cronstedt entdeckte es 1751 "
                         u"im Rotnickelkies. "},
    {.name = u"Kupfer",
     .symbol = u"Cu",
     .atomicNumber = u"29",
     .atomicMass = u"63.55",
     // A decimal comma, as the data sheet has always shown it.
     .density = u"8,96",
     .meltingPoint = u"1083",
     .boilingPoint = u"2600",
     .electronegativity = u"1,9",
     .electronConfiguration = u"Ar 4s^1 3d^10",
     .descriptionPart1 = u"Kupfer ist ein hellrotes, weiches und sehr dehnbares Metall, das nach Silber Wärme und "
                         u"Strom am besten leitet. An der Luft bildet sich allmählich eine braune Oxidschicht, später "
                         u"eine grüne Patina. Salzsäure und verdünnte Schwefelsäure greifen es nicht an, wohl aber "
                         u"Salpetersäure. Kupfer kommt gelegentlich gediegen vor, meist aber in Erzen wie Kupferkies "
                         u"und Malachit. ",
     .descriptionPart2 = u"Die Erze werden angereichert und zu Kupferstein geschmolzen, den man im Konverter zu "
                         u"Rohkupfer verbläst; durch Elektrolyse erhält man daraus Reinkupfer. Kupfer dient vor allem "
                         u"für elektrische Leitungen, Rohre und Wärmetauscher sowie in Messing (mit Zink) und Bronze "
                         u"(mit Zinn). Es wird seit der Jungsteinzeit verarbeitet. Der Name kommt vom lateinischen aes "
                         u"cyprium, Erz aus Zypern. "},
    {.name = u"Zink",
     .symbol = u"Zn",
     .atomicNumber = u"30",
     .atomicMass = u"65.38",
     .density = u"7.14",
     .meltingPoint = u"420",
     .boilingPoint = u"907",
     .electronegativity = u"1,6",
     .electronConfiguration = u"Ar 4s^2 3d^10",
     .descriptionPart1 = u"Zink ist ein bläulich weißes Metall, das bei Raumtemperatur spröde ist, sich aber zwischen "
                         u"100 und 150 °C zu Blech walzen lässt. An der Luft schützt es sich durch eine dichte "
                         u"Deckschicht. In Säuren und Laugen löst es sich unter Wasserstoffentwicklung. Die "
                         u"wichtigsten Erze sind Zinkblende (Zinksulfid) und Galmei. Man röstet sie zu Zinkoxid, ",
     .descriptionPart2 = u"das mit Koks reduziert oder in Schwefelsäure gelöst und elektrolysiert wird. Etwa die "
                         u"Hälfte des Zinks dient zum Verzinken von Stahl als Rostschutz; außerdem braucht man es für "
                         u"Messing, Dachrinnen und Batterien. Für den Menschen ist Zink ein wichtiges Spurenelement. "
                         u"In Indien und China kannte man Zink schon lange; in Europa beschrieb Andreas Sigismund "
                         u"Marggraf 1746 seine Gewinnung. "},
    {.name = u"Gallium",
     .symbol = u"Ga",
     .atomicNumber = u"31",
     .atomicMass = u"69.72",
     .density = u"5.91",
     .meltingPoint = u"30",
     .boilingPoint = u"2229",
     .electronegativity = u"1,6",
     .electronConfiguration = u"Ar 4s^2 3d^10 4p^1",
     .descriptionPart1 = u"Gallium ist ein silberweißes, weiches Metall, das schon bei knapp 30 °C schmilzt. Es wird "
                         u"als Nebenprodukt der Aluminiumoxidgewinnung aus Bauxit elektrolytisch gewonnen. "
                         u"Galliumarsenid und Galliumnitrid sind Halbleiter für Leuchtdioden. Paul-Émile Lecoq de "
                         u"Boisbaudran entdeckte Gallium 1875 spektroskopisch; Mendelejew hatte es als Eka-Aluminium "
                         u"vorhergesagt. "},
    {.name = u"Germanium",
     .symbol = u"Ge",
     .atomicNumber = u"32",
     .atomicMass = u"72.63",
     .density = u"5.32",
     .meltingPoint = u"938",
     .boilingPoint = u"2833",
     .electronegativity = u"1,8",
     .electronConfiguration = u"Ar 4s^2 3d^10 4p^2",
     .descriptionPart1 = u"Germanium ist ein grauweißes, sprödes Halbmetall und ein Halbleiter. Man gewinnt es als "
                         u"Nebenprodukt aus Zinkerzen, reduziert das Dioxid mit Wasserstoff und reinigt es durch "
                         u"Zonenschmelzen. Es dient für Infrarotoptik und Glasfasern, früher für Transistoren. "
                         u"Clemens Winkler entdeckte Germanium 1886 in Freiberg im Argyrodit; damit bestätigte sich "
                         u"Mendelejews Vorhersage des Eka-Siliciums. "},
    {.name = u"Arsen (grau)",
     .symbol = u"As",
     .atomicNumber = u"33",
     .atomicMass = u"74.92",
     .density = u"5.72",
     .meltingPoint = u"817p",
     .boilingPoint = u"613subl.",
     .electronegativity = u"2,0",
     .electronConfiguration = u"Ar 4s^2 3d^10 4p^3",
     .descriptionPart1 = u"Graues Arsen ist ein stahlgraues, sprödes Halbmetall, das bei 613 °C sublimiert. An der "
                         u"Luft erhitzt, verbrennt es mit Knoblauchgeruch zu Arsenik; Arsenverbindungen sind sehr "
                         u"giftig. Man gewinnt Arsen durch Erhitzen von Arsenkies, dem wichtigsten Arsenmineral, unter "
                         u"Luftabschluss und nutzt es für Halbleiter (Galliumarsenid) und Bleilegierungen. Albertus "
                         u"Magnus stellte es um 1250 vermutlich als Erster dar. "},
    {.name = u"Selen (grau)",
     .symbol = u"Se",
     .atomicNumber = u"34",
     .atomicMass = u"78.97",
     .density = u"4.81",
     .meltingPoint = u"221",
     .boilingPoint = u"685",
     .electronegativity = u"2,4",
     .electronConfiguration = u"Ar 4s^2 3d^10 4p^4",
     .descriptionPart1 = u"Graues Selen ist ein metallisch glänzender Halbleiter, der im Licht besser leitet; "
                         u"verbrennendes Selen riecht nach faulem Rettich. Es kommt in Spuren in sulfidischen Erzen "
                         u"vor und wird aus dem Anodenschlamm der Kupferelektrolyse gewonnen; man färbt damit Glas. "
                         u"Für den Menschen ist es ein Spurenelement. Jöns Jacob Berzelius entdeckte Selen 1817 im "
                         u"Schlamm einer Schwefelsäurefabrik (griechisch selene, Mond). "},
    {.name = u"Brom",
     .symbol = u"Br",
     .atomicNumber = u"35",
     .atomicMass = u"79.90",
     .density = u"3.12",
     .meltingPoint = u"-7",
     .boilingPoint = u"59",
     .electronegativity = u"2,8",
     .electronConfiguration = u"Ar 4s^2 3d^10 4p^5",
     .descriptionPart1 = u"Brom ist neben Quecksilber das einzige bei Raumtemperatur flüssige Element: eine "
                         u"dunkelrotbraune Flüssigkeit mit stechend riechenden, sehr giftigen Dämpfen; chemisch ähnelt "
                         u"es dem Chlor. Man gewinnt es aus bromidhaltiger Sole und Meerwasser, indem man Chlor "
                         u"einleitet. Brom dient für Flammschutzmittel und Arzneistoffe. Antoine-Jérôme Balard "
                         u"entdeckte Brom 1826 (griechisch bromos, Gestank). "},
    {.name = u"Krypton",
     .symbol = u"Kr",
     .atomicNumber = u"36",
     .atomicMass = u"83.80",
     .density = u"3.749g*l^-1",
     .meltingPoint = u"-157",
     .boilingPoint = u"-153",
     .electronConfiguration = u"Ar 4s^2 3d^10 4p^6",
     .descriptionPart1 = u"Krypton ist ein farb- und geruchloses Edelgas, das nur wenige Verbindungen bildet. Die "
                         u"Luft enthält etwa ein Millionstel Krypton; man gewinnt es bei der Luftzerlegung. Krypton "
                         u"dient als Füllgas für Glühlampen und Isolierglasscheiben. William Ramsay und Morris "
                         u"William Travers entdeckten es 1898 (griechisch kryptos, verborgen). "},
    {.name = u"Rubidium",
     .symbol = u"Rb",
     .atomicNumber = u"37",
     .atomicMass = u"85.47",
     .density = u"1.53",
     .meltingPoint = u"39",
     .boilingPoint = u"688",
     .electronegativity = u"0,8",
     .electronConfiguration = u"Kr 5s^1",
     .descriptionPart1 = u"Rubidium ist ein silberweißes, sehr weiches Alkalimetall, das sich an der Luft selbst "
                         u"entzündet und mit Wasser explosionsartig reagiert. Es steckt in Lepidolith und Pollucit; "
                         u"das Metall gewinnt man durch Reduktion von Rubidiumchlorid mit Calcium. Man nutzt es in "
                         u"Atomuhren. Robert Bunsen und Gustav Kirchhoff entdeckten es 1861 durch Spektralanalyse "
                         u"(lat. rubidus = dunkelrot). "},
    {.name = u"Strontium",
     .symbol = u"Sr",
     .atomicNumber = u"38",
     .atomicMass = u"87.62",
     .density = u"2.64",
     .meltingPoint = u"777",
     .boilingPoint = u"1377",
     .electronegativity = u"1,0",
     .electronConfiguration = u"Kr 5s^2",
     .descriptionPart1 = u"Strontium ist ein silberweißes, weiches Erdalkalimetall, das an der Luft rasch anläuft und "
                         u"mit Wasser reagiert. Wichtige Minerale sind Coelestin und Strontianit. Das Metall wird "
                         u"durch Reduktion von Strontiumoxid mit Aluminium gewonnen. Strontiumsalze färben Feuerwerk "
                         u"rot. Adair Crawford erkannte 1790 die neue Erde im Strontianit aus dem schottischen "
                         u"Strontian, Humphry Davy stellte 1808 das Metall dar. "},
    {.name = u"Yttrium",
     .symbol = u"Y",
     .atomicNumber = u"39",
     .atomicMass = u"88.91",
     .density = u"4.47",
     .meltingPoint = u"1522",
     .boilingPoint = u"3338",
     .electronegativity = u"1,2",
     .electronConfiguration = u"Kr 5s^2 4d^1",
     .descriptionPart1 = u"Yttrium ist ein silbergraues, an der Luft durch eine Oxidschicht geschütztes Metall. Es "
                         u"kommt mit den Lanthanoiden in Xenotim und Monazit vor; das Metall erhält man durch "
                         u"Reduktion von Yttriumfluorid mit Calcium. Europiumhaltiges Yttriumoxid leuchtet rot in "
                         u"Bildschirmen, Yttrium-Aluminium-Granat ist ein Laserkristall. Johan Gadolin entdeckte 1794 "
                         u"die Yttererde in einem Mineral aus Ytterby bei Stockholm. "},
    {.name = u"Zirconium",
     .symbol = u"Zr",
     .atomicNumber = u"40",
     .atomicMass = u"91.22",
     .density = u"6.52",
     .meltingPoint = u"1855",
     .boilingPoint = u"4409",
     .electronegativity = u"1,4",
     .electronConfiguration = u"Kr 5s^2 4d^2",
     .descriptionPart1 = u"Zirconium ist ein silbriges, hartes Metall, das durch eine Oxidschicht sehr "
                         u"korrosionsbeständig ist. Wichtigstes Mineral ist der Zirkon. Man gewinnt das Metall durch "
                         u"Reduktion von Zirconiumtetrachlorid mit Magnesium. Da es kaum Neutronen einfängt, bestehen "
                         u"die Hüllrohre von Brennstäben aus Zirconiumlegierungen. Martin Heinrich Klaproth entdeckte "
                         u"1789 die Zirconerde, Jöns Jacob Berzelius stellte 1824 das Metall dar. "},
    {.name = u"Niobium",
     .symbol = u"Nb",
     .atomicNumber = u"41",
     .atomicMass = u"92.91",
     .density = u"8.57",
     .meltingPoint = u"2477",
     .boilingPoint = u"4744",
     .electronegativity = u"1,6",
     .electronConfiguration = u"Kr 5s^1 4d^4",
     .descriptionPart1 = u"Niob ist ein grau glänzendes, dehnbares und korrosionsbeständiges Metall, das unterhalb von "
                         u"-264 °C supraleitend wird. Es kommt in Columbit und Pyrochlor vor und wird durch "
                         u"aluminothermische Reduktion des Oxids gewonnen. Niob macht Stähle fester; Niob-Titan-Drähte "
                         u"dienen für supraleitende Magnete. Charles Hatchett entdeckte es 1801, Heinrich Rose "
                         u"benannte es 1844 nach Niobe, der Tochter des Tantalus. "},
    {.name = u"Molybdän",
     .symbol = u"Mo",
     .atomicNumber = u"42",
     .atomicMass = u"95.95",
     .density = u"10.2",
     .meltingPoint = u"2623",
     .boilingPoint = u"4639",
     .electronegativity = u"1,8",
     .electronConfiguration = u"Kr 5s^1 4d^5",
     .descriptionPart1 = u"Molybdän ist ein silberweißes, hartes und sehr hoch schmelzendes Metall. Wichtigstes Erz "
                         u"ist der Molybdänglanz (MoS2), den man zum Oxid röstet; dieses wird mit Wasserstoff zum "
                         u"Metall reduziert. Molybdän ist ein wichtiger Legierungszusatz für harte und nichtrostende "
                         u"Stähle, Molybdändisulfid ein Schmierstoff. Carl Wilhelm Scheele erkannte 1778 das neue "
                         u"Element, Peter Jacob Hjelm stellte 1781 das Metall dar. "},
    {.name = u"Technetium",
     .symbol = u"Tc",
     .atomicNumber = u"43",
     .atomicMass = u"[97]",
     .density = u"11.5",
     .meltingPoint = u"2140",
     .boilingPoint = u"(4600)",
     .electronegativity = u"1,9",
     .electronConfiguration = u"Kr 5s^1 4d^6",
     .descriptionPart1 = u"Technetium ist ein silbergraues, radioaktives Metall ohne stabile Isotope und das erste "
                         u"künstlich hergestellte Element. In der Natur gibt es nur Spuren; man gewinnt es aus "
                         u"Spaltprodukten von Kernreaktoren. Tc-99m ist das wichtigste Radionuklid der Nuklearmedizin. "
                         u"Carlo Perrier und Emilio Segrè wiesen es 1937 in Palermo in mit Deuteronen beschossenem "
                         u"Molybdän nach (griech. technetos = künstlich). "},
    {.name = u"Ruthenium",
     .symbol = u"Ru",
     .atomicNumber = u"44",
     .atomicMass = u"101.07",
     .density = u"12.4",
     .meltingPoint = u"2334",
     .boilingPoint = u"4150",
     .electronegativity = u"2,2",
     .electronConfiguration = u"Kr 5s^1 4d^7",
     .descriptionPart1 = u"Ruthenium ist ein hartes, sprödes, silberweißes Platinmetall, das selbst Königswasser "
                         u"widersteht. Es ist sehr selten und fällt bei der Platin- und Nickelgewinnung an. Ruthenium "
                         u"härtet Platin- und Palladiumlegierungen für Schmuck und Kontakte und dient für "
                         u"Katalysatoren. Karl Ernst Claus entdeckte es 1844 in Kasan und benannte es nach Ruthenia, "
                         u"dem lateinischen Namen Russlands. "},
    {.name = u"Rhodium",
     .symbol = u"Rh",
     .atomicNumber = u"45",
     .atomicMass = u"102.91",
     .density = u"12.4",
     .meltingPoint = u"1964",
     .boilingPoint = u"3695",
     .electronegativity = u"2,2",
     .electronConfiguration = u"Kr 5s^1 4d^8",
     .descriptionPart1 = u"Rhodium ist ein silberweißes, hartes Platinmetall, das Licht sehr gut reflektiert und von "
                         u"Königswasser nicht gelöst wird. Es gehört zu den seltensten Elementen und fällt bei der "
                         u"Aufarbeitung von Platinerzen an. In Autoabgaskatalysatoren zerlegt es die Stickoxide; "
                         u"außerdem dient es für Schmucküberzüge. William Hyde Wollaston entdeckte es 1803 in "
                         u"Platinerz (griech. rhodon = Rose, nach den rosaroten Salzen). "},
    {.name = u"Palladium",
     .symbol = u"Pd",
     .atomicNumber = u"46",
     .atomicMass = u"106.4",
     .density = u"12.0",
     .meltingPoint = u"1550",
     .boilingPoint = u"3125",
     .electronegativity = u"2,2",
     .electronConfiguration = u"Kr 4d^10",
     .descriptionPart1 = u"Palladium ist ein silberweißes, dehnbares Platinmetall, das ein Vielfaches seines Volumens "
                         u"an Wasserstoff aufnehmen kann. Es kommt mit Platin und in Nickel-Kupfer-Erzen vor und fällt "
                         u"bei deren Raffination an. Man verwendet es in Abgaskatalysatoren, Kondensatoren, "
                         u"Zahnlegierungen und Weißgold. William Hyde Wollaston entdeckte es 1803 und benannte es nach "
                         u"dem Asteroiden Pallas. "},
    {.name = u"Silber",
     .symbol = u"Ag",
     .atomicNumber = u"47",
     .atomicMass = u"107.87",
     .density = u"10.5",
     .meltingPoint = u"962",
     .boilingPoint = u"2162",
     .electronegativity = u"1,9",
     .electronConfiguration = u"Kr 5s^1 4d^10",
     .descriptionPart1 = u"Silber ist ein weiß glänzendes, weiches und gut dehnbares Edelmetall. Es leitet Strom und "
                         u"Wärme besser als alle anderen Metalle. Luftsauerstoff greift es nicht an, doch Spuren von "
                         u"Schwefelwasserstoff überziehen es mit schwarzem Silbersulfid. Salpetersäure löst Silber zu "
                         u"Silbernitrat (Höllenstein). Silber kommt gediegen vor, häufiger in Erzen wie Silberglanz "
                         u"(Ag2S) und Hornsilber (AgCl) sowie als Begleiter in Bleiglanz und Kupfererzen. Meist fällt "
                         u"Silber bei der Verhüttung von Bl",
     .descriptionPart2 = u"ei-, Zink- und Kupfererzen an: Aus Rohblei zieht man es mit Zink aus (Parkes-Verfahren), "
                         u"bei der Kupferraffination sammelt es sich im Anodenschlamm; Feinsilber erhält man "
                         u"elektrolytisch. Silber dient für Schmuck, Besteck und Münzen, für elektrische Kontakte, "
                         u"Lote, Spiegel und Knopfzellen. Lichtempfindliche Silberhalogenide waren die Grundlage der "
                         u"klassischen Fotografie, Silberionen wirken keimtötend. Silber ist seit dem Altertum "
                         u"bekannt; die Alchemisten ordneten es dem Mond zu. Das Symbol Ag kommt vom lateinischen "
                         u"argentum. "},
    {.name = u"Cadmium",
     .symbol = u"Cd",
     .atomicNumber = u"48",
     .atomicMass = u"112.41",
     .density = u"8.65",
     .meltingPoint = u"321",
     .boilingPoint = u"767",
     .electronegativity = u"1,7",
     .electronConfiguration = u"Kr 5s^2 4d^10",
     .descriptionPart1 = u"Cadmium ist ein silberweißes, weiches Metall, das wie seine Verbindungen sehr giftig und "
                         u"krebserregend ist. Es begleitet das Zink in der Zinkblende und wird als Nebenprodukt der "
                         u"Zinkgewinnung erhalten. Früher diente es für Nickel-Cadmium-Akkus, Korrosionsschutz und "
                         u"Farbpigmente; in Kernreaktoren fängt es Neutronen ein. Friedrich Stromeyer entdeckte es "
                         u"1817 in Göttingen in Zinkcarbonat. "},
    {.name = u"Indium",
     .symbol = u"In",
     .atomicNumber = u"49",
     .atomicMass = u"114.82",
     .density = u"7.31",
     .meltingPoint = u"157",
     .boilingPoint = u"2072",
     .electronegativity = u"1,7",
     .electronConfiguration = u"Kr 5s^2 4d^10 5p^1",
     .descriptionPart1 = u"Indium ist ein silberweißes, sehr weiches Metall, das sich mit dem Fingernagel ritzen "
                         u"lässt. Es kommt in Spuren in der Zinkblende vor und wird aus Rückständen der Zinkgewinnung "
                         u"erhalten. Als Indiumzinnoxid bildet es durchsichtige, leitende Schichten für "
                         u"Flachbildschirme. Ferdinand Reich und Theodor Richter entdeckten es 1863 in Freiberg an "
                         u"einer indigoblauen Spektrallinie. "},
    {.name = u"Zinn",
     .symbol = u"Sn",
     .atomicNumber = u"50",
     .atomicMass = u"118.71",
     .density = u"7.29",
     .meltingPoint = u"232",
     .boilingPoint = u"2602",
     .electronegativity = u"1,8",
     .electronConfiguration = u"Kr 5s^2 4d^10 5p^2",
     .descriptionPart1 = u"Zinn ist ein silberweiß glänzendes, weiches und niedrig schmelzendes Metall, das sich zu "
                         u"dünner Folie (Stanniol) auswalzen lässt. Beim Biegen knirscht es hörbar (Zinngeschrei). "
                         u"Unterhalb von 13 °C kann sich das weiße Zinn langsam in pulvriges graues Zinn umwandeln; "
                         u"diese Zinnpest zerstört Zinngegenstände bei strengem Frost. An Luft und Wasse",
     .descriptionPart2 = u"r ist Zinn beständig, von starken Säuren und Laugen wird es gelöst. Das wichtigste Erz ist "
                         u"der Zinnstein (Kassiterit, SnO2), der heute vor allem in China und Indonesien abgebaut "
                         u"wird, früher auch in Cornwall und im Erzgebirge. Man röstet das angereicherte Erz, "
                         u"reduziert es mit Kohle und reinigt das Rohzinn durch Seiger",
     .descriptionPart3 = u"n oder Elektrolyse. Zinn dient vor allem als Lot in der Elektronik. Verzinntes Stahlblech "
                         u"(Weißblech) wird zu Konservendosen verarbeitet, mit Kupfer bildet Zinn die Bronze. Zinn "
                         u"ist seit dem Altertum bekannt: Die Bronze gab der Bronzezeit, die im Vorderen Orient um "
                         u"3000 v. Chr. begann, ihren Namen. Das Symbol Sn kommt vom lateinischen stannum. "},
    {.name = u"Antimon",
     .symbol = u"Sb",
     .atomicNumber = u"51",
     .atomicMass = u"121.76",
     .density = u"6.68",
     // Temperatures with a leading blank, as the data sheet has always shown them.
     .meltingPoint = u" 631",
     .boilingPoint = u" 1587",
     .electronegativity = u"1,9",
     .electronConfiguration = u"Kr 5s^2 4d^10 5p^3",
     .descriptionPart1 = u"Antimon ist ein silberweiß glänzendes, sprödes Halbmetall, das beim Erhitzen an der Luft "
                         u"zum Oxid verbrennt. Wichtigstes Erz ist der Grauspießglanz (Antimonit). Man röstet ihn und "
                         u"reduziert das Oxid mit Kohle. Antimon härtet Blei für Akkumulatoren, Antimonoxid ist ein "
                         u"Flammschutzmittel. Antimonit diente schon im alten Ägypten als Augenschminke; die Gewinnung "
                         u"des Metalls beschrieb Vannoccio Biringuccio 1540. "},
    {.name = u"Tellur",
     .symbol = u"Te",
     .atomicNumber = u"52",
     .atomicMass = u"127.60",
     .density = u"6.24",
     .meltingPoint = u"450",
     .boilingPoint = u"988",
     .electronegativity = u"2,1",
     .electronConfiguration = u"Kr 5s^2 4d^10 5p^4",
     .descriptionPart1 = u"Tellur ist ein silberweiß glänzendes, sprödes Halbmetall, das mit blauer Flamme verbrennt. "
                         u"Es ist sehr selten und kommt in Goldtelluriden vor; gewonnen wird es aus dem Anodenschlamm "
                         u"der Kupferelektrolyse. Man nutzt es für Solarzellen und Peltier-Elemente. Franz Joseph "
                         u"Müller von Reichenstein entdeckte es 1782 in Golderz aus Siebenbürgen, Martin Heinrich "
                         u"Klaproth benannte es 1798 (lat. tellus = Erde). "},
    {.name = u"Iod",
     .symbol = u"I",
     .atomicNumber = u"53",
     .atomicMass = u"126.90",
     .density = u"4.93",
     .meltingPoint = u"114",
     .boilingPoint = u"184",
     .electronegativity = u"2,5",
     .electronConfiguration = u"Kr 5s^2 4d^10 5p^5",
     .descriptionPart1 = u"Iod bildet grauschwarze, metallisch glänzende Kristallblättchen, die beim Erwärmen zu einem "
                         u"violetten Dampf sublimieren; daher der Name (griech. ioeides = veilchenfarbig). In Wasser "
                         u"löst es sich kaum, gut dagegen in Ethanol (Iodtinktur). Iod ist das am wenigsten "
                         u"reaktionsfähige der stabilen Halogene. Mit Stärke ergibt es eine tiefblaue Färbung, die zum "
                         u"Nachweis dient. Meeresalgen reichern es aus dem Meerwasser an. Man gewinnt Iod vor allem in "
                         u"Chile aus der Mutterlauge des Chilesalpeters, d",
     .descriptionPart2 = u"essen Iodat mit Natriumhydrogensulfit reduziert wird, und in Japan aus iodidhaltigen Solen "
                         u"durch Oxidation mit Chlor. Iod ist ein lebenswichtiges Spurenelement für die Hormone der "
                         u"Schilddrüse; bei Mangel entsteht ein Kropf, deshalb wird Speisesalz iodiert. Außerdem dient "
                         u"Iod zur Wunddesinfektion und in Röntgenkontrastmitteln, das radioaktive I-131 zur "
                         u"Behandlung der Schilddrüse. Bernard Courtois entdeckte Iod 1811 in Paris in der Asche von "
                         u"Seetang; Joseph Louis Gay-Lussac erkannte 1813 die Elementnatur. "},
    {.name = u"Xenon",
     .symbol = u"Xe",
     .atomicNumber = u"54",
     .atomicMass = u"131.29",
     .density = u"5.894g*l^-1",
     .meltingPoint = u"-112",
     .boilingPoint = u"-108",
     .electronConfiguration = u"Kr 5s^2 4d^10 5p^6",
     .descriptionPart1 = u"Xenon ist ein farb- und geruchloses Edelgas, das seltenste stabile Edelgas der Luft, aus "
                         u"der man es durch fraktionierte Destillation gewinnt. 1962 stellte Neil Bartlett mit Xenon "
                         u"die erste Edelgasverbindung her. Xenon füllt Scheinwerfer- und Blitzlampen und dient als "
                         u"Narkosegas. William Ramsay und Morris William Travers entdeckten es 1898 in London (griech. "
                         u"xenos = fremd). "},
    // The data sheet has always named caesium "Caesium" (its text says "Cäsium"); kept.
    {.name = u"Caesium",
     .symbol = u"Cs",
     .atomicNumber = u"55",
     .atomicMass = u"132.91",
     .density = u"1.93",
     .meltingPoint = u"28",
     .boilingPoint = u"671",
     .electronegativity = u"0,7",
     .electronConfiguration = u"Xe 6s^1",
     .descriptionPart1 = u"Cäsium ist ein goldglänzendes, sehr weiches Alkalimetall, das bei 28 °C schmilzt. An der "
                         u"Luft entzündet es sich sofort, mit Wasser reagiert es explosionsartig. Wichtigstes Mineral "
                         u"ist der Pollucit; das Metall gewinnt man durch Reduktion von Cäsiumchlorid mit Calcium. "
                         u"Atomuhren nutzen eine Strahlungsfrequenz des Cäsiumatoms, die die Sekunde festlegt. Robert "
                         u"Bunsen und Gustav Kirchhoff entdeckten es 1860 durch Spektralanalyse (lat. caesius = "
                         u"himmelblau). "},
    {.name = u"Barium",
     .symbol = u"Ba",
     .atomicNumber = u"56",
     .atomicMass = u"137.33",
     .density = u"3.62",
     .meltingPoint = u"727",
     .boilingPoint = u"1845",
     .electronegativity = u"0,9",
     .electronConfiguration = u"Xe 6s^2",
     .descriptionPart1 = u"Barium ist ein silberweißes, weiches Erdalkalimetall, das mit Luft und Wasser heftig "
                         u"reagiert. Lösliche Bariumverbindungen sind giftig, das unlösliche Bariumsulfat dient jedoch "
                         u"als Röntgenkontrastmittel. Wichtigstes Mineral ist der Schwerspat. Das Metall wird durch "
                         u"Reduktion von Bariumoxid mit Aluminium gewonnen. Carl Wilhelm Scheele erkannte 1774 die "
                         u"Baryterde, Humphry Davy stellte 1808 das Metall dar (griech. barys = schwer). "},
    {.name = u"Lanthan",
     .symbol = u"La",
     .atomicNumber = u"57",
     .atomicMass = u"138.91",
     .density = u"6.15",
     .meltingPoint = u"920",
     .boilingPoint = u"3464",
     .electronegativity = u"1,1",
     .electronConfiguration = u"Xe 6s^2 5d^1",
     .descriptionPart1 = u"Lanthan ist ein silberweißes, weiches Metall, das an der Luft rasch anläuft. Es kommt mit "
                         u"den Seltenerdmetallen in Monazit und Bastnäsit vor und wird durch Schmelzflusselektrolyse "
                         u"gewonnen. Lanthan-Nickel-Legierungen speichern Wasserstoff in Akkus, Lanthanoxid ergibt "
                         u"hochbrechende Gläser für Objektive. Carl Gustav Mosander entdeckte es 1839 in Stockholm "
                         u"(griech. lanthanein = verborgen sein). "},
    {.name = u"Cerium",
     .symbol = u"Ce",
     .atomicNumber = u"58",
     .atomicMass = u"140.12",
     .density = u"6.77",
     .meltingPoint = u"798",
     .boilingPoint = u"3443",
     .electronegativity = u"1,1",
     .electronConfiguration = u"Xe 6s^2 4f^1 5d^1",
     .descriptionPart1 = u"Cer ist ein eisengraues, weiches Metall und das häufigste Seltenerdmetall; es kommt in "
                         u"Monazit und Bastnäsit vor und wird durch Schmelzflusselektrolyse gewonnen. Geriebene Späne "
                         u"entzünden sich; deshalb dient Cer-Eisen für Feuersteine. Jöns Jacob Berzelius und Wilhelm "
                         u"Hisinger, unabhängig davon auch Martin Heinrich Klaproth, entdeckten es 1803 im Cerit; der "
                         u"Name kommt vom Asteroiden Ceres. "},
    // The data sheet has always named praseodymium "Praseodymium" (its text says "Praseodym"); kept.
    {.name = u"Praseodymium",
     .symbol = u"Pr",
     .atomicNumber = u"59",
     // The mass and temperatures with a leading blank, as the data sheet has always shown them.
     .atomicMass = u" 140.91",
     .density = u"6.77",
     .meltingPoint = u" 935",
     .boilingPoint = u" 3130",
     .electronegativity = u"1,1",
     .electronConfiguration = u"Xe 6s^2 4f^3",
     .descriptionPart1 = u"Praseodym ist ein silberweißes, weiches Metall, das an der Luft eine grünliche "
                         u"Oxidschicht bildet; seine Salze sind grün. Es findet sich in Monazit und Bastnäsit, wird "
                         u"durch Schmelzflusselektrolyse gewonnen und färbt Gläser und Glasuren gelb. Carl Auer von "
                         u"Welsbach trennte 1885 in Wien das vermeintliche Element Didym in Praseodym und Neodym "
                         u"(griech. prasios = lauchgrün, didymos = Zwilling). "},
    {.name = u"Neodymium",
     .symbol = u"Nd",
     .atomicNumber = u"60",
     .atomicMass = u"144.24",
     .density = u"7.01",
     .meltingPoint = u"1021",
     .boilingPoint = u"3074",
     .electronegativity = u"1,1",
     .electronConfiguration = u"Xe 6s^2 4f^4",
     .descriptionPart1 = u"Neodym ist ein silberweißes Metall, das an der Luft schnell anläuft; es findet sich in "
                         u"Monazit und Bastnäsit und wird durch Schmelzflusselektrolyse gewonnen. "
                         u"Neodym-Eisen-Bor-Magnete sind die stärksten Dauermagnete und stecken in Elektromotoren, "
                         u"Windkraftanlagen und Kopfhörern. Carl Auer von Welsbach entdeckte es 1885 in Wien "
                         u"(griech. neos didymos = neuer Zwilling). "},
    {.name = u"Promethium",
     .symbol = u"Pm",
     .atomicNumber = u"61",
     // Promethium has always had no density and the configuration of praseodymium (its own ends in 4f^5);
     // kept.
     .atomicMass = u"[145]",
     .meltingPoint = u"(1030)",
     .boilingPoint = u"(2730)",
     .electronegativity = u"1,1",
     .electronConfiguration = u"Xe 6s^2 4f^3",
     .descriptionPart1 = u"Promethium ist ein radioaktives Metall ohne stabile Isotope. In der Natur gibt es nur "
                         u"Spuren aus der Spaltung von Uran; man gewinnt es aus Spaltprodukten von Kernreaktoren. "
                         u"Pm-147 dient in Dickenmessgeräten und Atombatterien. Jacob A. Marinsky, Lawrence E. "
                         u"Glendenin und Charles D. Coryell wiesen es 1945 in Oak Ridge nach; der Name erinnert an "
                         u"Prometheus. "},
    {.name = u"Samarium",
     .symbol = u"Sm",
     .atomicNumber = u"62",
     .atomicMass = u"150.36",
     .density = u"7.52",
     .meltingPoint = u"1072",
     .boilingPoint = u"1794",
     .electronegativity = u"1,2",
     .electronConfiguration = u"Xe 6s^2 4f^6",
     .descriptionPart1 = u"Samarium ist ein silberweißes, an der Luft recht beständiges Metall aus Monazit und "
                         u"Bastnäsit; man gewinnt es durch Reduktion des Oxids mit Lanthan. Samarium-Cobalt-Magnete "
                         u"bleiben auch bei hohen Temperaturen stark magnetisch. Paul-Émile Lecoq de Boisbaudran "
                         u"entdeckte es 1879 in Paris im Mineral Samarskit, das nach dem russischen Bergbeamten "
                         u"Samarski benannt ist. "},
    {.name = u"Europium",
     .symbol = u"Eu",
     .atomicNumber = u"63",
     .atomicMass = u"151.96",
     .density = u"5.24",
     .meltingPoint = u"822",
     .boilingPoint = u"1529",
     .electronegativity = u"1,2",
     .electronConfiguration = u"Xe 6s^2 4f^7",
     .descriptionPart1 = u"Europium ist ein silberweißes, weiches Metall und das reaktionsfähigste Lanthanoid. Es "
                         u"stammt aus Bastnäsit und Monazit und wird durch Reduktion des Oxids mit Lanthan gewonnen. "
                         u"Europiumverbindungen leuchten rot in Bildschirmen und Energiesparlampen und dienen als "
                         u"Fluoreszenzmerkmal der Euro-Banknoten. Eugène-Anatole Demarçay entdeckte es 1901 in Paris "
                         u"und benannte es nach Europa. "},
    {.name = u"Gadolinium",
     .symbol = u"Gd",
     .atomicNumber = u"64",
     .atomicMass = u"157.25",
     .density = u"7.90",
     .meltingPoint = u"1313",
     .boilingPoint = u"3273",
     .electronegativity = u"1,2",
     .electronConfiguration = u"Xe 6s^2 4f^7 5d^1",
     .descriptionPart1 = u"Gadolinium ist ein silberweißes Metall, das unterhalb von etwa 20 °C ferromagnetisch ist. "
                         u"Man gewinnt es aus Monazit und Bastnäsit durch Reduktion des Fluorids mit Calcium. Es "
                         u"fängt Neutronen besonders stark ein; Gadoliniumverbindungen sind Kontrastmittel für die "
                         u"Kernspintomographie. Jean Charles Galissard de Marignac entdeckte es 1880 in Genf; "
                         u"benannt ist es nach dem Chemiker Johan Gadolin. "},
    {.name = u"Terbium",
     .symbol = u"Tb",
     .atomicNumber = u"65",
     .atomicMass = u"158.93",
     .density = u"8.23",
     .meltingPoint = u"1356",
     .boilingPoint = u"3230",
     .electronegativity = u"1,2",
     .electronConfiguration = u"Xe 6s^2 4f^9",
     .descriptionPart1 = u"Terbium ist ein silbergraues, weiches und seltenes Metall aus Xenotim und Monazit, das "
                         u"durch Reduktion des Fluorids mit Calcium gewonnen wird. Terbiumverbindungen ergeben das "
                         u"grüne Leuchten in Leuchtstofflampen; mit Dysprosium und Eisen bildet es die "
                         u"magnetostriktive Legierung Terfenol-D. Carl Gustav Mosander entdeckte es 1843 in der "
                         u"Yttererde und benannte es nach dem Ort Ytterby. "},
    {.name = u"Dysprosium",
     .symbol = u"Dy",
     .atomicNumber = u"66",
     .atomicMass = u"162.5",
     .density = u"8.54",
     .meltingPoint = u"1410",
     .boilingPoint = u"2600",
     // Dysprosium has always had no electronegativity; kept.
     .electronConfiguration = u"Xe 6s^2 4f^10",
     .descriptionPart1 = u"Dysprosium ist ein silberglänzendes, weiches Metall. Es kommt in Xenotim vor und wird "
                         u"durch Reduktion des Fluorids mit Calcium gewonnen. Als Zusatz macht es "
                         u"Neodym-Eisen-Bor-Magnete hitzebeständig, etwa für Elektroautos und Windkraftanlagen. "
                         u"Paul-Émile Lecoq de Boisbaudran entdeckte es 1886 in Paris; wegen der mühsamen Abtrennung "
                         u"nannte er es nach griech. dysprositos = schwer zugänglich. "},
    {.name = u"Holmium",
     .symbol = u"Ho",
     .atomicNumber = u"67",
     .atomicMass = u"164.93",
     .density = u"8.80",
     .meltingPoint = u"1474",
     .boilingPoint = u"2700",
     .electronegativity = u"1,2",
     .electronConfiguration = u"Xe 6s^2 4f^11",
     .descriptionPart1 = u"Holmium ist ein silberweißes, weiches Metall mit dem stärksten magnetischen Moment aller "
                         u"Elemente. Es kommt in Xenotim und Gadolinit vor und wird durch Reduktion des Fluorids mit "
                         u"Calcium gewonnen. Man nutzt es für Polschuhe starker Magnete und in Lasern, die "
                         u"Nierensteine zertrümmern. Per Teodor Cleve trennte es 1879 aus der Erbinerde ab und "
                         u"benannte es nach Holmia, lateinisch für Stockholm. "},
    {.name = u"Erbium",
     .symbol = u"Er",
     .atomicNumber = u"68",
     .atomicMass = u"167.26",
     .density = u"9.07",
     .meltingPoint = u"1529",
     .boilingPoint = u"2868",
     .electronegativity = u"1,2",
     .electronConfiguration = u"Xe 6s^2 4f^12",
     .descriptionPart1 = u"Erbium ist ein silbergraues, weiches Metall, das in Xenotim und Gadolinit vorkommt und "
                         u"durch Reduktion des Fluorids mit Calcium gewonnen wird. Mit Erbium dotierte Glasfasern "
                         u"verstärken Lichtsignale in der Nachrichtentechnik, Erbiumoxid färbt Glas rosa. Carl "
                         u"Gustav Mosander entdeckte es 1843 in der Yttererde und benannte es nach dem Ort Ytterby. "},
    {.name = u"Thulium",
     .symbol = u"Tm",
     .atomicNumber = u"69",
     .atomicMass = u"168.93",
     .density = u"9.32",
     .meltingPoint = u"1545",
     .boilingPoint = u"1950",
     .electronegativity = u"1,2",
     .electronConfiguration = u"Xe 6s^2 4f^13",
     .descriptionPart1 = u"Thulium ist ein silbergraues Metall und eines der seltensten Lanthanoide; man gewinnt es "
                         u"aus Xenotim und Monazit durch Reduktion des Oxids mit Lanthan. Tm-170 dient als "
                         u"Strahlenquelle in tragbaren Röntgengeräten. Per Teodor Cleve entdeckte es 1879 in Uppsala "
                         u"in der Erbinerde; der Name erinnert an Thule, den antiken Namen für den hohen Norden. "},
    {.name = u"Ytterbium",
     .symbol = u"Yb",
     .atomicNumber = u"70",
     .atomicMass = u"173.05",
     .density = u"6.90",
     .meltingPoint = u"824",
     .boilingPoint = u"1196",
     .electronegativity = u"1,1",
     .electronConfiguration = u"Xe 6s^2 4f^14",
     .descriptionPart1 = u"Ytterbium ist ein silberweißes, weiches und dehnbares Metall aus Xenotim und Gadolinit, "
                         u"das durch Reduktion des Oxids mit Lanthan gewonnen wird. Man nutzt es in Faserlasern, in "
                         u"besonders genauen optischen Atomuhren und als Dotierung in Stahl. Jean Charles Galissard "
                         u"de Marignac entdeckte es 1878 in Genf in der Erbinerde und benannte es nach dem Ort "
                         u"Ytterby. "},
    {.name = u"Lutetium",
     .symbol = u"Lu",
     .atomicNumber = u"71",
     .atomicMass = u"174.97",
     .density = u"9.84",
     .meltingPoint = u"1663",
     .boilingPoint = u"3402",
     .electronegativity = u"1,3",
     .electronConfiguration = u"Xe 6s^2 4f^14 5d^1",
     .descriptionPart1 = u"Lutetium ist ein silberweißes, hartes Metall und das dichteste Lanthanoid. Es findet sich "
                         u"in Xenotim und wird durch Reduktion des Fluorids mit Calcium gewonnen. Lutetiumkristalle "
                         u"dienen als Szintillatoren in PET-Geräten, Lu-177 zur Strahlentherapie von Tumoren. Georges "
                         u"Urbain trennte es 1907 in Paris aus dem Ytterbium ab und benannte es nach Lutetia, dem "
                         u"lateinischen Namen der Stadt. "},
    {.name = u"Hafnium",
     .symbol = u"Hf",
     .atomicNumber = u"72",
     .atomicMass = u"178.49",
     .density = u"13.3",
     .meltingPoint = u"2233",
     .boilingPoint = u"4603",
     .electronegativity = u"1,3",
     .electronConfiguration = u"Xe 6s^2 4f^14 5d^2",
     .descriptionPart1 = u"Hafnium ist ein silbergrau glänzendes, dehnbares und korrosionsbeständiges Metall. Es "
                         u"begleitet das chemisch fast gleiche Zirconium in dessen Mineralen, wird von ihm durch "
                         u"Extraktion getrennt und wie dieses nach dem Kroll-Verfahren gewonnen. Weil es Neutronen "
                         u"stark einfängt, dient es für Steuerstäbe in Kernreaktoren. Dirk Coster und Georg von Hevesy "
                         u"entdeckten es 1923 in Kopenhagen (lateinisch Hafnia). "},
    {.name = u"Tantal",
     .symbol = u"Ta",
     .atomicNumber = u"73",
     .atomicMass = u"180.95",
     .density = u"16.65",
     .meltingPoint = u"3017",
     .boilingPoint = u"5458",
     .electronegativity = u"1,5",
     .electronConfiguration = u"Xe 6s^2 4f^14 5d^3",
     .descriptionPart1 = u"Tantal ist ein grau glänzendes, hartes und doch gut dehnbares Schwermetall. Eine dünne "
                         u"Oxidschicht macht es sehr korrosionsbeständig. Es kommt fast immer zusammen mit Niob vor, "
                         u"vor allem im Tantalit. Nach dem Abtrennen vom Niob reduziert man "
                         u"Kaliumheptafluorotantalat mit Natrium zum Metall. Tantal dient für Kondensatoren in "
                         u"Mobiltelefonen, für chemische Apparate und für Implantate. Anders Gustaf Ekeberg "
                         u"entdeckte es 1802 und benannte es nach der Sagengestalt Tantalus. "},
    {.name = u"Wolfram",
     .symbol = u"W",
     .atomicNumber = u"74",
     .atomicMass = u"183.84",
     .density = u"19.3",
     .meltingPoint = u"3422",
     .boilingPoint = u"5555",
     .electronegativity = u"1,7",
     .electronConfiguration = u"Xe 6s^2 4f^14 5d^4",
     .descriptionPart1 = u"Wolfram ist ein weißgrau glänzendes, sehr hartes Schwermetall mit dem höchsten "
                         u"Schmelzpunkt aller Metalle; an der Luft oxidiert es erst bei hohen Temperaturen. Die "
                         u"wichtigsten Erze sind Wolframit und Scheelit, CaWO4. Man reduziert Wolframtrioxid mit "
                         u"Wasserstoff zu Pulver, das gepresst und gesintert wird. Wolfram dient für Glühfäden, "
                         u"Schweißelektroden und Röntgenanoden, Wolframcarbid als Hartmetall für Bohrer. Carl "
                         u"Wilhelm Scheele entdeckte 1781 die Wolframsäure; 1783 stellten die spanischen Brüder Juan "
                         u"José und Fausto Elhuyar das Metall her. "},
    {.name = u"Rhenium",
     .symbol = u"Re",
     .atomicNumber = u"75",
     .atomicMass = u"186.21",
     .density = u"21.02",
     .meltingPoint = u"3186",
     .boilingPoint = u"5596",
     .electronegativity = u"1,9",
     .electronConfiguration = u"Xe 6s^2 4f^14 5d^5",
     .descriptionPart1 = u"Rhenium ist ein silberweißes, sehr dichtes Metall, dessen Schmelzpunkt unter den Metallen "
                         u"nur von dem des Wolframs übertroffen wird; an der Luft ist es beständig. Es gehört zu den "
                         u"seltensten Elementen der Erdkruste und wird als Nebenprodukt beim Rösten von "
                         u"Molybdänglanz gewonnen. Rhenium dient für Superlegierungen in Flugzeugturbinen und für "
                         u"Platin-Rhenium-Katalysatoren in Erdölraffinerien. Walter Noddack, Ida Tacke und Otto Berg "
                         u"entdeckten es 1925 und benannten es nach dem Rhein. "},
    {.name = u"Osmium",
     .symbol = u"Os",
     .atomicNumber = u"76",
     .atomicMass = u"190.23",
     .density = u"22.59",
     .meltingPoint = u"3033",
     .boilingPoint = u"5012",
     .electronegativity = u"2,2",
     .electronConfiguration = u"Xe 6s^2 4f^14 5d^6",
     .descriptionPart1 = u"Osmium ist ein bläulich-graues, hartes und sprödes Platinmetall mit der größten Dichte "
                         u"aller Elemente. Fein verteilt bildet es an der Luft das stechend riechende, sehr giftige "
                         u"Osmiumtetroxid, OsO4. Osmium kommt gediegen mit anderen Platinmetallen vor und wird bei "
                         u"der Platinraffination gewonnen. Man verwendet es in harten Legierungen für "
                         u"Füllfederspitzen. Smithson Tennant entdeckte es 1803 im unlöslichen Rückstand von "
                         u"Rohplatin; der Name kommt vom griechischen osme, Geruch. "},
    {.name = u"Iridium",
     .symbol = u"Ir",
     .atomicNumber = u"77",
     .atomicMass = u"192.22",
     .density = u"22.56",
     .meltingPoint = u"2446",
     .boilingPoint = u"4428",
     .electronegativity = u"2,2",
     .electronConfiguration = u"Xe 6s^2 4f^14 5d^7",
     .descriptionPart1 = u"Iridium ist ein silberweißes, sehr hartes und sprödes Platinmetall. Es ist fast so dicht "
                         u"wie Osmium und gilt als das korrosionsbeständigste Metall. Iridium kommt gediegen mit den "
                         u"anderen Platinmetallen vor und fällt bei der Platin- und Nickelgewinnung an. Urmeter und "
                         u"Urkilogramm bestehen aus Platin mit 10 % Iridium; außerdem dient es für Zündkerzen und "
                         u"Tiegel. Smithson Tennant entdeckte es 1803; der Name (griechisch iris, Regenbogen) "
                         u"bezieht sich auf seine farbigen Salze. "},
    {.name = u"Platin",
     .symbol = u"Pt",
     .atomicNumber = u"78",
     .atomicMass = u"195.08",
     .density = u"21.45",
     .meltingPoint = u"1768",
     .boilingPoint = u"3825",
     .electronegativity = u"2,2",
     .electronConfiguration = u"Xe 6s^1 4f^14 5d^9",
     .descriptionPart1 = u"Platin ist ein grauweiß glänzendes, weiches und gut verformbares Edelmetall. Es ist an der "
                         u"Luft auch bei hohen Temperaturen beständig; von den Säuren löst es nur Königswasser. Fein "
                         u"verteiltes Platin ist ein hervorragender Katalysator. Es kommt gediegen in Flusssanden "
                         u"vor, häufiger aber in Mineralen wie Sperrylith, PtAs2, in Nickel- und Kupfererzen; die "
                         u"wichtigsten Förderländer sind Südafrika und Russland. Man gewinnt Platin als Nebenprodukt "
                         u"der Nickel- und Kupferverhüttung: Die Rückstände werden in Königswasser gelöst, das Platin "
                         u"wird als Ammoniumhexachloridoplatinat gefällt und durch Glühen in Platinschwamm überführt. ",
     .descriptionPart2 = u"Der größte Teil dient für Abgaskatalysatoren von Autos. Netze aus Platin und Rhodium "
                         u"beschleunigen die Oxidation von Ammoniak bei der Herstellung von Salpetersäure. Weitere "
                         u"Verwendungen sind Schmuck, Laborgeräte, Widerstandsthermometer und das Krebsmedikament "
                         u"Cisplatin. Schon die Ureinwohner im heutigen Ecuador und Kolumbien verarbeiteten Platin. "
                         u"Die Spanier nannten es platina, kleines Silber; der Offizier Antonio de Ulloa beschrieb "
                         u"es 1748, und um 1750 untersuchte es William Brownrigg in England. "},
    {.name = u"Gold",
     .symbol = u"Au",
     .atomicNumber = u"79",
     .atomicMass = u"196.97",
     .density = u"19.32",
     .meltingPoint = u"1064",
     .boilingPoint = u"2856",
     .electronegativity = u"2,4",
     .electronConfiguration = u"Xe 6s^1 4f^14 5d^10",
     .descriptionPart1 = u"Gold ist ein gelb glänzendes, weiches Edelmetall von hoher Dichte. Es ist das dehnbarste "
                         u"aller Metalle und lässt sich zu Blattgold von nur etwa einem Zehntausendstel Millimeter "
                         u"Dicke aushämmern. Luft, Wasser und die meisten Säuren greifen Gold nicht an; es löst sich "
                         u"aber in Königswasser und bei Zutritt von Luft in Cyanidlösungen. Gold kommt meist gediegen "
                         u"vor, als Berggold in Quarzgängen und als Seifengold im Sand von Flüssen. Die größten "
                         u"Förderländer sind heute China, Australien und Russland. Man gewinnt Gold überwiegend durch "
                         u"Cyanidlaugung: ",
     .descriptionPart2 = u"Das fein gemahlene Erz wird mit verdünnter Natriumcyanidlösung behandelt, und aus der "
                         u"Lösung fällt man das Gold mit Zinkstaub aus. Es dient für Schmuck, meist legiert mit "
                         u"Silber und Kupfer (585er Gold enthält 58,5 % Gold), für Münzen und Barren, für Kontakte "
                         u"in der Elektronik und für Zahnersatz. Gold gehört zu den ersten Metallen, die der Mensch "
                         u"nutzte: Die ältesten bekannten Goldschmuckstücke stammen aus dem Gräberfeld von Varna in "
                         u"Bulgarien und sind etwa 6500 Jahre alt. Das Symbol Au kommt vom lateinischen aurum. "},
    {.name = u"Quecksilber",
     .symbol = u"Hg",
     .atomicNumber = u"80",
     .atomicMass = u"200.59",
     .density = u"13.53",
     .meltingPoint = u"-39",
     .boilingPoint = u"357",
     .electronegativity = u"1,9",
     .electronConfiguration = u"Xe 6s^2 4f^14 5d^10",
     .descriptionPart1 = u"Quecksilber ist ein silberglänzendes Schwermetall und das einzige Metall, das bei "
                         u"Raumtemperatur flüssig ist. Es verdunstet schon bei Raumtemperatur merklich, und seine "
                         u"Dämpfe sind sehr giftig. Mit vielen Metallen, etwa Gold, Silber und Zinn, bildet es "
                         u"Legierungen, die Amalgame; Eisen löst es nicht, deshalb bewahrt man es in Eisenflaschen "
                         u"auf. Das wichtigste Erz ist der rote Zinnober, HgS; eine berühmte Lagerstätte ist Almadén "
                         u"in Spanien. Zur Gewinnung röstet man Zinnober an der Luft und kondensiert den "
                         u"entweichenden Quecksilberdampf. ",
     .descriptionPart2 = u"Früher füllte man Quecksilber in Thermometer und Barometer und verwendete es für "
                         u"Zahnfüllungen aus Amalgam; Quecksilberdampf bringt Leuchtstofflampen zum Leuchten. Wegen "
                         u"seiner Giftigkeit ist der Gebrauch heute stark eingeschränkt. Organische "
                         u"Quecksilberverbindungen reichern sich in Fischen an; in Minamata in Japan erkrankten "
                         u"daran in den 1950er-Jahren Tausende Menschen. Quecksilber ist seit dem Altertum bekannt; "
                         u"um 315 v. Chr. beschrieb der griechische Gelehrte Theophrast seine Gewinnung aus "
                         u"Zinnober. Das Symbol Hg kommt vom griechischen hydrargyros, Wassersilber. "},
    {.name = u"Thallium",
     .symbol = u"Tl",
     .atomicNumber = u"81",
     .atomicMass = u"204.38",
     .density = u"11.85",
     .meltingPoint = u"304",
     .boilingPoint = u"1473",
     .electronegativity = u"1,8",
     .electronConfiguration = u"Xe 6s^2 4f^14 5d^10 6p^1",
     .descriptionPart1 = u"Thallium ist ein bläulich-weißes, sehr weiches Schwermetall, das an feuchter Luft rasch "
                         u"grau anläuft. Seine Verbindungen sind sehr giftig; Thalliumsulfat war früher ein "
                         u"Rattengift. Thallium findet sich in Spuren in Pyrit und Zinkblende und wird aus den "
                         u"Flugstäuben beim Rösten dieser Erze gewonnen. Man verwendet es für Infrarotoptiken und "
                         u"Spezialgläser. William Crookes entdeckte es 1861 an einer grünen Spektrallinie; der Name "
                         u"kommt vom griechischen thallos, grüner Zweig. "},
    {.name = u"Blei",
     .symbol = u"Pb",
     .atomicNumber = u"82",
     .atomicMass = u"207.2",
     .density = u"11.34",
     .meltingPoint = u"327",
     .boilingPoint = u"1749",
     .electronegativity = u"1,8",
     .electronConfiguration = u"Xe 6s^2 4f^14 5d^10 6p^2",
     .descriptionPart1 = u"Blei ist ein bläulich-graues, weiches und leicht verformbares Schwermetall von hoher "
                         u"Dichte. Frische Schnittflächen glänzen, werden an der Luft aber schnell matt. "
                         u"Schwefelsäure greift Blei kaum an, weil sich schwer lösliches Bleisulfat auf der "
                         u"Oberfläche bildet. Blei und seine Verbindungen sind giftig: Sie reichern sich im Körper an "
                         u"und schädigen vor allem das Nervensystem. Das wichtigste Bleierz ist Bleiglanz (Galenit), "
                         u"PbS. Bei der Gewinnung wird Bleiglanz zu Bleioxid geröstet und dieses im Schachtofen mit "
                         u"Koks zu Rohblei reduziert, das anschließend raffiniert wird. ",
     .descriptionPart2 = u"Am meisten Blei verbraucht man für Bleiakkumulatoren, die Starterbatterien der Autos. Da "
                         u"es Röntgen- und Gammastrahlen abschirmt, dient es dem Strahlenschutz, außerdem für "
                         u"Kabelmäntel und Munition. Früher verwendete man Blei auch für Wasserrohre, Farben wie "
                         u"Bleiweiß und als Antiklopfmittel im Benzin; diese Anwendungen sind heute wegen der "
                         u"Giftigkeit weitgehend verboten. Blei gehört zu den ältesten Gebrauchsmetallen: Bleiperlen "
                         u"aus Çatalhöyük in Anatolien sind über 8000 Jahre alt. Vom lateinischen plumbum kommt das "
                         u"Symbol Pb. "},
    {.name = u"Bismut",
     .symbol = u"Bi",
     .atomicNumber = u"83",
     .atomicMass = u"208.98",
     .density = u"9.78",
     .meltingPoint = u"271",
     .boilingPoint = u"1564",
     .electronegativity = u"1,9",
     .electronConfiguration = u"Xe 6s^2 4f^14 5d^10 6p^3",
     .descriptionPart1 = u"Bismut, früher Wismut, ist ein rötlich silberweißes, sprödes Metall, das sich beim "
                         u"Erstarren ausdehnt. Es kommt gediegen und als Bismutglanz vor und ist äußerst schwach "
                         u"radioaktiv, mit einer Halbwertszeit von rund 20 Trillionen Jahren. Gewonnen wird es vor "
                         u"allem bei der Blei- und Kupferraffination. Es dient für niedrig schmelzende Legierungen, "
                         u"etwa in Sprinkleranlagen, und in Arzneimitteln. Im Erzgebirge war es schon im 15. "
                         u"Jahrhundert bekannt; 1753 zeigte Claude François Geoffroy, dass es ein eigenes Element "
                         u"ist. "},
    {.name = u"Polonium",
     .symbol = u"Po",
     .atomicNumber = u"84",
     .atomicMass = u"[209]",
     .density = u"9.2",
     .meltingPoint = u"254",
     .boilingPoint = u"962",
     .electronegativity = u"2,0",
     .electronConfiguration = u"Xe 6s^2 4f^14 5d^10 6p^4",
     .descriptionPart1 = u"Polonium ist ein silbrig glänzendes, radioaktives und äußerst giftiges Metall. "
                         u"Polonium-210 strahlt so stark, dass es sich selbst erwärmt. In Uranerzen gibt es nur "
                         u"winzige Spuren; man erzeugt es in Kernreaktoren durch Bestrahlung von Bismut mit "
                         u"Neutronen. Es dient, mit Beryllium gemischt, als Neutronenquelle. Marie und Pierre Curie "
                         u"entdeckten Polonium 1898 in der Pechblende und benannten es nach Polen. "},
    {.name = u"Astat",
     .symbol = u"At",
     .atomicNumber = u"85",
     .atomicMass = u"[210]",
     .density = u"-",
     .meltingPoint = u"(302)",
     .boilingPoint = u"(337)",
     .electronegativity = u"2,2",
     .electronConfiguration = u"Xe 6s^2 4f^14 5d^10 6p^5",
     .descriptionPart1 = u"Astat ist ein radioaktives Halogen; sein langlebigstes Isotop, Astat-210, hat eine "
                         u"Halbwertszeit von nur etwa acht Stunden. In der Natur entsteht es nur in winzigsten "
                         u"Mengen beim Zerfall von Uran und Thorium. Man erzeugt es im Zyklotron durch Beschuss von "
                         u"Bismut mit Alphateilchen; Astat-211 wird in der Krebstherapie erprobt. Dale R. Corson, "
                         u"Kenneth R. MacKenzie und Emilio Segrè stellten Astat 1940 in Berkeley her; der Name kommt "
                         u"vom griechischen astatos, unbeständig. "},
    {.name = u"Radon",
     .symbol = u"Rn",
     .atomicNumber = u"86",
     .atomicMass = u"[222]",
     .density = u"9.73g*l^-1",
     .meltingPoint = u"-71",
     .boilingPoint = u"-62",
     .electronConfiguration = u"Xe 6s^2 4f^14 5d^10 6p^6",
     .descriptionPart1 = u"Radon ist ein farbloses, geruchloses, radioaktives Edelgas. Es entsteht ständig beim "
                         u"Zerfall von Radium in Gesteinen und Böden und kann sich in Kellern anreichern; eingeatmet "
                         u"kann es Lungenkrebs verursachen. Das Isotop Radon-222 hat eine Halbwertszeit von 3,8 "
                         u"Tagen. In Heilbädern wie Bad Gastein wird Radon gegen Rheuma angewendet. Friedrich Ernst "
                         u"Dorn entdeckte 1900 in Halle das Gas, das Radium abgibt. "},
    {.name = u"Francium",
     .symbol = u"Fr",
     .atomicNumber = u"87",
     .atomicMass = u"[223]",
     .density = u"-",
     .meltingPoint = u"(27)",
     .boilingPoint = u"(680)",
     .electronegativity = u"0,7",
     .electronConfiguration = u"Rn 7s^1",
     .descriptionPart1 = u"Francium ist ein radioaktives Alkalimetall. Sein langlebigstes Isotop, Francium-223, hat "
                         u"eine Halbwertszeit von nur 22 Minuten, daher wurde Francium nie in wägbaren Mengen "
                         u"hergestellt. Spuren entstehen in Uranerzen beim Zerfall von Actinium. Es dient nur der "
                         u"Forschung. Marguerite Perey entdeckte Francium 1939 am Pariser Institut Curie und "
                         u"benannte es nach Frankreich. "},
    {.name = u"Radium",
     .symbol = u"Ra",
     .atomicNumber = u"88",
     .atomicMass = u"[226]",
     .density = u"5.5",
     .meltingPoint = u"700",
     .boilingPoint = u"1737",
     .electronegativity = u"0,9",
     .electronConfiguration = u"Rn 7s^2",
     .descriptionPart1 = u"Radium ist ein silberweißes, radioaktives Erdalkalimetall, das an der Luft schwarz "
                         u"anläuft und mit Wasser heftig reagiert. Radium-226 hat eine Halbwertszeit von 1600 "
                         u"Jahren. Auf eine Tonne Uran kommen in Uranerzen nur etwa 0,3 Gramm Radium. Früher nutzte "
                         u"man es für Leuchtfarben und zur Krebsbehandlung. Marie und Pierre Curie entdeckten Radium "
                         u"1898 in der Pechblende; 1910 stellte Marie Curie mit André Debierne das Metall her. "},
    {.name = u"Actinium",
     .symbol = u"Ac",
     .atomicNumber = u"89",
     .atomicMass = u"[227]",
     .density = u"-",
     // Temperatures with a leading blank, as the data sheet has always shown them.
     .meltingPoint = u" 1050",
     .boilingPoint = u" 3200",
     .electronegativity = u"1,1",
     .electronConfiguration = u"Rn 7s^2 6d^1",
     .descriptionPart1 = u"Actinium ist ein silberweißes radioaktives Metall. Es leuchtet im Dunkeln bläulich und "
                         u"ähnelt chemisch dem Lanthan. Actinium-227 hat eine Halbwertszeit von knapp 22 Jahren. In "
                         u"Uranerzen kommt es nur in Spuren vor; man erzeugt es in Kernreaktoren aus Radium-226. "
                         u"Actinium-225 wird in der Krebstherapie erprobt. André-Louis Debierne entdeckte Actinium "
                         u"1899 in Paris; der Name kommt vom griechischen aktis, Strahl. "},
    {.name = u"Thorium",
     .symbol = u"Th",
     .atomicNumber = u"90",
     .atomicMass = u"232.04",
     .density = u"11.7",
     .meltingPoint = u"1750",
     .boilingPoint = u"4788",
     .electronegativity = u"1,3",
     .electronConfiguration = u"Rn 7s^2 6d^2",
     .descriptionPart1 = u"Thorium ist ein silberweißes, weiches, radioaktives Metall, das an der Luft dunkel "
                         u"anläuft. Thorium-232 hat eine Halbwertszeit von 14 Milliarden Jahren. Thorium ist etwa "
                         u"dreimal so häufig wie Uran; das wichtigste Mineral ist Monazit. Thoriumoxid diente für "
                         u"Glühstrümpfe von Gaslampen. Im Reaktor lässt sich aus Thorium spaltbares Uran-233 "
                         u"erbrüten. Jöns Jacob Berzelius entdeckte Thorium 1828 und benannte es nach dem "
                         u"germanischen Gott Thor. "},
    // "Proactinium" is how the data sheet has always spelt it; kept.
    {.name = u"Proactinium",
     .symbol = u"Pa",
     .atomicNumber = u"91",
     .atomicMass = u"231.04",
     .density = u"15.4",
     .meltingPoint = u"(1230)",
     .boilingPoint = u"-",
     .electronegativity = u"1,5",
     .electronConfiguration = u"Rn 7s^2 5f^2 6d^1",
     .descriptionPart1 = u"Protactinium ist ein silbergrau glänzendes, radioaktives Metall. Protactinium-231 hat "
                         u"eine Halbwertszeit von rund 33 000 Jahren und zerfällt zu Actinium, daher der Name. Es "
                         u"gehört zu den seltensten Elementen; 1961 wurden in Großbritannien rund 125 Gramm aus 60 "
                         u"Tonnen Rückständen der Uranaufbereitung gewonnen. Es dient nur der Forschung. 1917 "
                         u"entdeckten Otto Hahn und Lise Meitner in Berlin das Isotop Protactinium-231. "},
    {.name = u"Uran",
     .symbol = u"U",
     .atomicNumber = u"92",
     .atomicMass = u"238.03",
     .density = u"19.1",
     .meltingPoint = u"1132",
     .boilingPoint = u"4131",
     .electronegativity = u"1,7",
     .electronConfiguration = u"Rn 7s^2 5f^3 6d^1",
     .descriptionPart1 = u"Uran ist ein silberweiß glänzendes, radioaktives Schwermetall von sehr hoher Dichte. Es "
                         u"läuft an der Luft rasch dunkel an; fein verteilt ist es selbstentzündlich. Natürliches "
                         u"Uran besteht zu 99,3 % aus Uran-238, mit einer Halbwertszeit von 4,5 Milliarden Jahren, "
                         u"und zu 0,7 % aus Uran-235. Das wichtigste Erz ist die Pechblende (Uraninit), UO2. Die "
                         u"größten Förderländer sind Kasachstan, Kanada und Australien; in Sachsen und Thüringen "
                         u"baute die Wismut bis 1990 Uran ab. Das Erz wird mit Schwefelsäure ausgelaugt; dabei erhält "
                         u"man ein gelbes Konzentrat, den Yellowcake. ",
     .descriptionPart2 = u"Für Kernkraftwerke wird das Uran in Uranhexafluorid umgewandelt und in Gaszentrifugen auf "
                         u"3 bis 5 % Uran-235 angereichert. Uran ist der wichtigste Brennstoff der Kernkraftwerke; "
                         u"hoch angereichertes Uran-235 dient auch als Kernsprengstoff. Abgereichertes Uran wird für "
                         u"Munition verwendet, früher färbte man damit Glas. Martin Heinrich Klaproth entdeckte Uran "
                         u"1789 in der Pechblende und benannte es nach dem Planeten Uranus; das Metall stellte "
                         u"Eugène Péligot 1841 erstmals her. 1896 entdeckte Henri Becquerel an Uransalzen die "
                         u"Radioaktivität, 1938 fanden Otto Hahn und Fritz Straßmann die Kernspaltung des Urans. "},
    {.name = u"Neptunium",
     .symbol = u"Np",
     .atomicNumber = u"93",
     .atomicMass = u"237.05",
     .density = u"20.4",
     .meltingPoint = u"640",
     .boilingPoint = u"-",
     .electronegativity = u"1,3",
     .electronConfiguration = u"Rn 7s^2 5f^4 6d^1",
     .descriptionPart1 = u"Neptunium ist ein silbriges, radioaktives Metall und das erste Transuran. Neptunium-237 "
                         u"hat eine Halbwertszeit von 2,1 Millionen Jahren. Es entsteht in Kernreaktoren aus Uran "
                         u"und wird aus abgebrannten Brennelementen abgetrennt; aus Neptunium-237 erzeugt man "
                         u"Plutonium-238. Edwin M. McMillan und Philip H. Abelson erzeugten Neptunium 1940 in "
                         u"Berkeley und benannten es nach dem Planeten Neptun. "},
    {.name = u"Plutonium",
     .symbol = u"Pu",
     .atomicNumber = u"94",
     // Mass number 224 and melting point 40 are what the data sheet has always shown, though plutonium-244
     // lives longest and the metal melts at 640 °C; kept.
     .atomicMass = u"[224]",
     .density = u"19.8",
     .meltingPoint = u"40",
     .boilingPoint = u"3230",
     .electronegativity = u"1,3",
     .electronConfiguration = u"Rn 5f^6 7s^2",
     .descriptionPart1 = u"Plutonium ist ein silbriges, radioaktives und sehr giftiges Metall, das an der Luft "
                         u"anläuft. Es entsteht in Kernreaktoren aus Uran-238 durch Neutroneneinfang. Das spaltbare "
                         u"Plutonium-239 dient als Kernsprengstoff und in Mischoxid-Brennelementen, Plutonium-238 in "
                         u"Radionuklidbatterien von Raumsonden. Glenn T. Seaborg, Edwin M. McMillan, Joseph W. "
                         u"Kennedy und Arthur C. Wahl erzeugten Plutonium 1940 in Berkeley und benannten es nach "
                         u"Pluto. "},
    {.name = u"Americium",
     .symbol = u"Am",
     .atomicNumber = u"95",
     .atomicMass = u"[243]",
     .density = u"11.7",
     .meltingPoint = u">850",
     .boilingPoint = u"2600",
     .electronegativity = u"1,3",
     .electronConfiguration = u"Rn 7s^2 5f^7",
     .descriptionPart1 = u"Americium ist ein silberweißes, radioaktives Metall. Es entsteht in Kernreaktoren aus "
                         u"Plutonium. Americium-241 steckt in winzigen Mengen in Ionisationsrauchmeldern. Glenn T. "
                         u"Seaborg, Ralph A. James, Leon O. Morgan und Albert Ghiorso entdeckten Americium 1944 in "
                         u"Chicago und benannten es nach Amerika. "},
    {.name = u"Curium",
     .symbol = u"Cm",
     .atomicNumber = u"96",
     .atomicMass = u"[247]",
     // The density 7.0 is what the data sheet has always shown (the metal's is 13.5); kept.
     .density = u"7.0",
     .meltingPoint = u"-",
     .boilingPoint = u"-",
     .electronegativity = u"1,3",
     .electronConfiguration = u"Rn 7s^2 5f^7 6d^1",
     .descriptionPart1 = u"Curium ist ein silberweißes, stark radioaktives Metall, das in Kernreaktoren aus "
                         u"Plutonium und Americium entsteht. Curium-244 dient als Strahlungsquelle in Messgeräten "
                         u"von Marsfahrzeugen. Glenn T. Seaborg, Ralph A. James und Albert Ghiorso erzeugten Curium "
                         u"1944 und benannten es nach Marie und Pierre Curie. "},
    {.name = u"Berkelium",
     .symbol = u"Bk",
     .atomicNumber = u"97",
     .atomicMass = u"[247]",
     .density = u"-",
     .meltingPoint = u"-",
     .boilingPoint = u"-",
     .electronegativity = u"1,3",
     .electronConfiguration = u"Rn 7s^2 5f^9",
     .descriptionPart1 = u"Berkelium ist ein radioaktives Metall. Wägbare Mengen entstehen nur in Hochflussreaktoren "
                         u"durch lange Neutronenbestrahlung von Curium. Es dient nur der Forschung. Stanley G. "
                         u"Thompson, Albert Ghiorso und Glenn T. Seaborg erzeugten Berkelium 1949 in Berkeley aus "
                         u"Americium-241. "},
    {.name = u"Californium",
     .symbol = u"Cf",
     .atomicNumber = u"98",
     .atomicMass = u"[251]",
     .density = u"-",
     .meltingPoint = u"-",
     .boilingPoint = u"-",
     .electronegativity = u"1,3",
     .electronConfiguration = u"Rn 7s^2 5f^10",
     .descriptionPart1 = u"Californium ist ein radioaktives Metall, das in Hochflussreaktoren aus Curium erzeugt "
                         u"wird. Californium-252 ist eine starke Neutronenquelle und dient zur Werkstoffprüfung und "
                         u"in der Krebstherapie. Stanley G. Thompson, Kenneth Street, Albert Ghiorso und Glenn T. "
                         u"Seaborg erzeugten Californium 1950 in Berkeley. "},
    {.name = u"Einsteinium",
     .symbol = u"Es",
     .atomicNumber = u"99",
     // Mass number 254 is what the data sheet has always shown (einsteinium-252 lives longest); kept.
     .atomicMass = u"[254]",
     .density = u"-",
     .meltingPoint = u"-",
     .boilingPoint = u"-",
     .electronegativity = u"1,3",
     .electronConfiguration = u"Rn 7s^2 5f^11",
     .descriptionPart1 = u"Einsteinium ist ein radioaktives Metall. Es wurde 1952 von einer Forschergruppe um Albert "
                         u"Ghiorso in den Überresten der ersten Wasserstoffbombe entdeckt, die die USA im Pazifik "
                         u"gezündet hatten. Heute erzeugt man es in winzigen Mengen in Hochflussreaktoren; es dient "
                         u"nur der Forschung. Benannt ist es nach Albert Einstein. "},
    {.name = u"Fermium",
     .symbol = u"Fm",
     .atomicNumber = u"100",
     .atomicMass = u"[257]",
     .density = u"-",
     .meltingPoint = u"-",
     .boilingPoint = u"-",
     .electronegativity = u"1,3",
     .electronConfiguration = u"Rn 7s^2 5f^12",
     .descriptionPart1 = u"Fermium ist ein radioaktives Element, das 1952 wie das Einsteinium von Albert Ghiorso und "
                         u"seinen Mitarbeitern in den Überresten der ersten Wasserstoffbombe entdeckt wurde. In "
                         u"Kernreaktoren entstehen nur winzigste Mengen. Es dient nur der Forschung und ist nach "
                         u"Enrico Fermi benannt. "},
    {.name = u"Mendelevium",
     .symbol = u"Md",
     .atomicNumber = u"101",
     .atomicMass = u"[258]",
     .density = u"-",
     .meltingPoint = u"-",
     .boilingPoint = u"-",
     .electronegativity = u"1,3",
     .electronConfiguration = u"Rn 7s^2 5f^13",
     .descriptionPart1 = u"Mendelevium ist ein künstliches radioaktives Element. 1955 erzeugten Albert Ghiorso, "
                         u"Glenn T. Seaborg und ihre Mitarbeiter in Berkeley durch Beschuss von Einsteinium mit "
                         u"Alphateilchen nur 17 Atome davon. Es dient nur der Forschung. Benannt ist es nach Dmitri "
                         u"Mendelejew. "},
    {.name = u"Nobelium",
     // Nobelium has always carried the symbol "Nb", the same as niobium; kept.
     .symbol = u"Nb",
     .atomicNumber = u"102",
     .atomicMass = u"[259]",
     .density = u"-",
     .meltingPoint = u"-",
     .boilingPoint = u"-",
     .electronegativity = u"1,3",
     .electronConfiguration = u"Rn 5f^14 7s^2",
     .descriptionPart1 = u"Nobelium ist ein künstliches radioaktives Element. Die Entdeckung meldete 1957 das "
                         u"Nobel-Institut in Stockholm, doch sicher nachgewiesen wurde es erst in den 1960er-Jahren "
                         u"von Georgi Fljorow und seinen Mitarbeitern in Dubna. Man erzeugt es durch Beschuss von "
                         u"Curium mit Kohlenstoffionen; es dient nur der Forschung. Benannt ist es nach Alfred "
                         u"Nobel. "},
    {.name = u"Lawrencium",
     .symbol = u"Lr",
     .atomicNumber = u"103",
     .atomicMass = u"[260]",
     .density = u"-",
     .meltingPoint = u"-",
     .boilingPoint = u"-",
     .electronegativity = u"1,3",
     .electronConfiguration = u"Rn 7s^2 5f^14 7p^1",
     .descriptionPart1 = u"Lawrencium ist ein künstliches radioaktives Element und das letzte der Actinoide. Albert "
                         u"Ghiorso und seine Mitarbeiter erzeugten es 1961 in Berkeley durch Beschuss von "
                         u"Californium mit Borionen. Es dient nur der Forschung. Benannt ist es nach Ernest O. "
                         u"Lawrence, dem Erfinder des Zyklotrons. "},
    {.name = u"Unnilquadium",
     .symbol = u"Unq",
     .atomicNumber = u"104",
     .atomicMass = u"[261]",
     .density = u"-",
     .meltingPoint = u"-",
     .boilingPoint = u"-",
     .electronegativity = u"-",
     .electronConfiguration = u"Rn 7s^2 5f^14 6d^2"},
    {.name = u"Unnilpentium",
     .symbol = u"Unp",
     .atomicNumber = u"105",
     .atomicMass = u"[262]",
     .density = u"-",
     .meltingPoint = u"-",
     .boilingPoint = u"-",
     .electronegativity = u"-",
     .electronConfiguration = u"Rn 7s^2 5f^14 6d^3"},
    {.name = u"Unnilhexium",
     .symbol = u"Unh",
     .atomicNumber = u"106",
     .atomicMass = u"[262]",
     .density = u"-",
     .meltingPoint = u"-",
     .boilingPoint = u"-",
     .electronegativity = u"-"},
    {.name = u"Unnilseptium",
     .symbol = u"Uns",
     .atomicNumber = u"107",
     .atomicMass = u"[262]",
     .density = u"-",
     .meltingPoint = u"-",
     .boilingPoint = u"-",
     .electronegativity = u"-"},
    {.name = u"Unniloctium",
     .symbol = u"Uno",
     .atomicNumber = u"108",
     .atomicMass = u"[262]",
     .density = u"-",
     .meltingPoint = u"-",
     .boilingPoint = u"-",
     .electronegativity = u"-"},
    {.name = u"Unnilennium",
     .symbol = u"Une",
     .atomicNumber = u"109",
     .atomicMass = u"[266]",
     .density = u"-",
     .meltingPoint = u"-",
     .boilingPoint = u"-",
     .electronegativity = u"-"},
}};

constexpr bool numberedInOrder()
{
    for (size_t i = 0; i < records.size(); ++i) {
        std::u16string_view expected;
        char16_t buffer[4] = {};
        size_t n = i + 1;
        int digits = n >= 100 ? 3 : n >= 10 ? 2 : 1;
        for (int d = digits - 1; d >= 0; --d, n /= 10)
            buffer[d] = char16_t(u'0' + n % 10);
        expected = std::u16string_view(buffer, size_t(digits));
        if (records[i].atomicNumber != expected)
            return false;
    }
    return true;
}
static_assert(numberedInOrder(), "records must stand in ascending atomic number");
static_assert(records[101].symbol == u"Nb" && records[40].symbol == u"Nb");

} // namespace

std::span<const ElementRecord, elementCount> elementData()
{
    return records;
}

} // namespace elements
