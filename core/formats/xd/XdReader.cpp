#include "core/formats/xd/XdReader.h"

#include "core/Error.h"
#include "core/formats/Refusals.h"
#include "core/formats/xd/XdSections.h"
#include "core/puzzle/ClueMarkup.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

#include <map>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
/* the cells of a grid row: one character each, a character outside the BMP too */
QStringList cellsOf(const QString& row)
{
    QStringList cells;
    for (qsizetype i = 0; i < row.size(); ++i) {
        const qsizetype length = row.at(i).isHighSurrogate() && i + 1 < row.size() ? 2 : 1;
        cells.append(row.mid(i, length));
        i += length - 1;
    }
    return cells;
}

/* the header's "Rebus: 1=HEART 2=DIAMOND": each key of one character with its letters */
std::map<QString, QString> rebusKeys(const QString& header)
{
    std::map<QString, QString> keys;
    for (const QString& rule : header.split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts)) {
        const qsizetype equals = rule.indexOf(u'=', 1);
        if (equals > 0 && cellsOf(rule.left(equals)).size() == 1)
            keys.try_emplace(rule.left(equals), rule.mid(equals + 1));
    }
    return keys;
}

/* A square's look in a "## Design" section. */
struct Design {
    bool circle = false;
    bool shaded = false;
    bool bars[4] = {false, false, false, false}; // by Side
};

/* the design of each square: the section's <style> rules ("O { background: circle }"), then a grid of their keys */
std::map<std::pair<int, int>, Design> designOf(const QStringList& lines)
{
    std::map<std::pair<int, int>, Design> squares;
    const QString all = lines.join(u'\n');
    const qsizetype open = all.indexOf(u"<style>"_s);
    const qsizetype close = all.indexOf(u"</style>"_s);
    if (open < 0 || close < open)
        return squares;
    std::map<QString, Design> styles;
    static const QRegularExpression rule(u"(\\S)\\s*\\{([^}]*)\\}"_s);
    auto rules = rule.globalMatch(all.mid(open + 7, close - open - 7));
    while (rules.hasNext()) {
        const QRegularExpressionMatch match = rules.next();
        Design design;
        for (const QString& property : match.captured(2).split(u';', Qt::SkipEmptyParts)) {
            const QString key = property.section(u':', 0, 0).trimmed().toLower();
            const QString value = property.section(u':', 1).trimmed().toLower();
            if (key == u"background" && value == u"circle")
                design.circle = true;
            else if (key.startsWith(u"background") && !value.isEmpty() && value != u"#ffffff" && value != u"white")
                design.shaded = true;
            const char16_t* const bars[] = {u"bar-top", u"bar-right", u"bar-bottom", u"bar-left"};
            for (int side = 0; side < 4; ++side)
                design.bars[side] = design.bars[side] || (key == bars[side] && value == u"true");
        }
        styles[match.captured(1)] = design;
    }
    const QStringList grid = all.mid(close + 8).split(u'\n', Qt::SkipEmptyParts);
    for (int row = 0; row < grid.size(); ++row) {
        const QStringList keys = cellsOf(grid.at(row).trimmed());
        for (int col = 0; col < keys.size(); ++col) {
            if (const auto style = styles.find(keys.at(col)); style != styles.end())
                squares[{col, row}] = style->second;
        }
    }
    return squares;
}
} // namespace

