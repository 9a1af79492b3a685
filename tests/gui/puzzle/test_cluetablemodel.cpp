/*
 * Checks the table model behind the clue editor, which shows one clue list of a PuzzleDocument as
 * a heading row followed by word rows. Each test loads a puzzle into a document, builds a model on
 * it and then compares what the model's cells report with what the document holds. Edits go in
 * through setData and must arrive in the document, while load and undo on the document must show
 * up in the model without a new one being built. One test goes past the model and reads the
 * heading's colours from the painted clue editor.
 */
#include "core/puzzle/PuzzleDocument.h"
#include "gui/puzzle/AddClues.h"
#include "gui/puzzle/ClueTableModel.h"

#include "support/Controls.h"
#include "support/Pixels.h"
#include "support/Puzzles.h"

#include <QAbstractItemModelTester>
#include <QBrush>
#include <QColor>
#include <QHeaderView>
#include <QImage>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include <cstdlib>
#include <memory>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {
/* a document whose clue tables are across and down */
void load(PuzzleDocument& document, const ClueTable& across, const ClueTable& down = {})
{
    // The grid stays empty: the tables are handed over ready made, so a test can name words
    // without laying them out in cells.
    Puzzle puzzle;
    puzzle.across = across;
    puzzle.down = down;
    document.load(puzzle);
}
} // namespace

