#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

namespace velmora {

/* The single web page's answers, scrambled so that its source shows none of them: each letter A to Z of the cells, in
   reading order, becomes a number from 0 to 25, its place in the alphabet (A = 0) shifted on by the next number of
   a stream that seed starts (xorshift32 with the shifts 13, 17 and 5, each state modulo 26, the first state the one
   after seed). The page's script undoes it the same way. A pupil who looks at the source learns nothing; anyone who
   reads the script can undo it. A diagramless page, whose blocks are answers too, scrambles 27 symbols: the letters
   and "." for a block (26), each state modulo 27. */

/* the symbols a page scrambles: the letters, or the letters and the block of a diagramless page */
enum class AnswerSymbols { Letters = 26, LettersAndBlock = 27 };

/* the numbers for letters (A to Z only, and "." with LettersAndBlock) under seed, which is not 0 */
QList<int> scrambleAnswers(const QString& letters, quint32 seed, AnswerSymbols symbols = AnswerSymbols::Letters);

/* the letters back from codes under seed, as the page's script takes them */
QString unscrambleAnswers(const QList<int>& codes, quint32 seed, AnswerSymbols symbols = AnswerSymbols::Letters);

} // namespace velmora
