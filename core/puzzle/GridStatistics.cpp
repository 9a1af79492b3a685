/*
 * Counts the words and squares of a grid and puts the figures into text. gridStatistics goes over
 * the word list first, noting how many words run through each cell, and then over the cells, where
 * these notes tell which squares are unchecked; that order is needed. statisticsText and
 * statisticsDetails only format the result, as one line and as several, and take the grid's kind
 * besides, since figures such as blocks are shown for blocked grids alone.
 */
#include "core/puzzle/GridStatistics.h"

#include "core/puzzle/GridAnalysis.h"

#include <QCoreApplication>
#include <QHash>

#include <vector>

using namespace Qt::StringLiterals;

namespace velmora {

GridStatistics gridStatistics(const LetterGrid& grid)
{
    GridStatistics figures;
    const std::vector<Slot> slots = wordSlots(grid);
    // One counter per cell in row-major order: in a grid 5 wide, cell (3, 2) is at 2 * 5 + 3 = 13.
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
        // A word with a white square reads with a "." and is left out, as its text is not settled
        // yet. Testing for exactly 2 counts a text once however often it stands: TEA three times
        // adds 1, not 2.
        if (!word.contains(u'.') && ++seen[word] == 2)
            ++figures.repeatedWords;
    }
    // Without words the average keeps its starting value instead of dividing by zero.
    if (!slots.empty())
        figures.averageLength = double(cells) / double(slots.size());
    for (int row = 0; row < grid.height(); ++row) {
        for (int col = 0; col < grid.width(); ++col) {
            figures.blocks += grid.isBlock(col, row) ? 1 : 0;
            figures.rebusSquares += grid.isRebus(col, row) ? 1 : 0;
            figures.whiteSquares += grid.isWhiteSquare(col, row) ? 1 : 0;
            // A cell where two words cross has 2. Less than 2 also takes in a word cell that no
            // word runs through, with a count of 0.
            if (grid.isWordCell(col, row) && wordsAt[static_cast<std::size_t>(row * grid.width() + col)] < 2)
                ++figures.uncheckedSquares;
        }
    }
    figures.bars = grid.barCount();
    // The share is of the full rectangle, void cells included: 4 blocks in a grid of 5 by 5 give
    // 0.16.
    figures.blockShare = double(figures.blocks) / double(grid.width() * grid.height());
    return figures;
}

QString statisticsText(const GridStatistics& statistics, GridKind kind)
{
    QStringList parts {QCoreApplication::translate("GridStatistics", "Words: %1 across, %2 down")
                           .arg(statistics.acrossWords)
                           .arg(statistics.downWords)};
    // Added to the words part itself, so it has to come before anything else is appended to the
    // list.
    if (statistics.acrossWords + statistics.downWords > 0)
        parts.last()
            += QCoreApplication::translate("GridStatistics", ", average %1").arg(statistics.averageLength, 0, 'f', 1);
    if (kind == GridKind::Blocked) {
        // arg replaces only a % followed by a number, so the last % of the pattern stays as the
        // percent sign; 38 blocks in 225 cells, about 0.169, show as 17.
        parts.append(QCoreApplication::translate("GridStatistics", "blocks: %1 (%2%)")
                         .arg(statistics.blocks)
                         .arg(qRound(statistics.blockShare * 100)));
        if (statistics.bars > 0)
            parts.append(QCoreApplication::translate("GridStatistics", "bars: %1").arg(statistics.bars));
        if (statistics.rebusSquares > 0)
            parts.append(QCoreApplication::translate("GridStatistics", "rebus: %1").arg(statistics.rebusSquares));
        parts.append(QCoreApplication::translate("GridStatistics", "empty: %1").arg(statistics.whiteSquares));
    }
    parts.append(QCoreApplication::translate("GridStatistics", "unchecked: %1").arg(statistics.uncheckedSquares));
    parts.append(QCoreApplication::translate("GridStatistics", "two-letter: %1").arg(statistics.twoLetterWords));
    parts.append(QCoreApplication::translate("GridStatistics", "repeated: %1").arg(statistics.repeatedWords));
    return parts.join(u" \u00b7 "_s);
}

QString statisticsDetails(const GridStatistics& statistics, GridKind kind)
{
    // The average stands here even when the grid has no words, unlike in statisticsText.
    QStringList lines {
        QCoreApplication::translate("GridStatistics", "Words across: %1, down: %2")
            .arg(statistics.acrossWords)
            .arg(statistics.downWords),
        QCoreApplication::translate("GridStatistics", "Average word length: %1")
            .arg(statistics.averageLength, 0, 'f', 1),
    };
    if (kind == GridKind::Blocked) {
        lines.append(QCoreApplication::translate("GridStatistics", "Blocks: %1 (%2% of the cells)")
                         .arg(statistics.blocks)
                         .arg(qRound(statistics.blockShare * 100)));
        if (statistics.bars > 0)
            lines.append(QCoreApplication::translate("GridStatistics", "Bars: %1").arg(statistics.bars));
        if (statistics.rebusSquares > 0)
            lines.append(QCoreApplication::translate("GridStatistics", "Rebus squares (several letters): %1")
                             .arg(statistics.rebusSquares));
        lines.append(QCoreApplication::translate("GridStatistics", "White squares without a letter: %1")
                         .arg(statistics.whiteSquares));
    }
    lines.append(QCoreApplication::translate("GridStatistics", "Unchecked squares (in one word only): %1")
                     .arg(statistics.uncheckedSquares));
    lines.append(QCoreApplication::translate("GridStatistics", "Two-letter words: %1").arg(statistics.twoLetterWords));
    lines.append(QCoreApplication::translate("GridStatistics", "Words that stand more than once: %1")
                     .arg(statistics.repeatedWords));
    return lines.join(u'\n');
}

} // namespace velmora
