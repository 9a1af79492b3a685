/*
 * Turns letters into shifted alphabet numbers and back. Both functions start from the same seed
 * and step the generator once before each item, so they must stay in step or the letters after the
 * mismatch come out wrong.
 */
#include "core/webexport/AnswerScramble.h"

namespace velmora {

namespace {
constexpr int Letters = 26;

/* the stream's next state after state */
quint32 next(quint32 state)
{
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}
} // namespace

QList<int> scrambleAnswers(const QString& letters, quint32 seed)
{
    QList<int> codes;
    codes.reserve(letters.size());
    quint32 state = seed;
    for (const QChar letter : letters) {
        state = next(state);
        const int shift = static_cast<int>(state % Letters);
        codes.append((letter.unicode() - u'A' + shift) % Letters);
    }
    return codes;
}

QString unscrambleAnswers(const QList<int>& codes, quint32 seed)
{
    QString letters;
    letters.reserve(codes.size());
    quint32 state = seed;
    for (const int code : codes) {
        state = next(state);
        const int shift = static_cast<int>(state % Letters);
        // Adding Letters keeps the remainder from going negative: Y under shift 5 became 29 % 26 =
        // 3, and 3 - 5 + 26 = 24 is Y again.
        letters.append(QChar(static_cast<char16_t>(u'A' + (code - shift + Letters) % Letters)));
    }
    return letters;
}

} // namespace velmora
