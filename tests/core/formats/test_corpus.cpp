// Other tools' puzzle files (tests/corpus, each with its source, licence and the tool that wrote it in
// PROVENANCE.md), opened as File > Open does and saved without an edit as Save does. corpus.test.mjs sets what
// Velmora reads of them beside another maker's reader.
#include "core/formats/PuzzleFormats.h"
#include "core/formats/ipuz/IpuzCells.h"
#include "core/formats/ipuz/IpuzExtensions.h"
#include "core/formats/ipuz/IpuzReader.h"
#include "core/formats/ipuz/IpuzWriter.h"
#include "support/Errors.h"
#include "support/Files.h"
#include "support/JsonTree.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {
const QString Corpus = QString::fromUtf8(VELMORA_TEST_DATA);
const QString Origin = u"Velmora test"_s;

/* every puzzle file of the corpus by its path from the corpus folder, sorted */
QStringList corpusFiles()
{
    QStringList files;
    QDirIterator found(Corpus, {u"*.ipuz"_s, u"*.puz"_s}, QDir::Files, QDirIterator::Subdirectories);
    while (found.hasNext())
        files.append(QDir(Corpus).relativeFilePath(found.next()));
    files.sort();
    return files;
}

/* the rows of PROVENANCE.md's table: file -> what Velmora does with it ("opens", "refused: ...") */
QMap<QString, QString> provenance()
{
    QMap<QString, QString> outcomes;
    const QStringList lines = QString::fromUtf8(readBytes(Corpus + u"/PROVENANCE.md"_s)).split(u'\n');
    for (const QString& line : lines) {
        const QStringList cells = line.split(u'|');
        if (cells.size() < 7 || !cells[1].trimmed().contains(QRegularExpression(u"\\.(ipuz|puz)$"_s)))
            continue;
        for (const QString& cell : cells.mid(2, 3)) {
            if (cell.trimmed().isEmpty())
                return {{cells[1].trimmed(), u"(a source, licence or tool is missing)"_s}};
        }
        outcomes.insert(cells[1].trimmed(), cells[5].trimmed());
    }
    return outcomes;
}

/* the file's JSON object, as plain JSON or in its JSONP wrapper */
JsonObject fileObject(const QString& path)
{
    QByteArray text = readBytes(path).trimmed();
    if (text.startsWith("ipuz(")) {
        text = text.mid(5);
        if (text.endsWith(';'))
            text.chop(1);
        text.chop(1);
    }
    return jsonObjectOf(text);
}

/* why a difference between a file and its save is one Velmora makes, or "" when it is not allowed: "origin" names
   the program that saved the file, and Velmora's own extension is its note of the grid's kind and symmetry. Every
   other part stays, the cells' numbers and the clues' numbers too. */
QString allowed(const JsonDifference& difference)
{
    const QStringList& path = difference.path;
    if (path == QStringList {u"origin"_s})
        return u"origin"_s;
    if (path.value(0) == QString::fromUtf16(VelmoraExtension))
        return u"Velmora's extension"_s;
    return {};
}
} // namespace

class TestCorpus : public QObject {
    Q_OBJECT
private Q_SLOTS:
    /* every file of the corpus is in PROVENANCE.md with its source, licence and tool, and every file there exists */
    void everyFileHasItsProvenance()
    {
        const QMap<QString, QString> listed = provenance();
        QCOMPARE(listed.keys(), corpusFiles());
    }

    void opensAsListed_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("outcome");
        const QMap<QString, QString> listed = provenance();
        for (auto row = listed.begin(); row != listed.end(); ++row)
            QTest::newRow(qPrintable(row.key())) << row.key() << row.value();
    }

    /* a file opens, or is refused for the reason PROVENANCE.md gives; a .puz file saved as .ipuz opens as it was */
    void opensAsListed()
    {
        QFETCH(QString, file);
        QFETCH(QString, outcome);
        const QString path = Corpus + u'/' + file;
        if (outcome != u"opens") {
            const QString error = testing::errorOf([&] { openPuzzleFile(path); });
            QVERIFY2(!error.isEmpty(), "the file opened");
            const QString name = QFileInfo(file).fileName();
            const std::pair<QString, QString> reasons[] = {
                {u"refused: a digit in a square"_s, u"; Velmora's grids hold the letters A to Z only."_s},
                {u"refused: larger than 25 \u00d7 25"_s, u"; Velmora's grids are at most 25 \u00d7 25."_s},
            };
            const auto reason = std::find_if(
                std::begin(reasons), std::end(reasons), [&](const auto& r) { return r.first == outcome; });
            QVERIFY2(reason != std::end(reasons), qPrintable(u"no such outcome: "_s + outcome));
            QVERIFY2(error.startsWith(name + u' ') && error.contains(reason->second), qPrintable(error));
            return;
        }
        const OpenedPuzzle opened = openPuzzleFile(path);
        QVERIFY(opened.damaged.isEmpty());
        if (opened.ipuz)
            return;
        const PuzzleRead saved = readIpuz(ipuzBytes(opened.puzzle, Origin), u"puzzle.ipuz"_s);
        Puzzle back = saved.puzzle;
        back.original = {};
        QVERIFY(back == opened.puzzle);
    }

    void saveKeepsTheFile_data()
    {
        QTest::addColumn<QString>("file");
        const QMap<QString, QString> listed = provenance();
        for (auto row = listed.begin(); row != listed.end(); ++row) {
            if (row.key().endsWith(u".ipuz") && row.value() == u"opens")
                QTest::newRow(qPrintable(row.key())) << row.key();
        }
    }

    /* Open, then Save without an edit: the JSON tree is the file's but for the differences allowed(); saving what
       was saved gives the same bytes */
    void saveKeepsTheFile()
    {
        QFETCH(QString, file);
        const QString path = Corpus + u'/' + file;
        const OpenedPuzzle opened = openPuzzleFile(path);
        const JsonObject before = fileObject(path);
        QVERIFY(!before.isEmpty());
        const QByteArray saved = ipuzBytes(opened.puzzle, Origin);
        QStringList unexplained;
        for (const JsonDifference& difference : jsonDifferences(before, jsonObjectOf(saved))) {
            if (allowed(difference).isEmpty())
                unexplained.append(describe(difference));
        }
        QVERIFY2(unexplained.isEmpty(), qPrintable(unexplained.join(u'\n')));
        const PuzzleRead again = readIpuz(saved, u"puzzle.ipuz"_s);
        QCOMPARE(ipuzBytes(again.puzzle, Origin), saved);
    }
};

QTEST_GUILESS_MAIN(TestCorpus)
#include "test_corpus.moc"
