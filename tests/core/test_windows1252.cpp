// Windows-1252, the encoding of .puz files and of word lists that are not UTF-8.
#include "core/Windows1252.h"

#include <QTest>

using namespace velmora;
using namespace Qt::StringLiterals;

class TestWindows1252 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every byte reads as a character and writes back as the same byte.
    void windows1252ReadsAndWritesEveryByte()
    {
        QByteArray every(256, '\0');
        for (int i = 0; i < 256; ++i)
            every[i] = static_cast<char>(i);
        const QString text = fromWindows1252(every);
        QCOMPARE(text.size(), 256);
        QCOMPARE(toWindows1252(text), every);
        // Bytes 81, 8D, 8F, 90 and 9D read as the control characters of the same number, which
        // lets them be written back.
        QCOMPARE(text.mid(0x80, 32),
            u"\u20ac\u0081\u201a\u0192\u201e\u2026\u2020\u2021\u02c6\u2030\u0160\u2039\u0152\u008d\u017d\u008f"
            "\u0090\u2018\u2019\u201c\u201d\u2022\u2013\u2014\u02dc\u2122\u0161\u203a\u0153\u009d\u017e\u0178"_s);
        QCOMPARE(text.mid(0xA0, 3), u"\u00a0\u00a1\u00a2"_s);
        QCOMPARE(text.right(1), u"\u00ff"_s);
    }

    void windows1252MarksWhatItCannotHold()
    {
        const QString text = u"\u20ac \u0100 \u2603\u2603 \U0001F600 "_s + QChar(0xD800) + u" \u0000 \u00ff"_s;
        // The size is given because the bytes hold a NUL, where the constructor would otherwise
        // stop. The emoji is two UTF-16 units but gives one question mark.
        QCOMPARE(toWindows1252(text), QByteArray("\x80 ? ?? ? ? \0 \xff", 14));
        QStringList found {u"\u2603"_s};
        addCharactersOutsideWindows1252(text, found);
        // The snowman was in the list beforehand and is not added again. The lone surrogate is
        // listed as U+FFFD, and U+0000 is listed although toWindows1252 writes it as byte 0.
        const QStringList expected {u"\u2603"_s, u"\u0100"_s, u"\U0001F600"_s, u"\uFFFD"_s, QString(QChar(0))};
        QCOMPARE(found, expected);
        QVERIFY(inWindows1252(0x20AC));
        QVERIFY(!inWindows1252(0x100));
        QVERIFY(inWindows1252(0x81));
    }
};

QTEST_GUILESS_MAIN(TestWindows1252)
#include "test_windows1252.moc"
