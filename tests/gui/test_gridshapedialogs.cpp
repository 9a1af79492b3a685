#include "core/puzzle/StarterPatterns.h"
#include "gui/Dialogs.h"
#include "gui/GridShapeDialogs.h"
#include "gui/puzzle/ClueListView.h"
#include "gui/puzzle/CluePanel.h"
#include "support/MainWindow.h"
#include "support/Modal.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

using namespace velmora;

namespace {
QStringList itemsOf(const QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items.append(box->itemText(i));
    return items;
}

/* types text into the spin box in place of its value */
void typeInto(QSpinBox* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

QPushButton* button(QDialog* dialog, QDialogButtonBox::StandardButton which)
{
    return dialog->findChild<QDialogButtonBox*>()->button(which);
}

/* the grid the dialog's picture shows, cols x rows, as rows of "#" for a dark cell and "." for a light one */
QStringList pictured(const NewPuzzleDialog* dialog, int cols, int rows)
{
    const QPixmap pixmap = dialog->lblPreview->pixmap();
    const QImage image = pixmap.toImage();
    const qreal scale = pixmap.devicePixelRatio();
    const qreal pitch = (image.width() / scale - 1) / cols;
    if (std::abs((image.height() / scale - 1) / rows - pitch) > 1e-9)
        return {u"the picture is not of a grid of that size"_s};
    QStringList picture;
    for (int row = 0; row < rows; ++row) {
        QString line;
        for (int col = 0; col < cols; ++col) {
            const QPoint centre(
                qRound((col * pitch + pitch / 2 + 1) * scale), qRound((row * pitch + pitch / 2 + 1) * scale));
            line += qGray(image.pixel(centre)) < 100 ? u'#' : u'.';
        }
        picture.append(line);
    }
    return picture;
}

/* a picture of a grid without blocks */
QStringList noBlocks(int cols, int rows)
{
    return QStringList(rows, QString(cols, u'.'));
}
} // namespace

/* File > New's and Grid > Size's dialogs, as the author meets them through the program's Dialogs. */
class TestGridShapeDialogs : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void newPuzzleAsksSizeKindAndSymmetry()
    {
        QtDialogs dialogs;
        bool checked = false;
        testing::whenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<NewPuzzleDialog*>(modal);
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), u"New Puzzle"_s);
            QCOMPARE(itemsOf(dialog->cboSize),
                (QStringList {u"5 \u00d7 5"_s, u"10 \u00d7 10"_s, u"13 \u00d7 13"_s, u"15 \u00d7 15"_s,
                    u"21 \u00d7 21"_s, u"Other size"_s}));
            QCOMPARE(dialog->cboSize->currentText(), u"10 \u00d7 10"_s);
            QVERIFY(dialog->optFreeForm->isChecked());
            QVERIFY(!dialog->cboSymmetry->isEnabled());
            QCOMPARE(dialog->cboSymmetry->currentText(), u"Rotational (Half Turn)"_s);

            // a preset fills both sizes
            dialog->cboSize->setFocus();
            QTest::keyClick(dialog->cboSize, Qt::Key_Down);
            QTest::keyClick(dialog->cboSize, Qt::Key_Down);
            QCOMPARE(dialog->spnWidth->value(), 15);
            QCOMPARE(dialog->spnHeight->value(), 15);
            QCOMPARE(dialog->cboSymmetry->count(), 6);

            // any size: a rectangle has no quarter turn and no diagonal
            typeInto(dialog->spnHeight, u"9"_s);
            QCOMPARE(dialog->cboSize->currentText(), u"Other size"_s);
            QCOMPARE(itemsOf(dialog->cboSymmetry),
                (QStringList {
                    u"None"_s, u"Rotational (Half Turn)"_s, u"Left\u2013Right Mirror"_s, u"Top\u2013Bottom Mirror"_s}));
            // within 3 to 25
            QCOMPARE(dialog->spnWidth->minimum(), 3);
            QCOMPARE(dialog->spnWidth->maximum(), 25);
            typeInto(dialog->spnWidth, u"30"_s);
            QCOMPARE(dialog->spnWidth->value(), 3);
            typeInto(dialog->spnWidth, u"21"_s);

            QTest::mouseClick(dialog->optBlocked, Qt::LeftButton);
            QVERIFY(dialog->cboSymmetry->isEnabled());
            dialog->cboSymmetry->setFocus();
            QTest::keyClick(dialog->cboSymmetry, Qt::Key_Down);
            QCOMPARE(dialog->cboSymmetry->currentText(), u"Left\u2013Right Mirror"_s);
            checked = true;
            QTest::mouseClick(button(dialog, QDialogButtonBox::Ok), Qt::LeftButton);
        });
        const std::optional<GridShape> shape
            = dialogs.askNewPuzzle(nullptr, {10, 10, GridKind::FreeForm, Symmetry::Rotational});
        QVERIFY(checked);
        QVERIFY(shape);
        QCOMPARE(*shape, (GridShape {21, 9, GridKind::Blocked, Symmetry::MirrorLeftRight}));
    }

    void newPuzzleOffersThePuzzlesOwnShapeAndCanBeCancelled()
    {
        QtDialogs dialogs;
        testing::whenModal([](QWidget* modal) {
            auto* dialog = qobject_cast<NewPuzzleDialog*>(modal);
            QVERIFY(dialog);
            QCOMPARE(dialog->cboSize->currentText(), u"Other size"_s);
            QCOMPARE(dialog->spnWidth->value(), 7);
            QCOMPARE(dialog->spnHeight->value(), 7);
            QVERIFY(dialog->optBlocked->isChecked());
            QCOMPARE(dialog->cboSymmetry->currentText(), u"Quarter Turn"_s);
            // a free-form puzzle has no symmetry
            QTest::mouseClick(dialog->optFreeForm, Qt::LeftButton);
            QVERIFY(!dialog->cboSymmetry->isEnabled());
            QCOMPARE(dialog->shape(), (GridShape {7, 7, GridKind::FreeForm, Symmetry::None}));
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        QVERIFY(!dialogs.askNewPuzzle(nullptr, {7, 7, GridKind::Blocked, Symmetry::QuarterTurn}));
    }

    /* a blocked 13 x 13, 15 x 15 or 21 x 21 offers the starter patterns, chosen with the keys and shown in the
       picture; OK makes the shape with the pattern's blocks; another size or a free-form grid has none */
    void newPuzzleOffersStarterPatterns()
    {
        QtDialogs dialogs;
        bool checked = false;
        testing::whenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<NewPuzzleDialog*>(modal);
            QVERIFY(dialog);
            QVERIFY(!dialog->cboPattern->isEnabled());
            QCOMPARE(itemsOf(dialog->cboPattern), QStringList {u"Empty grid"_s});
            dialog->cboSize->setFocus();
            QTest::keyClick(dialog->cboSize, Qt::Key_Down);
            QTest::keyClick(dialog->cboSize, Qt::Key_Down);
            QCOMPARE(dialog->spnWidth->value(), 15);
            QVERIFY(!dialog->cboPattern->isEnabled()); // still free-form
            QTest::mouseClick(dialog->optBlocked, Qt::LeftButton);
            QVERIFY(dialog->cboPattern->isEnabled());
            QCOMPARE(dialog->cboPattern->count(), StarterPatternCount + 1);
            QCOMPARE(pictured(dialog, 15, 15), noBlocks(15, 15));

            // the label's key, then the third pattern
            dialog->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            QTest::keyClick(dialog, Qt::Key_P, Qt::AltModifier);
            QCOMPARE(QApplication::focusWidget(), dialog->cboPattern);
            for (int i = 0; i < 3; ++i)
                QTest::keyClick(dialog->cboPattern, Qt::Key_Down);
            const QStringList third = starterPatterns(15)[2];
            QVERIFY(dialog->cboPattern->currentText().startsWith(u"Pattern 3: "_s));
            QCOMPARE(pictured(dialog, 15, 15), third);

            // no pattern for 15 x 14, nor for a free-form grid; the empty grid is shown
            typeInto(dialog->spnHeight, u"14"_s);
            QVERIFY(!dialog->cboPattern->isEnabled());
            QCOMPARE(dialog->cboPattern->currentText(), u"Empty grid"_s);
            QCOMPARE(pictured(dialog, 15, 14), noBlocks(15, 14));
            typeInto(dialog->spnHeight, u"15"_s);
            QVERIFY(dialog->cboPattern->isEnabled());
            QCOMPARE(dialog->cboPattern->currentText(), u"Empty grid"_s);
            dialog->cboPattern->setFocus();
            for (int i = 0; i < 3; ++i)
                QTest::keyClick(dialog->cboPattern, Qt::Key_Down);
            QTest::mouseClick(dialog->optFreeForm, Qt::LeftButton);
            QVERIFY(!dialog->cboPattern->isEnabled());
            QCOMPARE(dialog->shape().pattern, QStringList());
            QTest::mouseClick(dialog->optBlocked, Qt::LeftButton);
            dialog->cboPattern->setFocus();
            for (int i = 0; i < 3; ++i)
                QTest::keyClick(dialog->cboPattern, Qt::Key_Down);
            QCOMPARE(pictured(dialog, 15, 15), third);
            checked = true;
            QTest::mouseClick(button(dialog, QDialogButtonBox::Ok), Qt::LeftButton);
        });
        const std::optional<GridShape> shape
            = dialogs.askNewPuzzle(nullptr, {10, 10, GridKind::FreeForm, Symmetry::Rotational});
        QVERIFY(checked);
        QVERIFY(shape);
        QCOMPARE(*shape, (GridShape {15, 15, GridKind::Blocked, Symmetry::Rotational, starterPatterns(15)[2]}));
    }

    /* File > New in the main window, its dialog answered with keys and clicks: the grid is the pattern's, its words
       listed in the clue panel */
    void aStarterPatternMakesTheGrid()
    {
        testing::MainWindowFixture fixture;
        fixture.dialogs.realNewPuzzleDialog = true;
        const QStringList pattern = starterPatterns(21)[7];
        testing::whenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<NewPuzzleDialog*>(modal);
            QVERIFY(dialog);
            dialog->cboSize->setFocus();
            for (int i = 0; i < 3; ++i)
                QTest::keyClick(dialog->cboSize, Qt::Key_Down);
            QCOMPARE(dialog->cboSize->currentText(), u"21 \u00d7 21"_s);
            QTest::mouseClick(dialog->optBlocked, Qt::LeftButton);
            dialog->cboPattern->setFocus();
            QTest::keyClick(dialog->cboPattern, Qt::Key_End);
            QTest::keyClick(dialog->cboPattern, Qt::Key_Up);
            QTest::keyClick(dialog->cboPattern, Qt::Key_Up);
            QCOMPARE(pictured(dialog, 21, 21), pattern);
            QTest::keyClick(dialog->cboPattern, Qt::Key_Return);
        });
        QTest::keyClick(&fixture.window(), Qt::Key_N, Qt::ControlModifier);
        QVERIFY(!QTest::currentTestFailed());
        const LetterGrid& grid = fixture.document().grid();
        QCOMPARE(grid.picture(), pattern);
        QCOMPARE(fixture.document().puzzle().symmetry, Symmetry::Rotational);
        const std::vector<Slot> slots = wordSlots(grid);
        const int across = static_cast<int>(std::count_if(
            slots.begin(), slots.end(), [](const Slot& slot) { return slot.direction == Direction::Across; }));
        QCOMPARE(fixture.window().pnlClues->lstAcross->model()->rowCount(), across);
        QCOMPARE(fixture.window().pnlClues->lstDown->model()->rowCount(), static_cast<int>(slots.size()) - across);
    }

    void gridSizeAsksWidthAndHeight()
    {
        QtDialogs dialogs;
        testing::whenModal([](QWidget* modal) {
            auto* dialog = qobject_cast<GridSizeDialog*>(modal);
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), u"Grid Size"_s);
            QCOMPARE(dialog->spnWidth->value(), 10);
            QCOMPARE(dialog->spnHeight->value(), 10);
            QCOMPARE(dialog->spnHeight->maximum(), 25);
            typeInto(dialog->spnWidth, u"13"_s);
            typeInto(dialog->spnHeight, u"4"_s);
            // Enter is OK
            QTest::keyClick(dialog->spnHeight, Qt::Key_Return);
        });
        QCOMPARE(dialogs.askGridSize(nullptr, QSize(10, 10)), std::optional<QSize>(QSize(13, 4)));

        testing::whenModal([](QWidget* modal) {
            auto* dialog = qobject_cast<GridSizeDialog*>(modal);
            QVERIFY(dialog);
            typeInto(dialog->spnWidth, u"5"_s);
            QTest::mouseClick(button(dialog, QDialogButtonBox::Cancel), Qt::LeftButton);
        });
        QCOMPARE(dialogs.askGridSize(nullptr, QSize(10, 10)), std::nullopt);
    }
};

QTEST_MAIN(TestGridShapeDialogs)
#include "test_gridshapedialogs.moc"
