/*
 * Checks the steps that turn an author's text into bytes for the exported web page: removing CR LF
 * pairs, trimming control characters at the ends, writing non-ASCII characters as numeric
 * references, and preparing a message for a script string. The first three are tested alone, and
 * the scriptMessage rows then show them combined with escaping, where their order matters. Each
 * table lists an input and the exact output expected.
 */
#include "core/webexport/PageText.h"

#include <QTest>

using namespace velmora;
using namespace Qt::StringLiterals;

class TestPageText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void stripReturns_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("no break") << u"Well done!"_s << u"Well done!"_s;
        // The pair is removed, not replaced by a space, so the words on both sides join.
        QTest::newRow("break between words") << u"Wrong\r\nletters"_s << u"Wrongletters"_s;
        QTest::newRow("breaks at both ends") << u"\r\nA\r\n\r\n"_s << u"A"_s;
        QTest::newRow("lone CR stays") << u"a\rb"_s << u"a\rb"_s;
        QTest::newRow("lone LF stays") << u"a\nb"_s << u"a\nb"_s;
        QTest::newRow("LF CR is no pair") << u"a\n\rb"_s << u"a\n\rb"_s;
        // Removal repeats until no pair is left: taking out the inner CR LF brings the outer CR
        // and LF together, and they go too.
        QTest::newRow("removal makes a new pair") << u"a\r\r\n\nb"_s << u"ab"_s;
        QTest::newRow("nested pairs") << u"\r\r\r\n\n\nx\r"_s << u"x\r"_s;
        // Only one pair can be formed here; the CR left over stays.
        QTest::newRow("CR CR LF") << u"\r\r\n"_s << u"\r"_s;
    }
    void stripReturns()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(StripReturns(text), expected);
    }

    void trimControls_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("only spaces") << u"   \t "_s << QString();
        QTest::newRow("leading spaces") << u"   Sorry!"_s << u"Sorry!"_s;
        QTest::newRow("inner spaces stay") << u" a  b "_s << u"a  b"_s;
        // Trimming takes codes 0 to 32 from both ends and stops at the first other character. At
        // the end 0x10 and NUL go, but 0x7F is above 32 and stays, and so protects the NUL and the
        // space before it.
        QTest::newRow("codes 0 to 32") << u"\x01\x1f\r\n\t x \0\x7f\0\x10"_s << u"x \0\x7f"_s;
        // U+00A0 is code 160, above the limit, so it stays; QString::trimmed() would have removed
        // it.
        QTest::newRow("no-break space is no control") << u"\u00a0x\u00a0"_s << u"\u00a0x\u00a0"_s;
    }
    void trimControls()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        // The namespace is needed: inside the class the plain name means this test function, which
        // takes no arguments.
        QCOMPARE(velmora::trimControls(text), expected);
    }

    void numericReferences_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("expected");
        // Mark-up characters, quotes and line breaks pass unchanged, so authors' HTML keeps
        // working; only characters beyond ASCII are rewritten.
        QTest::newRow("ASCII unchanged") << u"<b>Tom & \"Jerry\"</b>\r\n\t\\"_s
                                         << QByteArray("<b>Tom & \"Jerry\"</b>\r\n\t\\");
        QTest::newRow("e acute") << u"caf\u00e9"_s << QByteArray("caf&#233;");
        QTest::newRow("first non-ASCII") << u"\u0080"_s << QByteArray("&#128;");
        QTest::newRow("no-break space") << u"a\u00a0b"_s << QByteArray("a&#160;b");
        QTest::newRow("euro and CJK") << u"\u20ac\u732b"_s << QByteArray("&#8364;&#29483;");
        // The two surrogates D83D and DE00 are joined into one code point before it is written:
        // 0x1F600 is 128512.
        QTest::newRow("emoji is one reference") << u"\U0001F600!"_s << QByteArray("&#128512;!");
        QTest::newRow("highest code point") << u"\U0010FFFF"_s << QByteArray("&#1114111;");
        // Half a pair stands for no character, so it becomes U+FFFD, the replacement character,
        // which is 65533.
        QTest::newRow("unpaired high surrogate") << QString(QChar(0xD83D)) + u"x"_s << QByteArray("&#65533;x");
        QTest::newRow("unpaired low surrogate") << u"x"_s + QChar(0xDE00) << QByteArray("x&#65533;");
    }
    void numericReferences()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, expected);
        QCOMPARE(velmora::numericReferences(text), expected);
    }

    // A feedback message on its way into the script's string literal.
    void scriptMessage_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("plain ASCII unchanged")
            << u"Sorry! You still have some mistakes. Wrong letters have been blanked out. Try again!"_s
            << QByteArray("Sorry! You still have some mistakes. Wrong letters have been blanked out. Try again!");
        QTest::newRow("single quotes and slashes unchanged") << u"It's 1/2 <b>bold"_s << QByteArray("It's 1/2 <b>bold");
        QTest::newRow("double quote") << u"Say \"yes\""_s << QByteArray("Say \\\"yes\\\"");
        QTest::newRow("backslash") << u"C:\\web\\"_s << QByteArray("C:\\\\web\\\\");
        // An HTML parser ends the script at "</script" even inside a string. The added backslash
        // breaks that up, and the script still reads "\/" as a plain slash.
        QTest::newRow("end of script") << u"a</script>b"_s << QByteArray("a<\\/script>b");
        QTest::newRow("closing mark-up") << u"<i>Well</i> done"_s << QByteArray("<i>Well<\\/i> done");
        // Only the complete "<!--" is changed, since it can alter how the parser treats a later
        // script tag; "<!-" and "<!" are harmless and stay.
        QTest::newRow("comment opener") << u"a <!-- b <script> <!- <!"_s << QByteArray("a <\\!-- b <script> <!- <!");
        // The backslash is doubled, but the slash stays as it is because the character before it
        // is not "<".
        QTest::newRow("backslash before slash") << u"<\\/"_s << QByteArray("<\\\\/");
        // A raw line break may not stand inside a quoted script string, so a lone one is written
        // as an escape; a CR LF pair is removed instead.
        QTest::newRow("lone CR inside") << u"a\rb"_s << QByteArray("a\\rb");
        QTest::newRow("lone LF inside") << u"a\nb"_s << QByteArray("a\\nb");
        QTest::newRow("CR LF inside removed") << u"Wrong\r\nletters"_s << QByteArray("Wrongletters");
        QTest::newRow("CR LF at the ends removed") << u"\r\nDone\r\n"_s << QByteArray("Done");
        QTest::newRow("lone breaks at the ends trimmed") << u"\nDone\r"_s << QByteArray("Done");
        // Pairs have to be removed before escaping: once the breaks were written as "\r" and "\n",
        // none would be recognised.
        QTest::newRow("stripping joins a pair") << u"x\r\r\n\ny"_s << QByteArray("xy");
        QTest::newRow("leading spaces") << u"   Try again"_s << QByteArray("Try again");
        QTest::newRow("e acute") << u"Bien jou\u00e9"_s << QByteArray("Bien jou&#233;");
        QTest::newRow("emoji") << u"Yes \U0001F600"_s << QByteArray("Yes &#128512;");
        // Some script engines take U+2028 as the end of a line inside a string; as a reference it
        // is plain ASCII.
        QTest::newRow("line separator") << u"a\u2028b"_s << QByteArray("a&#8232;b");
        // Traced through: the CR LF goes, trimming removes the space in front and the last LF, and
        // then the quote, the backslash and the "</" are escaped and the e acute becomes &#233;.
        QTest::newRow("everything") << u" \"\u00e9\\</\r\n\n"_s << QByteArray("\\\"&#233;\\\\<\\/");
    }
    void scriptMessage()
    {
        QFETCH(QString, message);
        QFETCH(QByteArray, expected);
        QCOMPARE(velmora::scriptMessage(message), expected);
    }
};

QTEST_GUILESS_MAIN(TestPageText)
#include "test_pagetext.moc"
