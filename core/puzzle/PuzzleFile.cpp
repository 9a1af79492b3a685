#include "core/puzzle/PuzzleFile.h"

using namespace Qt::StringLiterals;

namespace velmora {

QString unscrambledMessage(const QString& name, int key)
{
    return u"%1 was scrambled: Velmora found its four-digit key, %2, and unscrambled the solution. Exports of it are "
           "not scrambled."_s.arg(name, u"%1"_s.arg(key, 4, 10, QChar(u'0')));
}

QString unplacedCluesMessage(const QList<UnmatchedClue>& clues)
{
    QStringList items;
    for (const UnmatchedClue& clue : clues) {
        items.append((clue.number.isEmpty() ? u"?"_s : clue.number)
            + (clue.direction == Direction::Across ? u" Across \""_s : u" Down \""_s) + clue.text + u'"');
    }
    const QString count = clues.size() == 1 ? u"1 clue matches"_s : u"%1 clues match"_s.arg(clues.size());
    return count + u" no word of the grid: "_s + items.join(u", "_s)
        + u". Save keeps them in the file as they are; the clue editor and the exports leave them out."_s;
}

QString replacedValuesMessage(const QString& name, const QList<ReplacedValue>& replaced)
{
    QStringList held;
    for (const ReplacedValue& value : replaced) {
        QString text = QString::fromUtf8(toJson(value.was, JsonLayout::Compact));
        if (text.size() > 40)
            text = text.left(text.at(38).isHighSurrogate() ? 38 : 39) + u'\u2026';
        held.append(u"\"%1\" held %2"_s.arg(value.key, text));
    }
    const bool one = replaced.size() == 1;
    const bool oneList = one && replaced.first().key != u"clues";
    return u"%1 had no list where the clues you typed go: %2. Velmora saved them as %3 in %4 place, so that they are "
           "kept and other tools read them."_s.arg(
               name, held.join(u", "_s), oneList ? u"a list"_s : u"lists"_s, one ? u"its"_s : u"their"_s);
}

} // namespace velmora
