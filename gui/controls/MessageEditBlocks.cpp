/*
 * A message string becomes blocks in insertMessage, which splits it at its breaks and has
 * insertRun cut long stretches, and becomes a string again in textBetween. What ties the two is
 * the Break kept in the format of the block it begins: textOf must give back the characters
 * breakAt recognised. Joins add nothing to the text, so mend may add or remove them after an edit
 * without changing the message. Cutting on insertion and cutting in mend both take their places
 * from cutPoint.
 */
#include "gui/controls/MessageEditBlocks.h"

#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>

#include <optional>

namespace velmora::MessageBlocks {

namespace {

/* What began a block: one of the characters QTextCursor::insertText turns into a block break, or a join of a cut
   paragraph, which stands for nothing in the message. */
enum class Break { CrLf, Cr, Lf, ParagraphSeparator, FrameStart, FrameEnd, Join };

// The block format property that holds a block's Break; a block without it began with CR LF.
constexpr int BreakProperty = QTextFormat::UserProperty + 0x0b1;

// A block longer than MaxBlockLength is cut into blocks of at most ChunkLength characters.
constexpr qsizetype ChunkLength = 2048;
// The gap between the two lengths keeps a full chunk from being cut again at the next typed
// character: it can grow from 2048 to 4096 first.
constexpr qsizetype MaxBlockLength = 2 * ChunkLength;

Break breakOf(const QTextBlock& block)
{
    const QVariant value = block.blockFormat().property(BreakProperty);
    return value.isValid() ? Break(value.toInt()) : Break::CrLf;
}

// insertMessage steps forward by the length of this text. Join alone has none, and breakAt does
// not return it, so each step is at least one character.
QStringView textOf(Break kind)
{
    switch (kind) {
    case Break::CrLf:
        return u"\r\n";
    case Break::Cr:
        return u"\r";
    case Break::Lf:
        return u"\n";
    case Break::ParagraphSeparator:
        return u"\u2029";
    case Break::FrameStart:
        return u"\uFDD0";
    case Break::FrameEnd:
        return u"\uFDD1";
    case Break::Join:
        break;
    }
    return {};
}

/* the block break that begins at text[i], if one does */
std::optional<Break> breakAt(QStringView text, qsizetype i)
{
    switch (text[i].unicode()) {
    case u'\r':
        return i + 1 < text.size() && text[i + 1] == u'\n' ? Break::CrLf : Break::Cr;
    case u'\n':
        return Break::Lf;
    case QChar::ParagraphSeparator:
        return Break::ParagraphSeparator;
    case 0xFDD0:
        return Break::FrameStart;
    case 0xFDD1:
        return Break::FrameEnd;
    default:
        return std::nullopt;
    }
}

bool isBreakingSpace(QChar c)
{
    // No-break spaces such as U+00A0 are separators too, but carry the NoBreak tag: a line must
    // not end at them.
    return c == u'\t' || c == QChar::LineSeparator
        || (c.category() == QChar::Separator_Space && c.decompositionTag() != QChar::NoBreak);
}

/* where to cut a run longer than ChunkLength: after a space in the second half of the chunk, else at the grapheme
   boundary nearest before ChunkLength, else anywhere but inside a surrogate pair */
qsizetype cutPoint(QStringView run)
{
    // The run must be longer than ChunkLength, as run[ChunkLength] is read below. If the last
    // space in the second half is at index 1500, the cut is 1501 and the space stays with the
    // earlier block.
    for (qsizetype i = ChunkLength; i > ChunkLength / 2; --i) {
        if (isBreakingSpace(run[i - 1]))
            return i;
    }
    constexpr qsizetype Context = 64;
    // Looking at 64 characters on either side spares the finder the whole run. A boundary at 60 in
    // this window means a cut at 1984 + 60 = 2044.
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, run.mid(ChunkLength - Context, 2 * Context));
    graphemes.setPosition(Context);
    const qsizetype boundary = graphemes.isAtBoundary() ? Context : graphemes.toPreviousBoundary();
    // Position 0 is merely where the window starts, perhaps inside a grapheme, so it does not
    // count as a boundary.
    if (boundary > 0)
        return ChunkLength - Context + boundary;
    return run[ChunkLength].isLowSurrogate() ? ChunkLength - 1 : ChunkLength;
}

void insertBreak(QTextCursor& cursor, Break kind)
{
    QTextBlockFormat format = cursor.blockFormat();
    // The copied format may hold the current block's own break, which a CR LF must not inherit.
    // Text after the cursor moves into the new block, while the old block keeps its format.
    if (kind == Break::CrLf)
        format.clearProperty(BreakProperty);
    else
        format.setProperty(BreakProperty, int(kind));
    cursor.insertBlock(format);
}

/* inserts a run without block breaks, cut into chunks */
void insertRun(QTextCursor& cursor, QStringView run)
{
    // 5000 letters without a space become blocks of 2048, 2048 and 904.
    while (run.size() > ChunkLength) {
        const qsizetype cut = cutPoint(run);
        cursor.insertText(run.first(cut).toString());
        insertBreak(cursor, Break::Join);
        run = run.sliced(cut);
    }
    if (!run.isEmpty())
        cursor.insertText(run.toString());
}

} // namespace

