/*
 * Shifts each answer symbol by its own number from a seeded stream and shifts it back. Both
 * directions step the stream once before each symbol, so undoing needs the same seed, symbol count
 * and order.
 */
#include "core/webexport/AnswerScramble.h"

namespace velmora {

namespace {
constexpr int Letters = 26; // the letters A to Z are 0 to 25; a diagramless page's block is the next
constexpr QChar Block = u'.';

/* the stream's next state after state */
quint32 next(quint32 state)
{
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}
} // namespace

QList<int> scrambleAnswers(const QString& letters, quint32 seed, AnswerSymbols symbols)
{
    const auto count = static_cast<quint32>(symbols);
    QList<int> codes;
    codes.reserve(letters.size());
    quint32 state = seed;
    for (const QChar letter : letters) {
        state = next(state);
        const auto symbol = static_cast<quint32>(letter == Block ? Letters : letter.unicode() - u'A');
        // With seed 1 the first state is 270369, which is 21 modulo 26, so H (7) becomes 28 % 26 =
        // 2.
        codes.append(static_cast<int>((symbol + state % count) % count));
    }
    return codes;
}

QString unscrambleAnswers(const QList<int>& codes, quint32 seed, AnswerSymbols symbols)
{
    const int count = static_cast<int>(symbols);
    QString letters;
    letters.reserve(codes.size());
    quint32 state = seed;
    for (const int code : codes) {
        state = next(state);
        // The added count keeps the left side of % from going negative: 2 - 21 + 26 = 7 gives H
        // back.
        const int symbol = (code - static_cast<int>(state % static_cast<quint32>(count)) + count) % count;
        letters.append(symbol == Letters ? Block : QChar(static_cast<char16_t>(u'A' + symbol)));
    }
    return letters;
}

} // namespace velmora
