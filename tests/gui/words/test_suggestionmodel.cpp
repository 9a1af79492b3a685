/*
 * Checks which rows SuggestionModel shows and how it marks dead ends, on four real words. Words
 * builds an index and a selection and turns the matches into suggestions; the tests hand both to
 * the model and read the rows back through its data, as a view would. The filter and the hiding of
 * dead ends narrow the rows but not the total count.
 */
#include "gui/Look.h"
#include "gui/words/SuggestionModel.h"

#include <QAbstractItemModelTester>
#include <QFont>
#include <QTest>

using namespace velmora;
using namespace Qt::StringLiterals;

namespace {
/* CRANE 90, CRATE 80, TRACE 60 and TRACT 40, TRACE a dead end */
struct Words {
    // The suggestions hold word numbers, not letters, so they mean something only together with
    // this selection's index and the word length 5.
    WordSelection selection;
    std::vector<Suggestion> suggestions;

    Words()
    {
        WordList list;
        list.add("CRANE", 90);
        list.add("CRATE", 80);
        list.add("TRACE", 60);
        list.add("TRACT", 40);
        selection = WordSelection(std::make_shared<const WordIndex>(WordIndex::build({list})), 0, {});
        // Five dots leave every letter open, so all four words match. The dead end is found by its
        // letters, as its number is known only once the index is built.
        for (const int number : selection.matches("....."))
            suggestions.push_back({number, selection.index().word(5, number) == "TRACE"});
    }
};

QStringList shown(const SuggestionModel& model)
{
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        rows.append(model.data(model.index(row, SuggestionModel::WordColumn)).toString() + u' '
            + model.data(model.index(row, SuggestionModel::ScoreColumn)).toString());
    }
    return rows;
}
} // namespace

class TestSuggestionModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void filterAndDeadEnds_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<bool>("hide");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("every word, best first")
            << u""_s << false << QStringList {u"CRANE 90"_s, u"CRATE 80"_s, u"TRACE 60"_s, u"TRACT 40"_s};
        // The letters must stand side by side and in order: CRATE has AT, while TRACT has an A and
        // a T but no AT.
        QTest::newRow("letters the word contains, either case") << u"at"_s << false << QStringList {u"CRATE 80"_s};
        // Only "tr" is left of this filter, which TRACE and TRACT contain and CRATE does not.
        QTest::newRow("other characters passed over")
            << u"t-r 1"_s << false << QStringList {u"TRACE 60"_s, u"TRACT 40"_s};
        QTest::newRow("dead ends hidden") << u""_s << true << QStringList {u"CRANE 90"_s, u"CRATE 80"_s, u"TRACT 40"_s};
        QTest::newRow("both") << u"tr"_s << true << QStringList {u"TRACT 40"_s};
        QTest::newRow("nothing left") << u"zz"_s << false << QStringList();
    }

    void filterAndDeadEnds()
    {
        QFETCH(QString, filter);
        QFETCH(bool, hide);
        QFETCH(QStringList, expected);
        const Words words;
        SuggestionModel model;
        // Attached before the first change, so it checks the model's signals and indexes through
        // each call below and reports a breach as a test failure.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setSuggestions(words.selection, 5, words.suggestions);
        model.setFilter(filter);
        model.setDeadEndsHidden(hide);
        QCOMPARE(shown(model), expected);
        // Still 4 when "zz" leaves no row.
        QCOMPARE(model.totalCount(), 4);
        model.setSuggestions(words.selection, 5, {});
        QCOMPARE(model.rowCount(), 0);
    }

    void deadEndLooks()
    {
        const Words words;
        SuggestionModel model;
        model.setSuggestions(words.selection, 5, words.suggestions);
        QCOMPARE(model.wordAt(2), QByteArray("TRACE"));
        QVERIFY(model.isDeadEnd(2));
        QVERIFY(!model.isDeadEnd(0));
        QCOMPARE(model.data(model.index(2, 0), Qt::ForegroundRole).value<QColor>(), look::DeadEndText);
        QVERIFY(model.data(model.index(2, 0), Qt::FontRole).value<QFont>().strikeOut());
        // An invalid value leaves the view its own text colour.
        QVERIFY(!model.data(model.index(0, 0), Qt::ForegroundRole).isValid());
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), u"Word"_s);
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), u"Score"_s);
        // Row 7 lies past the four rows and gives an empty word.
        QCOMPARE(model.wordAt(7), QByteArray());
    }
};

QTEST_MAIN(TestSuggestionModel)
#include "test_suggestionmodel.moc"
