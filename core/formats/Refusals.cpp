/*
 * Supplies the translated sentences with which the format readers refuse a puzzle file or report
 * on its clues, and two tests that go with them: one for grid size, one for accented letters. The
 * functions share no state and can be called in any order. Most return a predicate without its
 * subject, so the caller has to put the file's name in front. The limits in the sentences come
 * from constants, so a changed limit changes the text too.
 */
#include "core/formats/Refusals.h"

#include "core/language/Language.h"
#include "core/puzzle/LetterGrid.h"

#include <QCoreApplication>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace velmora {

// Only the upper bound is tested: 0, a negative size and NaN all return false, so false does not
// mean the size is usable.
bool tooLargeForVelmora(double width, double height)
{
    return width > LetterGrid::MaximumSize || height > LetterGrid::MaximumSize;
}

QString tooLargeReason(const QString& width, const QString& height)
{
    // The two-argument arg fills %1 and %2 in one pass; the last one fills both places of %3.
    return QCoreApplication::translate(
        "Refusals", "is a %1 \u00d7 %2 puzzle; Velmora's grids are at most %3 \u00d7 %3.")
        .arg(width, height)
        .arg(LetterGrid::MaximumSize);
}

QString notACrosswordFileReason()
{
    return QCoreApplication::translate("Refusals",
        "is not a crossword file Velmora reads: it is not an .ipuz (JSON), Across Lite .puz, .jpz (Crossword "
        "Compiler) or .xd file.");
}

QString fileTooLargeReason()
{
    return QCoreApplication::translate(
        "Refusals", "is not a crossword file Velmora reads: it is larger than %1 MiB, far larger than any crossword.")
        .arg(MaximumPuzzleFileSize / MiB);
}

std::optional<QChar> letterWithoutAccent(const QString& letter)
{
    const QString decomposed = letter.normalized(QString::NormalizationForm_D);
    // É decomposes to E and a combining acute, so it passes. Ø has no decomposition and a plain E
    // needs none: both stay one character long and give nothing, as does empty text.
    if (decomposed.size() < 2
        || !std::all_of(decomposed.begin() + 1, decomposed.end(), [](QChar ch) { return ch.isMark(); }))
        return std::nullopt;
    // A lower-case é gives E. The range test turns away accented letters of other alphabets, such
    // as the Cyrillic й.
    const QChar base = decomposed.at(0).toUpper();
    if (base < u'A' || base > u'Z')
        return std::nullopt;
    return base;
}

QString letterReason(const QString& text, int row, int col)
{
    return QCoreApplication::translate(
        "Refusals", "holds \"%1\" in row %2, column %3; Velmora's grids hold the letters A to Z only.")
        .arg(text)
        .arg(row + 1)
        .arg(col + 1);
}

QString noGridReason(const QString& detail)
{
    return QCoreApplication::translate("Refusals", "holds no grid: %1.").arg(detail);
}

QString damagedReason(const QString& detail)
{
    return QCoreApplication::translate(
        "Refusals", "is damaged: %1. Open a copy saved before it was damaged, or ask its maker for the file again.")
        .arg(detail);
}

QString cluePlace(const QString& number, bool across)
{
    return (across ? QCoreApplication::translate("Refusals", "%1 Across")
                   : QCoreApplication::translate("Refusals", "%1 Down"))
        .arg(number);
}

QString unloadedCluesMessage(const std::vector<UnloadedClue>& clues)
{
    QStringList items;
    for (const UnloadedClue& clue : clues)
        items.append(clue.place + u" \""_s + clue.clue + u'"');
    // The clue texts go in after countedText has returned, so a %n inside a clue is left as it is.
    return countedText("Refusals",
        QT_TRANSLATE_N_NOOP("Refusals", "%n clues did not match a word and were not loaded: %1"),
        "1 clue did not match a word and was not loaded: %1", static_cast<qsizetype>(clues.size()))
        .arg(items.join(u", "_s));
}

} // namespace velmora