QString xdClueToMarkup(QStringView given)
{
    // a control character is no part of a clue: a tab reads as a space, the others not at all, as every written file
    // leaves them out
    QString text;
    text.reserve(given.size());
    for (const QChar c : given) {
        if (c == u'\t' || c == u'\r')
            text += u' ';
        else if (c.unicode() >= 0x20 && c.unicode() != 0x7F && c.unicode() != 0xFFFE && c.unicode() != 0xFFFF)
            text += c;
    }
    static const std::pair<QChar, const char16_t*> marks[]
        = {{u'/', u"i"}, {u'*', u"b"}, {u'_', u"u"}, {u'-', u"s"}, {u'~', u"sub"}, {u'^', u"sup"}};
    const auto tagOf = [](QChar mark) -> const char16_t* {
        for (const auto& [character, tag] : marks) {
            if (character == mark)
                return tag;
        }
        return nullptr;
    };
    QString markup;
    QString open; // the marks of the tags open, innermost last
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const QChar next = i + 1 < text.size() ? text.at(i + 1) : QChar();
        if (c == u'{' && tagOf(next)) {
            markup += u'<' + QString::fromUtf16(tagOf(next)) + u'>';
            open += next;
            ++i;
        } else if (!open.isEmpty() && c == open.back() && next == u'}') {
            markup += u"</"_s + QString::fromUtf16(tagOf(c)) + u'>';
            open.chop(1);
            ++i;
        } else if (c == u'\\') {
            markup += u"<br>"_s;
        } else {
            markup += clueTextToMarkup(QStringView(text).mid(i, 1));
        }
    }
    while (!open.isEmpty()) {
        markup += u"</"_s + QString::fromUtf16(tagOf(open.back())) + u'>';
        open.chop(1);
    }
    return markup;
}

