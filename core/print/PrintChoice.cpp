/*
 * Picks the paper size and the parts to print that are offered before the author chooses, from the
 * system's locale.
 */
#include "core/print/PrintChoice.h"

#include <algorithm>
#include <array>

namespace velmora {

PaperSize defaultPaper(const QLocale& locale)
{
    // The territories that use Letter paper (Unicode CLDR's supplemental measurement data).
    static constexpr std::array letterTerritories {QLocale::Belize, QLocale::Canada, QLocale::Chile, QLocale::Colombia,
        QLocale::CostaRica, QLocale::Guatemala, QLocale::Mexico, QLocale::Nicaragua, QLocale::Panama,
        QLocale::Philippines, QLocale::PuertoRico, QLocale::ElSalvador, QLocale::UnitedStates, QLocale::Venezuela};
    // Only the territory counts, not the language: Canada gets Letter in English and in French,
    // and any territory not listed gets A4.
    const bool letter
        = std::find(letterTerritories.begin(), letterTerritories.end(), locale.territory()) != letterTerritories.end();
    return letter ? PaperSize::Letter : PaperSize::A4;
}

PrintChoice defaultPrintChoice()
{
    return {defaultPaper(QLocale::system()), PrintParts::Both};
}

} // namespace velmora
