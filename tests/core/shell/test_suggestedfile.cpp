/*
 * Checks how a file dialog gets its starting folder and file name: a title is cleaned into a name,
 * a folder is chosen from several candidates, and the two are joined into a path. The first two
 * tests are table-driven, so Qt Test runs the _data function first and then the test of the same
 * name once per row. The place rows hold relative paths that are resolved against a fresh
 * temporary folder just before the call. The last test steers the fallback folder through
 * environment variables instead.
 */
#include "core/shell/SuggestedFile.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace velmora;
using namespace Qt::StringLiterals;

/* Where a file dialog for the puzzle opens and what it offers. */
class TestSuggestedFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Refused characters separate words rather than vanish: a run of them, with the blanks around
    // it, becomes one space, and nothing of it is left at either end. So "animals: week" keeps one
    // space between its words.
    void nameFromTitle_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << u"Farm animals"_s << u"Farm animals"_s;
        QTest::newRow("letters of any language")
            << u"\u00c9t\u00e9 \u00e0 l'\u00e9cole"_s << u"\u00c9t\u00e9 \u00e0 l'\u00e9cole"_s;
        QTest::newRow("a colon") << u"Farm animals: week 2"_s << u"Farm animals week 2"_s;
        QTest::newRow("a path stays in its folder") << u"../../etc/passwd"_s << u"etc passwd"_s;
        QTest::newRow("backslashes") << u"C:\\Windows\\x"_s << u"C Windows x"_s;
        QTest::newRow("characters Windows refuses") << u"Who? *Me* <you> | \"us\""_s << u"Who Me you us"_s;
        QTest::newRow("control characters") << u"Line\none\ttab\u0007"_s << u"Line one tab"_s;
        QTest::newRow("no hidden file") << u".profile"_s << u"profile"_s;
        QTest::newRow("no option") << u"-rf now"_s << u"rf now"_s;
        QTest::newRow("dots at the end") << u"The end... "_s << u"The end"_s;
        // A title made only of refused characters, blanks and dots gives an empty name, which
        // callers must be ready for.
        QTest::newRow("nothing left") << u" /: ."_s << QString();
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("long") << QString(150, u'a') << QString(100, u'a');
        // The limit is 100 UTF-16 units. The emoji takes units 100 and 101, so a plain cut would
        // leave half a pair; the whole character goes and 99 units remain.
        QTest::newRow("long, a surrogate pair at the cut")
            << QString(99, u'a') + u"\U0001F600 and more"_s << QString(99, u'a');
    }

    void nameFromTitle()
    {
        QFETCH(QString, title);
        QFETCH(QString, name);
        QCOMPARE(fileNameFromTitle(title), name);
    }

    void place_data()
    {
        QTest::addColumn<QString>("puzzle"); // under the test's folder
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("last"); // under the test's folder
        QTest::addColumn<QString>("path"); // under the test's folder; "DOCS/" the documents folder given
        // The puzzle's own file beats both the last folder and the title: neither "other" nor
        // "Farm" shows in the result.
        QTest::newRow("the puzzle's folder and name")
            << u"class/school.ipuz"_s << u"Farm"_s << u"htm"_s << u"other"_s << u"class/school.htm"_s;
        QTest::newRow("a .puz file's name")
            << u"class/cat.puz"_s << QString() << u"ipuz"_s << QString() << u"class/cat.ipuz"_s;
        // An empty suffix asks for no name at all, so the path ends in the folder's slash although
        // the puzzle has a name.
        QTest::newRow("an open dialog: the folder alone")
            << u"class/school.ipuz"_s << QString() << QString() << QString() << u"class/"_s;
        QTest::newRow("no file: the last folder, the title")
            << QString() << u"Farm: week 2"_s << u"pdf"_s << u"other"_s << u"other/Farm week 2.pdf"_s;
        // Without a name the suffix is dropped too, giving "other/" and not "other/.pdf".
        QTest::newRow("no file, no title") << QString() << QString() << u"pdf"_s << u"other"_s << u"other/"_s;
        QTest::newRow("the last folder is gone")
            << QString() << u"Farm"_s << u"puz"_s << u"gone"_s << u"DOCS/Farm.puz"_s;
        // Folder and name are chosen separately: the missing folder gives way to the last one,
        // while "school" still comes from the puzzle's path.
        QTest::newRow("the puzzle's folder is gone")
            << u"gone/school.ipuz"_s << QString() << u"html"_s << u"other"_s << u"other/school.html"_s;
        QTest::newRow("nothing yet") << QString() << QString() << u"htm"_s << QString() << u"DOCS/"_s;
    }

    void place()
    {
        QFETCH(QString, puzzle);
        QFETCH(QString, title);
        QFETCH(QString, suffix);
        QFETCH(QString, last);
        QFETCH(QString, path);
        QTemporaryDir dir;
        // "gone" is left out on purpose of this list: the rows that use it need a folder that does
        // not exist.
        for (const QString& folder : {u"class"_s, u"other"_s, u"docs"_s})
            QVERIFY(QDir(dir.path()).mkdir(folder));
        // An empty name must stay empty, because it means "not given"; joined to the folder it
        // would become a real path.
        const auto under = [&dir](const QString& name) { return name.isEmpty() ? name : dir.filePath(name); };
        const SuggestedFile suggested
            = suggestedFile(under(puzzle), title, suffix, under(last), dir.filePath(u"docs"_s));
        // mid(5) cuts off "DOCS/", so "DOCS/Farm.puz" becomes docs/Farm.puz and a bare "DOCS/"
        // becomes docs/.
        const QString expected = path.startsWith(u"DOCS/") ? dir.filePath(u"docs/"_s + path.mid(5)) : under(path);
        QCOMPARE(suggested.path(), expected);
        // Whatever the inputs, the suggested folder has to exist.
        QVERIFY(QFileInfo(suggested.folder).isDir());
    }

    void documentsOrHome()
    {
        QTemporaryDir home;
        const QByteArray before = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        // Qt looks up the Documents folder in user-dirs.dirs under the configuration folder.
        // Pointing that at the empty home keeps the settings of whoever runs the test out of the
        // result.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(u".config"_s)));
        QCOMPARE(documentsFolder(), home.path()); // no Documents folder yet
        QVERIFY(QDir(home.path()).mkdir(u"Documents"_s));
        QCOMPARE(documentsFolder(), home.filePath(u"Documents"_s));
        // Now neither the Documents folder nor the home folder exists, which leaves the root
        // folder as the last resort.
        qputenv("HOME", "/nonexistent");
        QCOMPARE(documentsFolder(), QDir::rootPath());
        // The environment belongs to the whole process, so HOME is put back for what runs
        // afterwards.
        qputenv("HOME", before);
    }
};

QTEST_GUILESS_MAIN(TestSuggestedFile)
#include "test_suggestedfile.moc"
