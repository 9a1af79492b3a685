#pragma once

#include <QByteArrayView>
#include <QtGlobal>

// How a browser's HTML tokenizer reads the text of a script element, for the tests of the pages and their fuzzer.
namespace velmora::testing {

/* whether the tag name (lower case, with its "<" or "</") starts at pos in text, in any case of ASCII letters, and
   is followed by what ends a tag name (white space, "/" or ">") */
inline bool startsWithTag(QByteArrayView text, qsizetype pos, QByteArrayView tag)
{
    if (pos + tag.size() >= text.size())
        return false;
    for (qsizetype i = 0; i < tag.size(); ++i) {
        const char ch = text[pos + i];
        if ((ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch) != tag[i])
            return false;
    }
    const char after = text[pos + tag.size()];
    return after == '\t' || after == '\n' || after == '\r' || after == '\f' || after == ' ' || after == '/'
        || after == '>';
}

/* Where an HTML parser ends the script element whose text starts at pos: the "<" of its end tag. Follows the
   script data, escaped and double escaped states of the HTML tokenizer; -1 when the page has no end. */
inline qsizetype browserScriptEnd(QByteArrayView page, qsizetype pos)
{
    enum class State { Data, Escaped, DoubleEscaped } state = State::Data;
    while (pos < page.size()) {
        if (state != State::Data && page.sliced(pos).startsWith("-->")) {
            state = State::Data;
            pos += 3;
        } else if (state == State::Data && page.sliced(pos).startsWith("<!--")) {
            state = State::Escaped;
            pos += 2; // the dashes may close it again at once, as in "<!-->"
        } else if (startsWithTag(page, pos, "</script")) {
            if (state != State::DoubleEscaped)
                return pos;
            state = State::Escaped;
            pos += 8;
        } else if (state == State::Escaped && startsWithTag(page, pos, "<script")) {
            state = State::DoubleEscaped;
            pos += 7;
        } else {
            ++pos;
        }
    }
    return -1;
}

} // namespace velmora::testing
