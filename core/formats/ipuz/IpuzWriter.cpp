#include "core/formats/ipuz/IpuzWriter.h"

#include "core/Error.h"
#include "core/FileWriter.h"
#include "core/Json.h"
#include "core/formats/Refusals.h"
#include "core/formats/ipuz/IpuzClueWriter.h"
#include "core/formats/ipuz/IpuzExtensions.h"
#include "core/formats/ipuz/IpuzGridWriter.h"
#include "core/puzzle/ClueMarkup.h"

#include <QFileInfo>
#include <QSize>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

const QString CrosswordKind = u"http://ipuz.org/crossword#1"_s;
const QString DiagramlessKind = u"http://ipuz.org/crossword/diagramless#1"_s;

/* the file's "kind" with the diagramless kind in place of its crossword kind when the grid is diagramless, and the
   crossword kind in place of the diagramless one when it is not; as it was while it says what the grid is */
JsonArray kindsOf(const JsonArray& given, bool diagramless)
{
    const auto isDiagramless
        = [](const JsonValue& kind) { return kind.toString().contains(u"/crossword/diagramless"_s); };
    const bool says = std::any_of(given.begin(), given.end(), isDiagramless);
    if (says == diagramless)
        return given;
    JsonArray kinds;
    bool replaced = false;
    for (const JsonValue& kind : given) {
        const bool crossword = kind.toString().contains(u"ipuz.org/crossword"_s);
        if (diagramless && crossword && !replaced) {
            kinds.append(DiagramlessKind);
            replaced = true;
        } else if (!diagramless && isDiagramless(kind)) {
            if (!replaced)
                kinds.append(CrosswordKind);
            replaced = true;
        } else {
            kinds.append(kind);
        }
    }
    if (!replaced)
        kinds.insert(0, diagramless ? DiagramlessKind : CrosswordKind);
    return kinds;
}

/* returns whether every cell of the grid at or past column width, or at or past row height, is void */
bool voidPast(const LetterGrid& grid, int width, int height)
{
    for (int row = 0; row < grid.height(); ++row) {
        for (int col = 0; col < grid.width(); ++col) {
            if ((col >= width || row >= height) && grid.kindAt(col, row) != CellKind::Void)
                return false;
        }
    }
    return true;
}

/* the size the file is written at: the grid's, or the opened file's own where void cells made a side of it up to
   MinimumSize and are void still */
QSize writtenSize(const LetterGrid& grid, const ipuz::WriteBase& base)
{
    QSize size(grid.width(), grid.height());
    if (!base.opened) {
        // a grid that void cells made up to MinimumSize (a smaller file of another format) keeps its own size
        while (size.width() > 1 && grid.width() == LetterGrid::MinimumSize
            && voidPast(grid, size.width() - 1, grid.height()))
            size.setWidth(size.width() - 1);
        while (size.height() > 1 && grid.height() == LetterGrid::MinimumSize
            && voidPast(grid, grid.width(), size.height() - 1))
            size.setHeight(size.height() - 1);
        return size;
    }
    const int width = base.opened->width;
    const int height = base.opened->height;
    if (width < grid.width() && grid.width() == LetterGrid::MinimumSize && voidPast(grid, width, grid.height()))
        size.setWidth(width);
    if (height < grid.height() && grid.height() == LetterGrid::MinimumSize && voidPast(grid, grid.width(), height))
        size.setHeight(height);
    return size;
}

/* the file's width or height: the value it gave, when it is the same number */
JsonValue dimension(const JsonValue& given, int cells)
{
    const bool same = (given.isNumber() && given.toDouble() == cells)
        || (given.isString() && given.toString().toInt() == cells && given.toString().trimmed() == given.toString());
    return same ? given : JsonValue(cells);
}

/* a title, author, copyright or note as the file holds it: as typed, as other readers show a text without mark-up
   ("Fierce & Fabulous"); only a text that HTML would show otherwise ("<b>", "&amp;" typed as such) as mark-up that
   shows it, so that Velmora reads back what was typed */
QString plainTextField(const QString& text)
{
    return clueMarkupToText(text) == text ? text : clueTextToMarkup(text);
}

/* the properties over the file's: a text Velmora shows as the file has it stays as the file gives it */
void writeProperties(JsonObject& file, const PuzzleProperties& properties, const ipuz::WriteBase& base)
{
    const std::pair<QString, const QString*> texts[] = {{u"title"_s, &properties.title},
        {u"author"_s, &properties.author}, {u"copyright"_s, &properties.copyright}, {u"notes"_s, &properties.notes}};
    for (const auto& [key, text] : texts) {
        if (base.opened && clueMarkupToText(base.file.value(key).toString()) == *text)
            continue;
        if (text->isEmpty())
            file.remove(key);
        else
            file.insert(key, plainTextField(*text));
    }
}

} // namespace

