#include "gui/Look.h"
#include "support/BlockedPuzzles.h"
#include "support/MainWindow.h"
#include "support/SchoolPuzzle.h"

#include <QTest>

using namespace Qt::StringLiterals;

using namespace velmora;

namespace {
/* Along a line of pixels from the outside in: how many have the window's colour, then how many the grid line's,
   and the colour that follows them. */
struct Edge {
    int margin = 0;
    int frame = 0;
    QColor inside;
};

Edge edgeOf(const QImage& picture, QPoint from, QPoint step, const QColor& window)
{
    Edge edge;
    QPoint at = from;
    const auto valid = [&] { return picture.rect().contains(at); };
    for (; valid() && picture.pixelColor(at) == window; at += step)
        ++edge.margin;
    for (; valid() && picture.pixelColor(at) == look::GridLine; at += step)
        ++edge.frame;
    edge.inside = valid() ? picture.pixelColor(at) : QColor();
    return edge;
}

Puzzle puzzleNamed(const QString& name)
{
    if (name == u"school")
        return testing::schoolPuzzle();
    if (name == u"blocked 15 x 15")
        return testing::blockedPuzzles().at(1).puzzle;
    return testing::asPuzzle(testing::puzzleWithEveryClue(LetterGrid()));
}
} // namespace

/* The letter grid's frame on the screen at the scale factor the test runs at (QT_SCALE_FACTOR 1, 1.5 and 2): as thick
   on the right and at the bottom as on the left and at the top, the grid centred, and nothing but the window's colour
   around it; no strip of another colour along any edge. */
class TestGridEdges : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void frameIsEvenOnEverySide_data()
    {
        QTest::addColumn<QString>("puzzle");
        QTest::addColumn<QSize>("size"); // the main window's size; empty for the designed one
        for (const char* puzzle : {"empty free-form", "school", "blocked 15 x 15"}) {
            QTest::addRow("%s, designed size", puzzle) << QString::fromLatin1(puzzle) << QSize();
            QTest::addRow("%s, 731 x 587", puzzle) << QString::fromLatin1(puzzle) << QSize(731, 587);
        }
    }
    void frameIsEvenOnEverySide()
    {
        QFETCH(QString, puzzle);
        QFETCH(QSize, size);
        testing::MainWindowFixture fixture;
        fixture.document().load(puzzleNamed(puzzle), QString(), false);
        if (size.isValid())
            fixture.window().resize(size);
        LetterGridWidget* grid = fixture.ui().CWGrid;
        const LetterGrid& cells = fixture.document().grid();
        grid->setCurrentCell(cells.height() / 2, cells.width() / 2); // the current cell away from every edge
        QTest::qWait(50);

        const QImage picture = grid->grab().toImage();
        const qreal ratio = picture.devicePixelRatio();
        const QColor window = grid->palette().color(QPalette::Window);
        const QPoint middle
            = (QPointF(grid->cellRect(cells.width() / 2, cells.height() / 2).center()) * ratio).toPoint();
        const int right = picture.width() - 1;
        const int bottom = picture.height() - 1;
        const Edge edges[] = {
            edgeOf(picture, {0, middle.y()}, {1, 0}, window),
            edgeOf(picture, {right, middle.y()}, {-1, 0}, window),
            edgeOf(picture, {middle.x(), 0}, {0, 1}, window),
            edgeOf(picture, {middle.x(), bottom}, {0, -1}, window),
        };
        const char* names[] = {"left", "right", "top", "bottom"};
        const int line = qRound(LetterGridWidget::LineWidth * ratio);
        for (int i = 0; i < 4; ++i) {
            const QString where
                = u"%1 edge at %2: %3 px margin, %4 px frame, then %5"_s.arg(QLatin1StringView(names[i]))
                      .arg(ratio)
                      .arg(edges[i].margin)
                      .arg(edges[i].frame)
                      .arg(edges[i].inside.name());
            QVERIFY2(qAbs(edges[i].frame - line) <= 1, qPrintable(where));
            QVERIFY2(edges[i].inside.isValid() && edges[i].inside != window, qPrintable(where));
        }
        QCOMPARE(edges[1].frame, edges[0].frame);
        QCOMPARE(edges[3].frame, edges[2].frame);
        // centred: the margins differ by less than a cell's worth of rounding, one logical pixel
        QVERIFY2(qAbs(edges[0].margin - edges[1].margin) <= qCeil(ratio), qPrintable(QString::number(edges[1].margin)));
        QVERIFY2(qAbs(edges[2].margin - edges[3].margin) <= qCeil(ratio), qPrintable(QString::number(edges[3].margin)));
    }
};

QTEST_MAIN(TestGridEdges)
#include "test_gridedges.moc"
