/*
 * Turns a grid and a request into the tables the fill search works on. It marks the squares asked
 * for, sorts the slots into those that get a word and those that only have to stay possible, and
 * bars the words finished slots hold. Each slot then gets its cells, its Never Here words and its
 * previous word. Crossings are linked in a last pass, because a slot may cross one that is added
 * after it.
 */
#include "core/words/FillProblem.h"

#include "core/words/SlotWords.h"

#include <algorithm>

namespace velmora {

namespace {
void setBit(std::vector<std::uint64_t>& bits, int number)
{
    // find gives a negative number for a word the lists lack, and there is then nothing to bar.
    // Number 70 sets bit 6 of the second block.
    if (number >= 0)
        bits[static_cast<std::size_t>(number / 64)] |= std::uint64_t(1) << (number % 64);
}

} // namespace

FillProblem fillProblem(const WordSelection& words, const LetterGrid& grid, const FillRequest& request)
{
    const WordIndex& index = words.index();
    const int width = grid.width();
    FillProblem problem;
    // With no cells in the request every square starts as asked for, and isAsked narrows that to
    // the white ones. Cells outside the grid are ignored.
    std::vector<char> asked(static_cast<std::size_t>(width * grid.height()), request.cells.empty() ? 1 : 0);
    for (const QPoint& cell : request.cells) {
        if (grid.contains(cell.x(), cell.y()))
            asked[static_cast<std::size_t>(cell.y() * width + cell.x())] = 1;
    }
    const auto isAsked = [&](int col, int row) {
        return grid.isWhiteSquare(col, row) && asked[static_cast<std::size_t>(row * width + col)] != 0;
    };
    for (int length = 0; length <= WordIndex::MaximumLength; ++length) {
        std::vector<std::uint64_t>& bits = problem.excluded[static_cast<std::size_t>(length)];
        // The bitset gets its full size before the bans are copied in, so that it can also take
        // the finished words' bits when nothing is banned.
        bits.assign(static_cast<std::size_t>(index.bitsetWords(length)), 0);
        const std::span<const std::uint64_t> banned = words.unfillable(length);
        std::copy(banned.begin(), banned.end(), bits.begin());
    }

    // the chosen slots first, then the slots that cross them in a white square not asked for
    const std::vector<Slot> all = wordSlots(grid);
    std::vector<int> kind(all.size(), 0); // 1 chosen, 2 kept possible
    std::vector<char> inChosen(asked.size(), 0);
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Slot& slot = all[i];
        bool white = false;
        bool chosen = false;
        for (int p = 0; p < slot.length; ++p) {
            white = white || grid.isWhiteSquare(slot.colAt(p), slot.rowAt(p));
            chosen = chosen || isAsked(slot.colAt(p), slot.rowAt(p));
        }
        if (!white) {
            // a finished word is not used again, nor the same word with an S more or less
            const QByteArray word = slotPattern(grid, slot);
            const auto length = static_cast<std::size_t>(word.size());
            if (word.size() > WordIndex::MaximumLength)
                continue;
            // Word numbers count within one length, so each form goes into the bitset of its own
            // length. A finished CATS bars CATS and CATSS, and CAT among the words of three
            // letters; a finished CAT bars CATS too.
            setBit(problem.excluded[length], index.find(word));
            // excluded ends at MaximumLength, so a word of that length has no bitset for its
            // longer form.
            if (word.size() < WordIndex::MaximumLength)
                setBit(problem.excluded[length + 1], index.find(word + 'S'));
            if (word.endsWith('S'))
                setBit(problem.excluded[length - 1], index.find(word.chopped(1)));
        } else if (chosen) {
            kind[i] = 1;
            for (int p = 0; p < slot.length; ++p)
                inChosen[static_cast<std::size_t>(slot.rowAt(p) * width + slot.colAt(p))] = 1;
        }
    }
    // This needs inChosen complete, hence a second pass over the slots. A white square shared with
    // a chosen slot cannot be one asked for, or this slot would be chosen as well.
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Slot& slot = all[i];
        for (int p = 0; p < slot.length && kind[i] == 0; ++p) {
            const int col = slot.colAt(p);
            const int row = slot.rowAt(p);
            if (grid.isWhiteSquare(col, row) && inChosen[static_cast<std::size_t>(row * width + col)] != 0)
                kind[i] = 2;
        }
    }

    LetterGrid before = grid; // the previous fill's letters, for Fill Again
    for (const auto& [cell, letter] : request.previous) {
        if (isAsked(cell.x(), cell.y()))
            before.setCell(cell.x(), cell.y(), QString(letter));
    }
    std::vector<int> slotAt(asked.size() * 2, -1); // square * 2 + direction
    std::vector<std::vector<int>> firsts; // of each slot of the problem, the letter position of each square
    const int squares = width * grid.height();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (kind[i] == 0)
            continue;
        const Slot& slot = all[i];
        FillSlot fill;
        fill.slot = slot;
        fill.chosen = kind[i] == 1;
        const SlotSpelling spelling = slotSpelling(grid, slot);
        fill.length = static_cast<int>(spelling.pattern.size());
        for (int p = 0; p < slot.length; ++p) {
            const int cell = slot.rowAt(p) * width + slot.colAt(p);
            if (grid.isRebus(slot.colAt(p), slot.rowAt(p))) {
                // each letter a fixed cell of its own
                for (const QChar letter : grid.cell(slot.colAt(p), slot.rowAt(p))) {
                    // Fixed cells are numbered on from the last grid square: in a 15 by 15 grid
                    // the first rebus letter gets cell 225, the next 226. The number is taken
                    // before the letter is appended.
                    fill.cells.push_back(squares + static_cast<int>(problem.fixedLetters.size()));
                    problem.fixedLetters += static_cast<char>(letter.unicode());
                }
                continue;
            }
            fill.cells.push_back(cell);
            // Each square has two entries, Across then Down: cell 18 uses 36 and 37. The value is
            // the index this slot is about to get in problem.slots, so it must be set before the
            // push below.
            slotAt[static_cast<std::size_t>(cell * 2 + (slot.direction == Direction::Down ? 1 : 0))]
                = static_cast<int>(problem.slots.size());
            if (fill.chosen && isAsked(slot.colAt(p), slot.rowAt(p)))
                problem.cells.push_back(cell);
        }
        firsts.push_back(spelling.first);
        if (fill.chosen) {
            ++problem.chosen;
            for (const auto& [place, word] : request.neverHere) {
                const int number = index.find(word.toUpper());
                if (place == SlotPlace {slot.col, slot.row, slot.direction} && number >= 0)
                    fill.neverHere.push_back(number);
            }
            if (!request.previous.empty()) {
                const QByteArray word = slotPattern(before, slot);
                // A slot the previous fill left open, or whose word is not in the lists, has no
                // word to compare with and keeps -1.
                fill.previous = word.contains('.') ? -1 : index.find(word);
            }
        }
        problem.slots.push_back(std::move(fill));
    }
    for (FillSlot& fill : problem.slots) {
        const int across = fill.slot.direction == Direction::Across ? 1 : 0;
        for (const int cell : fill.cells) {
            // An Across slot looks up the Down entry of its square and a Down slot the Across
            // entry. Squares whose other slot is not part of the problem give -1, as do the fixed
            // cells.
            const int crossing = cell < squares ? slotAt[static_cast<std::size_t>(cell * 2 + across)] : -1;
            fill.crossing.push_back(crossing);
            if (crossing < 0) {
                fill.crossingAt.push_back(-1);
                continue;
            }
            const int square
                = problem.slots[static_cast<std::size_t>(crossing)].slot.indexOf(cell % width, cell / width);
            // A square's place in the slot is not its letter position once a rebus square comes
            // before it: with two letters in the second square, the third square's letter is at
            // position 3, not 2.
            fill.crossingAt.push_back(firsts[static_cast<std::size_t>(crossing)][static_cast<std::size_t>(square)]);
        }
    }
    // A square with a chosen slot in both directions was added twice.
    std::sort(problem.cells.begin(), problem.cells.end());
    problem.cells.erase(std::unique(problem.cells.begin(), problem.cells.end()), problem.cells.end());
    return problem;
}

} // namespace velmora