XdRead readXd(QByteArrayView bytes, const QString& path)
{
    const auto refuse = [&path](const QString& reason) { throw Error(QFileInfo(path).fileName() + u' ' + reason); };
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    const xd::Sections sections = xd::sectionsOf(QString::fromUtf8(bytes));
    const auto header = [&sections](const QString& key) {
        const auto found = sections.metadata.find(key);
        return found == sections.metadata.end() || found->second == u"N/A" ? QString() : found->second;
    };
    if (sections.grid.isEmpty())
        refuse(noGridReason(QCoreApplication::translate("XdReader", "it has no grid section")));
    std::vector<QStringList> rows;
    for (const QString& line : sections.grid)
        rows.push_back(cellsOf(line));
    const int height = int(rows.size());
    const int width = int(rows.front().size());
    if (tooLargeForVelmora(width, height))
        refuse(tooLargeReason(QString::number(width), QString::number(height)));
    for (const QStringList& row : rows) {
        if (row.size() != width) {
            refuse(damagedReason(
                QCoreApplication::translate("XdReader", "the rows of its grid are not all %1 squares wide")
                    .arg(width)));
        }
    }

    XdRead read;
    Puzzle& puzzle = read.puzzle;
    LetterGrid grid = blockedGridOfSize(width, height);
    const std::map<QString, QString> keys = rebusKeys(header(u"rebus"_s));
    const CellMark special
        = header(u"special"_s).startsWith(u"shade"_s, Qt::CaseInsensitive) ? CellMark::Shade : CellMark::Circle;
    // "." is a block in files that write blocks so, an empty square beside "#" blocks
    const bool dotIsBlock = !sections.grid.join(QString()).contains(u'#');
    for (int row = 0; row < height; ++row) {
        for (int col = 0; col < width; ++col) {
            const QString cell = rows[std::size_t(row)].at(col);
            const QChar first = cell.at(0);
            if (cell == u"#" || (cell == u"." && dotIsBlock)) {
                grid.setKindAt(col, row, CellKind::Block);
                continue;
            }
            if (cell == u"_") {
                grid.setKindAt(col, row, CellKind::Void);
                continue;
            }
            if (cell == u".")
                continue; // a white square
            const auto key = keys.find(cell);
            const QString letters = key != keys.end() ? key->second : cell;
            const bool isLetter = cell.size() == 1 && first.unicode() < 128 && first.isLetter();
            std::optional<QString> entry = key != keys.end() || isLetter ? squareEntry(letters) : std::nullopt;
            bool lowerCase = cell.size() == 1 && first >= u'a' && first <= u'z';
            if (!entry || entry->isEmpty()) {
                // an accented letter the grid holds without its accent, if the author agrees (openPuzzleFile)
                const std::optional<QChar> folded = letterWithoutAccent(letters);
                if (!folded)
                    refuse(letterReason(letters, row, col));
                read.folded.push_back({letters, *folded, row, col});
                entry = QString(*folded);
                lowerCase = key == keys.end() && letters.isLower();
            }
            grid.setCell(col, row, *entry);
            if (lowerCase)
                puzzle.styles.set(col, row, special, true);
        }
    }
    for (const auto& [square, design] : designOf(sections.design)) {
        const auto [col, row] = square;
        if (!grid.isWordCell(col, row))
            continue;
        puzzle.styles.set(col, row, CellMark::Circle, puzzle.styles.has(col, row, CellMark::Circle) || design.circle);
        puzzle.styles.set(col, row, CellMark::Shade, puzzle.styles.has(col, row, CellMark::Shade) || design.shaded);
        for (const Side side : {Side::Top, Side::Right, Side::Bottom, Side::Left}) {
            if (design.bars[static_cast<int>(side)])
                grid.setBar(col, row, side, true);
        }
    }
    puzzle.grid = grid;
    puzzle.symmetry = symmetryOfBlocks(grid);
    puzzle.properties.title = header(u"title"_s);
    puzzle.properties.author = header(u"author"_s);
    puzzle.properties.copyright = header(u"copyright"_s);
    puzzle.properties.notes = sections.notes;
    for (const QString& key : {u"notes"_s, u"description"_s}) {
        if (puzzle.properties.notes.isEmpty())
            puzzle.properties.notes = header(key);
    }
    StoredClues none;
    GenerateClues(grid, puzzle.across, puzzle.down, none);

    // "A12. Clue ~ ANSWER": the clue up to the last " ~ ", the answer (which the grid's letters say) after it
    static const QRegularExpression clueLine(u"^([A-Za-z])([0-9]+)\\s*\\.\\s?(.*)$"_s);
    std::vector<Slot> across;
    std::vector<Slot> down;
    for (const Slot& slot : wordSlots(grid))
        (slot.direction == Direction::Across ? across : down).push_back(slot);
    std::vector<bool> takenAcross(across.size(), false);
    std::vector<bool> takenDown(down.size(), false);
    for (const QString& line : sections.clues) {
        const QRegularExpressionMatch match = clueLine.match(line);
        if (!match.hasMatch())
            continue; // a clue's metadata ("A1 ^Refs: A5"), or anything else
        QString body = match.captured(3);
        if (const qsizetype tilde = body.lastIndexOf(u" ~ "_s); tilde >= 0)
            body = body.left(tilde);
        else if (body.endsWith(u" ~"_s))
            body.chop(2);
        const QString clue = xdClueToMarkup(body).trimmed(); // trimmed after the control characters went
        const QString group = match.captured(1).toUpper();
        const QString number = match.captured(2);
        if (group != u"A" && group != u"D") {
            // another group of clues: a list of its own, named by the group's letter
            auto list = std::find_if(puzzle.extraClues.begin(), puzzle.extraClues.end(),
                [&group](const ExtraClueList& l) { return l.key == group; });
            if (list == puzzle.extraClues.end())
                list = puzzle.extraClues.insert(puzzle.extraClues.end(), {group, {}});
            list->clues.push_back({number, {}, clue});
            continue;
        }
        const bool isAcross = group == u"A";
        const std::vector<Slot>& slots = isAcross ? across : down;
        std::vector<bool>& taken = isAcross ? takenAcross : takenDown;
        const auto slot = std::find_if(
            slots.begin(), slots.end(), [&number](const Slot& s) { return QString::number(s.number) == number; });
        const auto index = static_cast<std::size_t>(slot - slots.begin());
        if (slot == slots.end() || taken[index]) {
            read.unloaded.push_back({cluePlace(number, isAcross), clueMarkupToText(clue)});
            continue;
        }
        taken[index] = true;
        (isAcross ? puzzle.across : puzzle.down)[index].clue = clue;
    }
    return read;
}

} // namespace velmora