QByteArray ipuzBytes(const Puzzle& puzzle, const QString& origin)
{
    return ipuzSave(puzzle, origin).bytes;
}

IpuzSave ipuzSave(const Puzzle& puzzle, const QString& origin)
{
    IpuzSave save;
    const Puzzle saved = withTablesFromGrid(puzzle);
    const ipuz::WriteBase base = ipuz::writeBaseOf(puzzle);
    const QSize size = writtenSize(saved.grid, base);

    JsonObject file = base.file;
    if (!base.opened) {
        file.insert(u"version"_s, u"http://ipuz.org/v2"_s);
        file.insert(u"kind"_s, JsonArray {saved.grid.isDiagramless() ? DiagramlessKind : CrosswordKind});
        file.insert(u"block"_s, base.block);
        file.insert(u"empty"_s, base.empty);
    } else if (const JsonArray kinds = kindsOf(base.file.value(u"kind"_s).toArray(), saved.grid.isDiagramless());
               kinds != base.file.value(u"kind"_s).toArray())
        file.insert(u"kind"_s, kinds);
    // a file that gives its size by its arrays alone keeps doing so while the size stays
    const bool sizeByArrays
        = base.opened && !base.file.contains(u"dimensions"_s) && size == QSize(base.opened->width, base.opened->height);
    if (!sizeByArrays) {
        const JsonObject given = base.file.value(u"dimensions"_s).toObject();
        JsonObject dimensions = given;
        dimensions.insert(u"width"_s, dimension(given.value(u"width"_s), size.width()));
        dimensions.insert(u"height"_s, dimension(given.value(u"height"_s), size.height()));
        file.insert(u"dimensions"_s, dimensions);
    }
    file.insert(u"puzzle"_s, ipuz::puzzleArray(saved, base, size.width(), size.height()));
    if (const std::optional<JsonArray> solution = ipuz::solutionArray(saved, base, size.width(), size.height()))
        file.insert(u"solution"_s, *solution);
    const JsonObject lists = ipuz::clueListsOf(saved, base, save.replaced);
    const JsonValue given = base.file.value(u"clues"_s);
    // clues that are no object, or none at all, stay so while there is no clue to keep in them
    if ((given.isUndefined() && !base.opened) || given.isObject() || !lists.isEmpty()) {
        if (!given.isUndefined() && !given.isObject())
            save.replaced.prepend({u"clues"_s, given});
        file.insert(u"clues"_s, lists);
    }
    file.insert(u"origin"_s, origin);
    file.insert(QString::fromUtf16(VelmoraExtension), gridExtension(saved));
    writeProperties(file, puzzle.properties, base);
    // the puzzle's own messages, or none: a file that had them loses them when the author emptied them; while they
    // are the file's, its extension stays as it is (other keys, a message that is no string)
    if (base.opened && messagesOfFile(base.file) == puzzle.properties.messages) {
    } else if (const JsonObject messages = messagesExtension(puzzle.properties.messages); !messages.isEmpty()) {
        file.insert(QString::fromUtf16(VelmoraMessagesExtension), messages);
    } else {
        file.remove(QString::fromUtf16(VelmoraMessagesExtension));
    }
    // what the page's solvers may do, or nothing when they may do everything; the file's extension as it is while the
    // helps are its own
    const QString solving = QString::fromUtf16(VelmoraSolvingExtension);
    if (base.opened && helpsOfFile(base.file) == puzzle.properties.helps) {
    } else if (const JsonObject helps = solvingExtension(puzzle.properties.helps, file.value(solving).toObject());
               !helps.isEmpty()) {
        file.insert(solving, helps);
    } else {
        file.remove(solving);
    }
    save.bytes = toJson(file);
    return save;
}

QList<ReplacedValue> writeIpuzFile(const QString& path, const Puzzle& puzzle, const QString& origin)
{
    const IpuzSave save = ipuzSave(puzzle, origin);
    if (save.bytes.size() > MaximumPuzzleFileSize)
        throw Error(tooLargeToSaveMessage(path, save.bytes.size()));
    writeFileWhole(path, {save.bytes});
    return save.replaced;
}

QString tooLargeToSaveMessage(const QString& path, qsizetype bytes)
{
    // in tenths of a MiB, rounded up: a file just over the limit never reads as the limit itself
    const qsizetype tenths = (bytes * 10 + MiB - 1) / MiB;
    const QString size = u"%1.%2"_s.arg(tenths / 10).arg(tenths % 10);
    return u"%1 cannot be saved: it would take %2 MiB, and Velmora opens puzzle files of up to %3 MiB. Make the "
           "longest clues or notes shorter, then save again."_s.arg(QFileInfo(path).fileName(), size)
               .arg(MaximumPuzzleFileSize / MiB);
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
