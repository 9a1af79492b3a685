#pragma once

#include <QString>
#include <QStringView>

class QTextBlock;
class QTextCursor;
class QTextDocument;

/*
 * The blocks of a MessageEdit's document and the message they hold.
 *
 * QTextCursor::insertText turns CR LF, a lone CR or LF, U+2029, U+FDD0 and U+FDD1 into block breaks, so a document
 * cannot hold them as characters. Each block records in a property of its format which of them began it; a block
 * without the property began with CR LF, the box's own line break. A run of more than a few thousand characters
 * without such a break is cut into blocks that begin with a join, which stands for nothing in the message: Qt lays
 * out and relays a whole block at each change, and in word-wrap mode a word longer than a line costs time
 * quadratic in its length. On screen a join ends a line, as a wrap would, though perhaps before the line is full.
 * Block text is read raw, so every other character (no-break space, U+2028, tab, ...) stays as it is.
 */
namespace velmora::MessageBlocks {

/* whether text holds a character that QTextCursor::insertText would turn into a block break */
bool holdsBreak(QStringView text);

/* whether the block began with a join */
bool beginsWithJoin(const QTextBlock& block);

/* Inserts text at the cursor, which holds no selection, recording each break on the block it begins and cutting
   long runs. A block that was there already may be left too long: mend() it. */
void insertMessage(QTextCursor& cursor, QStringView text);

/* the message held by the document positions from to to: block text as it is, breaks as the characters they
   stand for */
QString textBetween(const QTextDocument* document, int from, int to);

/* Mends the blocks from the one holding position from to the one after the block holding to: a join next to an
   empty block is removed (it would show as an empty line) and a block too long is cut. The first edit opens an
   edit block, joined to the previous undo step when joinPrevious. */
void mend(QTextDocument* document, int from, const QTextCursor& to, bool joinPrevious);

} // namespace velmora::MessageBlocks
