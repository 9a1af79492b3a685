#include "core/formats/ExportedWords.h"

#include "core/Error.h"
#include "core/puzzle/ClueMarkup.h"

#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
/* the tag as the formats write it: b, i, u, s, sub, sup or span; "" for any other */
QString keptTag(const QString& name)
{
    if (name == u"em")
        return u"i"_s;
    if (name == u"strong")
        return u"b"_s;
    if (name == u"strike" || name == u"del")
        return u"s"_s;
    static const char16_t* const kept[] = {u"b", u"i", u"u", u"s", u"sub", u"sup", u"span"};
    return std::any_of(std::begin(kept), std::end(kept), [&name](const char16_t* tag) { return name == tag; })
        ? name
        : QString();
}

/* the text without the characters XML 1.0 cannot hold */
QString xmlCharacters(const QString& text)
{
    QString kept;
    kept.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            kept += c;
            kept += text.at(++i);
        } else if (!c.isSurrogate() && (c.unicode() >= 0x20 || c == u'\t' || c == u'\n' || c == u'\r')
            && c.unicode() != 0xFFFE && c.unicode() != 0xFFFF) {
            kept += c;
        }
    }
    return kept;
}
} // namespace

std::vector<MarkupPiece> markupPieces(QStringView markup)
{
    static const QRegularExpression tag(u"<\\s*(/?)\\s*([A-Za-z][A-Za-z0-9]*)[^>]*>"_s);
    std::vector<MarkupPiece> pieces;
    QStringList open;
    const auto addText = [&pieces](QStringView part) {
        const QString text = xmlCharacters(clueMarkupToText(part));
        if (text.isEmpty())
            return;
        if (!pieces.empty() && pieces.back().kind == MarkupPiece::Text)
            pieces.back().text += text;
        else
            pieces.push_back({MarkupPiece::Text, text});
    };
    qsizetype at = 0;
    auto matches = tag.globalMatch(markup);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        addText(markup.mid(at, match.capturedStart() - at));
        at = match.capturedEnd();
        const QString name = match.captured(2).toLower();
        if (name == u"br") {
            pieces.push_back({MarkupPiece::Break, {}});
            continue;
        }
        const QString kept = keptTag(name);
        if (kept.isEmpty())
            continue;
        if (match.captured(1).isEmpty()) {
            pieces.push_back({MarkupPiece::Open, kept});
            open.append(kept);
        } else if (open.contains(kept)) {
            // the tags opened inside it close first
            while (!open.isEmpty()) {
                const QString last = open.takeLast();
                pieces.push_back({MarkupPiece::Close, last});
                if (last == kept)
                    break;
            }
        }
    }
    addText(markup.mid(at));
    while (!open.isEmpty())
        pieces.push_back({MarkupPiece::Close, open.takeLast()});
    return pieces;
}

ExportedPuzzle exportedPuzzle(const Puzzle& puzzle, bool ownNumbers)
{
    ExportedPuzzle exported;
    exported.puzzle = withTablesFromGrid(puzzle);
    Puzzle& saved = exported.puzzle;
    saved.links = linksWithin(puzzle.links, puzzle.grid);
    if (!ownNumbers) {
        saved.numbers = {};
        for (ClueLink& link : saved.links)
            link.label.clear();
    }
    if (saved.grid.isBlocked()) {
        exported.area = wholeGrid(saved.grid);
    } else {
        const GridSize size = FindGridSize(saved.grid);
        if (size.isEmpty())
            throw Error(noLettersReason(u"export"));
        exported.area = size.rect();
    }
    std::size_t across = 0;
    std::size_t down = 0;
    for (const Slot& slot : wordSlots(saved.grid)) {
        const bool isAcross = slot.direction == Direction::Across;
        const ClueRow& row = isAcross ? saved.across[across++] : saved.down[down++];
        ExportedWord word {slot, clueLabel(saved, wordRefOf(slot)), row.clue, {}};
        if (const ClueLink* link = clueLinkOf(saved, wordRefOf(slot))) {
            for (const WordRef& next : link->continued) {
                if (const std::optional<Slot> continued = slotAt(saved.grid, next.col, next.row, next.direction))
                    word.continued.push_back(*continued);
            }
        }
        if (word.clue.isEmpty()) {
            // the format wants a clue for each word: one that goes on from a linked clue says where it starts
            if (const std::optional<WordRef> first = continuedFrom(saved, wordRefOf(slot)))
                word.clue = clueTextToMarkup(seeClue(saved, *first));
        }
        (isAcross ? exported.across : exported.down).push_back(std::move(word));
    }
    return exported;
}

} // namespace velmora