bool holdsBreak(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (breakAt(text, i))
            return true;
    }
    return false;
}

bool beginsWithJoin(const QTextBlock& block)
{
    return breakOf(block) == Break::Join;
}

void insertMessage(QTextCursor& cursor, QStringView text)
{
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < text.size();) {
        if (const std::optional<Break> kind = breakAt(text, i)) {
            // "a\r\nb\nc" inserts a, a CR LF break, b, an LF break, and c after the loop. Two
            // breaks in a row have an empty run between them and leave an empty block.
            insertRun(cursor, text.sliced(runStart, i - runStart));
            insertBreak(cursor, *kind);
            i += textOf(*kind).size();
            runStart = i;
        } else {
            ++i;
        }
    }
    insertRun(cursor, text.sliced(runStart));
}

QString textBetween(const QTextDocument* document, int from, int to)
{
    QString text;
    text.reserve(to - from);
    for (QTextBlock block = document->findBlock(from); block.isValid() && block.position() <= to;
         block = block.next()) {
        const int start = block.position();
        // A block's break lies before its first position, so it belongs to the range only if the
        // range starts earlier. For "ab", CR LF, "cd", positions 1 to 3 give "b" and CR LF.
        if (start > from)
            text += textOf(breakOf(block));
        const QString blockText = block.text();
        const int first = qMax(from, start) - start;
        text += QStringView(blockText).sliced(first, qMin(to - start, int(blockText.size())) - first);
    }
    return text;
}

void mend(QTextDocument* document, int from, const QTextCursor& to, bool joinPrevious)
{
    QTextCursor edit(document);
    bool editing = false;
    // Opened at the first real edit, so a mend that finds nothing to do leaves the undo history
    // alone.
    auto beginEdit = [&] {
        if (!editing)
            joinPrevious ? edit.joinPreviousEditBlock() : edit.beginEditBlock();
        editing = true;
    };
    QTextBlock block = document->findBlock(from);
    while (block.isValid()) {
        // A block's length counts its end, so 1 means an empty block.
        if (block.position() > 0 && breakOf(block) == Break::Join
            && (block.length() == 1 || block.previous().length() == 1)) {
            beginEdit();
            edit.setPosition(block.position() - 1);
            edit.setPosition(block.position(), QTextCursor::KeepAnchor);
            edit.removeSelectedText();
            // The merged block is examined again: it may be next to another empty block or have
            // become too long.
            block = document->findBlock(edit.position());
            continue;
        }
        if (block.length() - 1 > MaxBlockLength) {
            beginEdit();
            const int start = block.position();
            const QString text = block.text();
            QList<qsizetype> cuts;
            for (QStringView rest = text; rest.size() > ChunkLength;) {
                const qsizetype cut = cutPoint(rest);
                cuts.append(text.size() - rest.size() + cut);
                rest = rest.sliced(cut);
            }
            // From the last cut to the first, as each break shifts what follows it by one: with
            // cuts at 2048 and 4096, inserting at 4096 first leaves 2048 valid.
            for (auto cut = cuts.crbegin(); cut != cuts.crend(); ++cut) {
                edit.setPosition(start + int(*cut));
                insertBreak(edit, Break::Join);
            }
            block = document->findBlock(start);
        }
        // Tested after the block is mended, so the block after the end is mended too: if the edit
        // emptied the block before it, its join has to go.
        if (block.position() > to.position())
            break;
        block = block.next();
    }
    if (editing)
        edit.endEditBlock();
}

} // namespace velmora::MessageBlocks
