// The plain text of clues, as a page shows them and a .puz file holds them.
#include "core/puzzle/ClueMarkup.h"

#include <QTest>

using namespace velmora;
using namespace Qt::StringLiterals;

class TestClueMarkup : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // What a browser shows of the mark-up, as far as text goes.
    void showsTheTextOfMarkup_data()
    {
        // Each row pairs mark-up with the exact text expected, spaces included, and its name is
        // what a failing run reports.
        QTest::addColumn<QString>("markup");
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << u"Feline pet"_s << u"Feline pet"_s;
        QTest::newRow("tags") << u"<i>Hamlet</i> &amp; <B>co</B><br/>"_s << u"Hamlet & co"_s;
        // A > between quotes does not end the tag, so neither x>y nor a>b leaks into the text.
        QTest::newRow("attributes") << u"<a href='x>y' title=\"a>b\" data-x=1>link</a>"_s << u"link"_s;
        // A tag still open at the end takes the rest of the input with it; the space before it
        // stays.
        QTest::newRow("unclosed tag") << u"Pull <b class=\"x"_s << u"Pull "_s;
        // <!--> and <!---> are complete, empty comments, so c and d survive, while the last
        // comment never closes and drops everything after d.
        QTest::newRow("comment") << u"a<!-- <b> -->b<!-->c<!--->d<!-- open"_s << u"abcd"_s;
        QTest::newRow("declarations") << u"<!DOCTYPE html><?xml x?></ x>a</>b</ 1"_s << u"ab"_s;
        // A < opens a tag only before a suitable character: before a space, a digit, > or the end
        // it is plain text.
        QTest::newRow("lone < and &") << u"1 < 2 & 3 <> 4 <3 &; &#; &x <"_s << u"1 < 2 & 3 <> 4 <3 &; &#; &x <"_s;
        QTest::newRow("named") << u"&lt;&gt;&quot;&apos;&eacute;&Eacute;&euro;&hellip;&nbsp;&rang;"_s
                               << u"<>\"'\u00e9\u00c9\u20ac\u2026\u00a0\u27e9"_s;
        // Names need their semicolon and exact case, so &amp without one and &AMP; stay as typed.
        QTest::newRow("unknown or unclosed names")
            << u"&bogus; &amp &AMP; &eacutex;"_s << u"&bogus; &amp &AMP; &eacutex;"_s;
        // Unlike a name, a number may lack its semicolon: &#69 at the end still gives E.
        QTest::newRow("numeric") << u"&#65;&#x42;&#X43;&#0068;&#x1F600;&#69"_s << u"ABCD\U0001F600E"_s;
        // Zero, a surrogate, a value above 0x10FFFF and one too big for 32 bits each give one
        // U+FFFD.
        QTest::newRow("numeric out of range")
            << u"&#0;&#xD800;&#x110000;&#99999999999;"_s << u"\uFFFD\uFFFD\uFFFD\uFFFD"_s;
        // These codes are read as Windows-1252, so 128 is the euro sign; 0x81 has no character
        // there and stays U+0081.
        QTest::newRow("numeric 128 to 159") << u"&#128;&#x93;&#x81;&#159;"_s << u"\u20ac\u201c\u0081\u0178"_s;
        QTest::newRow("references are decoded once") << u"&amp;amp; &amp;lt;b&amp;gt;"_s << u"&amp; &lt;b&gt;"_s;
    }

    void showsTheTextOfMarkup()
    {
        QFETCH(QString, markup);
        QFETCH(QString, text);
        QCOMPARE(clueMarkupToText(markup), text);
    }

    void textBecomesMarkupThatShowsIt()
    {
        // The text itself looks like mark-up, so its &amp; has to come out as &amp;amp; to be
        // shown again as typed.
        const QString text = u"<i>Hamlet</i> & co &amp; 1 > 0 \u00e9 \U0001F600"_s;
        QCOMPARE(clueTextToMarkup(text), u"&lt;i&gt;Hamlet&lt;/i&gt; &amp; co &amp;amp; 1 &gt; 0 \u00e9 \U0001F600"_s);
        QCOMPARE(clueMarkupToText(clueTextToMarkup(text)), text);
    }
};

QTEST_GUILESS_MAIN(TestClueMarkup)
#include "test_cluemarkup.moc"