// The slots share no fields; each makes its own document before the model that reads it, so the
// model is destroyed first.
class TestClueTableModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Covers a down list with a single word, so that heading, word row and blank row can all be
    // seen in one model.
    void headingAndFormat()
    {
        PuzzleDocument document;
        load(document, {}, {{u"1"_s, u"COW"_s, u"Milk giver"_s}});
        ClueTableModel model(Direction::Down, document);
        // Row 0 is the heading, so one word gives 20 rows: the heading, the word and 18 blank rows
        // that pad the table.
        QCOMPARE(model.rowCount(), 20);
        QCOMPARE(model.columnCount(), 3);
        const QStringList headings {u"Down"_s, u"Words"_s, u"Definitions"_s};
        for (int column = 0; column < 3; ++column) {
            const QModelIndex heading = model.index(0, column);
            QCOMPARE(heading.data().toString(), headings[column]);
            // The same heading text is offered twice, as cells of row 0 and as the horizontal
            // header, and the two must agree.
            QCOMPARE(model.headerData(column, Qt::Horizontal).toString(), headings[column]);
            QCOMPARE(heading.data(Qt::BackgroundRole).value<QBrush>().color(), QColor(0x80, 0x00, 0x00));
            QCOMPARE(heading.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::white));
            QCOMPARE(heading.data(Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignCenter);
        }
        QCOMPARE(ClueTableModel(Direction::Across, document).index(0, 0).data().toString(), u"Across"_s);
        QCOMPARE(model.index(1, 0).data().toString(), u"1"_s);
        QCOMPARE(model.index(1, 1).data().toString(), u"COW"_s);
        QCOMPARE(model.index(1, 2).data().toString(), u"Milk giver"_s);
        QCOMPARE(model.index(1, 0).data(Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignCenter);
        for (int column : {1, 2}) {
            QCOMPARE(model.index(1, column).data(Qt::TextAlignmentRole).value<Qt::Alignment>(),
                Qt::AlignLeft | Qt::AlignVCenter);
        }
        // A word row sets no background of its own, which leaves the colour to the view.
        QVERIFY(!model.index(1, 0).data(Qt::BackgroundRole).isValid());
        QCOMPARE(model.index(2, 1).data().toString(), QString());
    }

    /* the heading row as the clue editor paints it, in the header above each table */
    void headingAsPainted()
    {
        // An empty document is enough, since the headings don't depend on there being any words.
        PuzzleDocument document;
        TfrmAddClues form(document);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        for (QTableView* view : {ClueEditorControls(form).AcrossGrid, ClueEditorControls(form).DownGrid}) {
            // Section positions count from the header's own corner while the picture is of the
            // whole view, so the cell has to be mapped from one to the other before its pixels are
            // read.
            const QHeaderView* heading = view->horizontalHeader();
            const QImage picture = view->grab().toImage();
            for (int column = 0; column < ClueTableModel::ColumnCount; ++column) {
                // The cell without its grid lines along the right and bottom edge.
                const QRect cell(heading->mapTo(view, QPoint(heading->sectionViewportPosition(column), 0)),
                    QSize(heading->sectionSize(column) - 1, heading->height() - 1));
                const FieldLook look = lookOf(picture, cell);
                QCOMPARE(look.background, QColor(0x80, 0x00, 0x00));
                // Anti-aliasing leaves a thin stroke a shade off its colour.
                QVERIFY2(colourDistance(look.text, Qt::white) <= 32, qPrintable(look.text.name()));
            }
        }
    }

    void onlyDefinitionsOfWordsAreEditable()
    {
        StoredClues stored;
        ClueTable table;
        ClueTable down;
        // Fills both tables from a grid with thirty across words; nothing is stored beforehand, so
        // the clues start empty.
        GenerateClues(thirtyAcrossWords(), table, down, stored);
        const ClueTable across = table;
        PuzzleDocument document;
        load(document, table);
        ClueTableModel model(Direction::Across, document);
        QCOMPARE(model.rowCount(), 31);
        for (int row = 0; row < model.rowCount(); ++row) {
            for (int column = 0; column < 3; ++column) {
                // Thirty words fill rows 1 to 30, and row 0 is the heading, so only column 2 of
                // those rows may take typing.
                const bool editable = column == 2 && row >= 1 && row <= 30;
                QCOMPARE(model.flags(model.index(row, column)).testFlag(Qt::ItemIsEditable), editable);
            }
        }
        QCOMPARE(model.flags(model.index(0, 2)), Qt::NoItemFlags);

        // Watching starts here, so the count covers the edits below: none for the three refused
        // ones, one for the accepted one.
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QVERIFY(!model.setData(model.index(1, 0), u"7"_s));
        QVERIFY(!model.setData(model.index(1, 1), u"DOG"_s));
        QVERIFY(!model.setData(model.index(0, 2), u"heading"_s));
        QCOMPARE(document.puzzle().across, across);
        QCOMPARE(changed.count(), 0);

        QVERIFY(model.setData(model.index(30, 2), u"Last one"_s));
        // The heading shifts rows by one against the table: model row 30 is across[29].
        QCOMPARE(document.puzzle().across[29].clue, u"Last one"_s);
        QCOMPARE(model.index(30, 2).data().toString(), u"Last one"_s);
        QCOMPARE(changed.count(), 1);

        // Rows after the last word belong to no word.
        load(document, {{u"1"_s, u"CAT"_s, QString()}});
        // The same model shrinks from 31 rows to 20 once the document holds one word, with no call
        // to reload.
        QCOMPARE(model.rowCount(), 20);
        QVERIFY(!model.setData(model.index(2, 2), u"orphan"_s));
        QCOMPARE(document.puzzle().across.size(), std::size_t(1));
        QCOMPARE(model.index(2, 2).data().toString(), QString());
    }

    void checkedByModelTester_data()
    {
        QTest::addColumn<int>("kind"); // 0 Across, 1 Down, 2 the second other list
        QTest::newRow("across") << 0;
        QTest::newRow("down") << 1;
        QTest::newRow("other list") << 2;
    }

    /* every kind of table stays a well-formed model, as Qt's tester sees it, through edits in its cells, tables
       that grow past the minimum rows and shrink again, undo and reload */
    void checkedByModelTester()
    {
        QFETCH(int, kind);
        // Builds a puzzle whose second extra list has as many clues as the grid has across words,
        // so that list grows and shrinks along with the across table. The Diagonal list stands
        // before it to make its index 1.
        const auto puzzleOf = [](const LetterGrid& grid) {
            Puzzle puzzle;
            puzzle.grid = grid;
            StoredClues none;
            GenerateClues(puzzle.grid, puzzle.across, puzzle.down, none);
            ExtraClueList list {u"Jelly Rolls"_s, {}};
            for (std::size_t i = 0; i < puzzle.across.size(); ++i)
                list.clues.push_back({QString::number(i + 1), {{0, 0}}, u"Roll %1"_s.arg(i + 1)});
            puzzle.extraClues = {{u"Diagonal"_s, {{u"1"_s, {{0, 0}}, u"Slant"_s}}}, list};
            return puzzle;
        };
        PuzzleDocument document;
        document.load(puzzleOf(smallGrid()));
        // An index picks one of the puzzle's extra lists, a Direction picks the across or down
        // table.
        const std::unique_ptr<ClueTableModel> model = kind == 2
            ? std::make_unique<ClueTableModel>(std::size_t(1), document)
            : std::make_unique<ClueTableModel>(kind == 0 ? Direction::Across : Direction::Down, document);
        // The tester stays attached to the model's signals, so it checks every later change in
        // this test, not just the state at the start.
        QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model->rowCount(), 1 + ClueTableModel::MinimumWordRows);

        QVERIFY(model->setData(model->index(1, ClueTableModel::ClueColumn), u"Typed"_s));
        QCOMPARE(model->index(1, ClueTableModel::ClueColumn).data().toString(), u"Typed"_s);
        QVERIFY(!model->setData(model->index(1, ClueTableModel::WordColumn), u"Refused"_s));

        // 30 across words and 30 clues of the other list: more rows than the minimum, then fewer again
        document.load(puzzleOf(thirtyAcrossWords()));
        const int grown = model->rowCount();
        // Thirty entries and the heading make 31 rows; the down table of that grid still fits
        // within the minimum.
        QCOMPARE(grown, kind == 1 ? 1 + ClueTableModel::MinimumWordRows : 31);
        QVERIFY(model->setData(model->index(1, ClueTableModel::ClueColumn), u"Again"_s));
        document.undo();
        // Undo brings back the clue as loaded: "Roll 1" in the extra list, empty for a generated
        // word.
        QCOMPARE(model->index(1, ClueTableModel::ClueColumn).data().toString(), kind == 2 ? u"Roll 1"_s : QString());
        // Reloading with nothing changed must leave the model well formed too, before the smaller
        // puzzle shrinks it.
        model->reload();
        document.load(puzzleOf(smallGrid()));
        QCOMPARE(model->rowCount(), 1 + ClueTableModel::MinimumWordRows);
    }

    /* another clue list of the puzzle: its name heads it, each clue shows its label and its cells' letters, and only
       its clue is typed into, as a step of its own outside the clue editor */
    void anotherList()
    {
        PuzzleDocument document;
        Puzzle puzzle;
        // Cells are given as column, then row: {0,0}, {1,0}, {2,0}, {2,1} read C, A, T and O,
        // hence CATO below. Taken the other way round they would read CABO.
        puzzle.grid = LetterGrid::fromPicture({u"CAT"_s, u"A#O"_s, u"BOW"_s});
        puzzle.extraClues = {{u"Diagonal:Southeast"_s, {{u"1"_s, {{0, 0}, {1, 1}, {2, 2}}, u"Slant"_s}}},
            {u"Jelly Rolls"_s, {{u"A"_s, {{0, 0}, {1, 0}, {2, 0}, {2, 1}}, u"Roll"_s}, {u"B"_s, {}, u"No cells"_s}}}};
        document.load(puzzle);
        ClueTableModel model(std::size_t(1), document);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), 20);
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), u"Jelly Rolls"_s);
        // Only the part of the list's name after the colon is shown as heading; a name without a
        // colon is shown whole.
        QCOMPARE(ClueTableModel(std::size_t(0), document).index(0, 0).data().toString(), u"Southeast"_s);
        const auto row = [&model](int row) {
            return QStringList {model.index(row, 0).data().toString(), model.index(row, 1).data().toString(),
                model.index(row, 2).data().toString()};
        };
        QCOMPARE(row(1), (QStringList {u"A"_s, u"CATO"_s, u"Roll"_s}));
        QCOMPARE(row(2), (QStringList {u"B"_s, QString(), u"No cells"_s}));
        QCOMPARE(row(3), (QStringList {QString(), QString(), QString()}));
        QVERIFY(!model.flags(model.index(1, 1)).testFlag(Qt::ItemIsEditable));
        // Clue B has no cells and so no word, yet it can be edited: what counts is that the row
        // has a clue. Row 3 has none and refuses.
        QVERIFY(model.flags(model.index(2, 2)).testFlag(Qt::ItemIsEditable));
        QVERIFY(!model.flags(model.index(3, 2)).testFlag(Qt::ItemIsEditable));

        QVERIFY(model.setData(model.index(2, 2), u"Some cells"_s));
        QCOMPARE(document.puzzle().extraClues[1].clues[1].clue, u"Some cells"_s);
        // The first list must stay as it was, which shows that the edit went to the list the model
        // was built for.
        QCOMPARE(document.puzzle().extraClues[0].clues[0].clue, u"Slant"_s);
        QCOMPARE(document.undoText(), u"Clue"_s);
        document.undo();
        QCOMPARE(row(2), (QStringList {u"B"_s, QString(), u"No cells"_s}));
    }
};

// Supplies main with an application object, which the widget test needs; the moc output is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestClueTableModel)
#include "test_cluetablemodel.moc"
