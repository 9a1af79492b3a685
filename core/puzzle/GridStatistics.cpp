#include "core/puzzle/GridStatistics.h"

#include "core/puzzle/GridAnalysis.h"

#include <QHash>

#include <vector>

using namespace Qt::StringLiterals;

namespace velmora {

GridStatistics gridStatistics(const LetterGrid& grid)
{
    GridStatistics figures;
    const std::vector<Slot> slots = wordSlots(grid);
    std::vector<int> wordsAt(static_cast<std::size_t>(grid.width() * grid.height()), 0);
    QHash<QString, int> seen;
    int cells = 0;
    for (const Slot& slot : slots) {
        (slot.direction == Direction::Across ? figures.acrossWords : figures.downWords) += 1;
        cells += slot.length;
        figures.twoLetterWords += slot.length == 2 ? 1 : 0;
        for (int i = 0; i < slot.length; ++i)
            ++wordsAt[static_cast<std::size_t>(slot.rowAt(i) * grid.width() + slot.colAt(i))];
        const QString word = wordText(grid, slot.col, slot.row, slot.direction);
        if (!word.contains(u'.') && ++seen[word] == 2)
            ++figures.repeatedWords;
    }
    if (!slots.empty())
        figures.averageLength = double(cells) / double(slots.size());
    for (int row = 0; row < grid.height(); ++row) {
        for (int col = 0; col < grid.width(); ++col) {
            figures.blocks += grid.isBlock(col, row) ? 1 : 0;
            figures.rebusSquares += grid.isRebus(col, row) ? 1 : 0;
            figures.whiteSquares += grid.isWhiteSquare(col, row) ? 1 : 0;
            if (grid.isWordCell(col, row) && wordsAt[static_cast<std::size_t>(row * grid.width() + col)] < 2)
                ++figures.uncheckedSquares;
        }
    }
    figures.bars = grid.barCount();
    figures.blockShare = double(figures.blocks) / double(grid.width() * grid.height());
    return figures;
}

QString statisticsText(const GridStatistics& statistics, GridKind kind)
{
    QStringList parts {u"Words: %1 across, %2 down"_s.arg(statistics.acrossWords).arg(statistics.downWords)};
    if (statistics.acrossWords + statistics.downWords > 0)
        parts.last() += u", average %1"_s.arg(statistics.averageLength, 0, 'f', 1);
    if (kind == GridKind::Blocked) {
        parts.append(u"blocks: %1 (%2%)"_s.arg(statistics.blocks).arg(qRound(statistics.blockShare * 100)));
        if (statistics.bars > 0)
            parts.append(u"bars: %1"_s.arg(statistics.bars));
        if (statistics.rebusSquares > 0)
            parts.append(u"rebus: %1"_s.arg(statistics.rebusSquares));
        parts.append(u"empty: %1"_s.arg(statistics.whiteSquares));
    }
    parts.append(u"unchecked: %1"_s.arg(statistics.uncheckedSquares));
    parts.append(u"two-letter: %1"_s.arg(statistics.twoLetterWords));
    parts.append(u"repeated: %1"_s.arg(statistics.repeatedWords));
    return parts.join(u" \u00b7 "_s);
}

QString statisticsDetails(const GridStatistics& statistics, GridKind kind)
{
    QStringList lines {
        u"Words across: %1, down: %2"_s.arg(statistics.acrossWords).arg(statistics.downWords),
        u"Average word length: %1"_s.arg(statistics.averageLength, 0, 'f', 1),
    };
    if (kind == GridKind::Blocked) {
        lines.append(
            u"Blocks: %1 (%2% of the cells)"_s.arg(statistics.blocks).arg(qRound(statistics.blockShare * 100)));
        if (statistics.bars > 0)
            lines.append(u"Bars: %1"_s.arg(statistics.bars));
        if (statistics.rebusSquares > 0)
            lines.append(u"Rebus squares (several letters): %1"_s.arg(statistics.rebusSquares));
        lines.append(u"White squares without a letter: %1"_s.arg(statistics.whiteSquares));
    }
    lines.append(u"Unchecked squares (in one word only): %1"_s.arg(statistics.uncheckedSquares));
    lines.append(u"Two-letter words: %1"_s.arg(statistics.twoLetterWords));
    lines.append(u"Words that stand more than once: %1"_s.arg(statistics.repeatedWords));
    return lines.join(u'\n');
}

} // namespace velmora
