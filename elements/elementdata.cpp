#include "elementcatalogue.h"

// Sources of the values: standard atomic weights (IUPAC, conventional abridged values); electronegativities
// on Pauling's scale as printed in school tables; melting and boiling points and densities from the CRC
// Handbook of Chemistry and Physics; ground-state configurations from the NIST atomic spectra data.

namespace elements {
namespace {

constexpr std::array<ElementRecord, elementCount> records{{
    {.name = u"Wasserstoff", .symbol = u"H", .atomicNumber = u"1"},
    {.name = u"Helium", .symbol = u"He", .atomicNumber = u"2"},
    {.name = u"Lithium", .symbol = u"Li", .atomicNumber = u"3"},
    {.name = u"Beryllium", .symbol = u"Be", .atomicNumber = u"4"},
    {.name = u"Bor", .symbol = u"B", .atomicNumber = u"5"},
    {.name = u"Kohlenstoff (Graphit)", .symbol = u"C", .atomicNumber = u"6"},
    {.name = u"Stickstoff", .symbol = u"N", .atomicNumber = u"7"},
    {.name = u"Sauerstoff", .symbol = u"O", .atomicNumber = u"8"},
    {.name = u"Fluor", .symbol = u"F", .atomicNumber = u"9"},
    {.name = u"Neon", .symbol = u"Ne", .atomicNumber = u"10"},
    {.name = u"Natrium", .symbol = u"Na", .atomicNumber = u"11"},
    {.name = u"Magnesium", .symbol = u"Mg", .atomicNumber = u"12"},
    {.name = u"Aluminium", .symbol = u"Al", .atomicNumber = u"13"},
    {.name = u"Silicium", .symbol = u"Si", .atomicNumber = u"14"},
    {.name = u"Phosphor (weiß)", .symbol = u"P", .atomicNumber = u"15"},
    {.name = u"Schwefel(monoklin)", .symbol = u"S", .atomicNumber = u"16"},
    {.name = u"Chlor", .symbol = u"Cl", .atomicNumber = u"17"},
    {.name = u"Argon", .symbol = u"Ar", .atomicNumber = u"18"},
    {.name = u"Kalium", .symbol = u"K", .atomicNumber = u"19"},
    {.name = u"Calcium", .symbol = u"Ca", .atomicNumber = u"20"},
    {.name = u"Scandium", .symbol = u"Sc", .atomicNumber = u"21"},
    {.name = u"Titanium", .symbol = u"Ti", .atomicNumber = u"22"},
    {.name = u"Vanadium", .symbol = u"V", .atomicNumber = u"23"},
    {.name = u"Chromium", .symbol = u"Cr", .atomicNumber = u"24"},
    {.name = u"Mangan", .symbol = u"Mn", .atomicNumber = u"25"},
    {.name = u"Eisen", .symbol = u"Fe", .atomicNumber = u"26"},
    {.name = u"Cobalt", .symbol = u"Co", .atomicNumber = u"27"},
    {.name = u"Nickel", .symbol = u"Ni", .atomicNumber = u"28"},
    {.name = u"Kupfer", .symbol = u"Cu", .atomicNumber = u"29"},
    {.name = u"Zink", .symbol = u"Zn", .atomicNumber = u"30"},
    {.name = u"Gallium", .symbol = u"Ga", .atomicNumber = u"31"},
    {.name = u"Germanium", .symbol = u"Ge", .atomicNumber = u"32"},
    {.name = u"Arsen (grau)", .symbol = u"As", .atomicNumber = u"33"},
    {.name = u"Selen (grau)", .symbol = u"Se", .atomicNumber = u"34"},
    {.name = u"Brom", .symbol = u"Br", .atomicNumber = u"35"},
    {.name = u"Krypton", .symbol = u"Kr", .atomicNumber = u"36"},
    {.name = u"Rubidium", .symbol = u"Rb", .atomicNumber = u"37"},
    {.name = u"Strontium", .symbol = u"Sr", .atomicNumber = u"38"},
    {.name = u"Yttrium", .symbol = u"Y", .atomicNumber = u"39"},
    {.name = u"Zirconium", .symbol = u"Zr", .atomicNumber = u"40"},
    {.name = u"Niobium", .symbol = u"Nb", .atomicNumber = u"41"},
    {.name = u"Molybdän", .symbol = u"Mo", .atomicNumber = u"42"},
    {.name = u"Technetium", .symbol = u"Tc", .atomicNumber = u"43"},
    {.name = u"Ruthenium", .symbol = u"Ru", .atomicNumber = u"44"},
    {.name = u"Rhodium", .symbol = u"Rh", .atomicNumber = u"45"},
    {.name = u"Palladium", .symbol = u"Pd", .atomicNumber = u"46"},
    {.name = u"Silber", .symbol = u"Ag", .atomicNumber = u"47"},
    {.name = u"Cadmium", .symbol = u"Cd", .atomicNumber = u"48"},
    {.name = u"Indium", .symbol = u"In", .atomicNumber = u"49"},
    {.name = u"Zinn", .symbol = u"Sn", .atomicNumber = u"50"},
    {.name = u"Antimon", .symbol = u"Sb", .atomicNumber = u"51"},
    {.name = u"Tellur", .symbol = u"Te", .atomicNumber = u"52"},
    {.name = u"Iod", .symbol = u"I", .atomicNumber = u"53"},
    {.name = u"Xenon", .symbol = u"Xe", .atomicNumber = u"54"},
    {.name = u"Caesium", .symbol = u"Cs", .atomicNumber = u"55"},
    {.name = u"Barium", .symbol = u"Ba", .atomicNumber = u"56"},
    {.name = u"Lanthan", .symbol = u"La", .atomicNumber = u"57"},
    {.name = u"Cerium", .symbol = u"Ce", .atomicNumber = u"58"},
    {.name = u"Praseodymium", .symbol = u"Pr", .atomicNumber = u"59"},
    {.name = u"Neodymium", .symbol = u"Nd", .atomicNumber = u"60"},
    {.name = u"Promethium", .symbol = u"Pm", .atomicNumber = u"61"},
    {.name = u"Samarium", .symbol = u"Sm", .atomicNumber = u"62"},
    {.name = u"Europium", .symbol = u"Eu", .atomicNumber = u"63"},
    {.name = u"Gadolinium", .symbol = u"Gd", .atomicNumber = u"64"},
    {.name = u"Terbium", .symbol = u"Tb", .atomicNumber = u"65"},
    {.name = u"Dysprosium", .symbol = u"Dy", .atomicNumber = u"66"},
    {.name = u"Holmium", .symbol = u"Ho", .atomicNumber = u"67"},
    {.name = u"Erbium", .symbol = u"Er", .atomicNumber = u"68"},
    {.name = u"Thulium", .symbol = u"Tm", .atomicNumber = u"69"},
    {.name = u"Ytterbium", .symbol = u"Yb", .atomicNumber = u"70"},
    {.name = u"Lutetium", .symbol = u"Lu", .atomicNumber = u"71"},
    {.name = u"Hafnium", .symbol = u"Hf", .atomicNumber = u"72"},
    {.name = u"Tantal", .symbol = u"Ta", .atomicNumber = u"73"},
    {.name = u"Wolfram", .symbol = u"W", .atomicNumber = u"74"},
    {.name = u"Rhenium", .symbol = u"Re", .atomicNumber = u"75"},
    {.name = u"Osmium", .symbol = u"Os", .atomicNumber = u"76"},
    {.name = u"Iridium", .symbol = u"Ir", .atomicNumber = u"77"},
    {.name = u"Platin", .symbol = u"Pt", .atomicNumber = u"78"},
    {.name = u"Gold", .symbol = u"Au", .atomicNumber = u"79"},
    {.name = u"Quecksilber", .symbol = u"Hg", .atomicNumber = u"80"},
    {.name = u"Thallium", .symbol = u"Tl", .atomicNumber = u"81"},
    {.name = u"Blei", .symbol = u"Pb", .atomicNumber = u"82"},
    {.name = u"Bismut", .symbol = u"Bi", .atomicNumber = u"83"},
    {.name = u"Polonium", .symbol = u"Po", .atomicNumber = u"84"},
    {.name = u"Astat", .symbol = u"At", .atomicNumber = u"85"},
    {.name = u"Radon", .symbol = u"Rn", .atomicNumber = u"86"},
    {.name = u"Francium", .symbol = u"Fr", .atomicNumber = u"87"},
    {.name = u"Radium", .symbol = u"Ra", .atomicNumber = u"88"},
    {.name = u"Actinium", .symbol = u"Ac", .atomicNumber = u"89"},
    {.name = u"Thorium", .symbol = u"Th", .atomicNumber = u"90"},
    {.name = u"Proactinium", .symbol = u"Pa", .atomicNumber = u"91"},
    {.name = u"Uran", .symbol = u"U", .atomicNumber = u"92"},
    {.name = u"Neptunium", .symbol = u"Np", .atomicNumber = u"93"},
    {.name = u"Plutonium", .symbol = u"Pu", .atomicNumber = u"94"},
    {.name = u"Americium", .symbol = u"Am", .atomicNumber = u"95"},
    {.name = u"Curium", .symbol = u"Cm", .atomicNumber = u"96"},
    {.name = u"Berkelium", .symbol = u"Bk", .atomicNumber = u"97"},
    {.name = u"Californium", .symbol = u"Cf", .atomicNumber = u"98"},
    {.name = u"Einsteinium", .symbol = u"Es", .atomicNumber = u"99"},
    {.name = u"Fermium", .symbol = u"Fm", .atomicNumber = u"100"},
    {.name = u"Mendelevium", .symbol = u"Md", .atomicNumber = u"101"},
    {.name = u"Nobelium", .symbol = u"Nb", .atomicNumber = u"102"},
    {.name = u"Lawrencium", .symbol = u"Lr", .atomicNumber = u"103"},
    {.name = u"Unnilquadium", .symbol = u"Unq", .atomicNumber = u"104"},
    {.name = u"Unnilpentium", .symbol = u"Unp", .atomicNumber = u"105"},
    {.name = u"Unnilhexium", .symbol = u"Unh", .atomicNumber = u"106"},
    {.name = u"Unnilseptium", .symbol = u"Uns", .atomicNumber = u"107"},
    {.name = u"Unniloctium", .symbol = u"Uno", .atomicNumber = u"108"},
    {.name = u"Unnilennium", .symbol = u"Une", .atomicNumber = u"109"},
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
