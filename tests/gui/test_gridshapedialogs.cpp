/*
 * Works the dialogs for a new puzzle and for the grid's size with keys and clicks, and checks the
 * shape or size that comes back. The tests prepare a testing::whenModal callback before the
 * blocking call; it finds the controls by object name, operates them and ends with OK, Cancel,
 * Return or Escape. Some tests call QtDialogs directly and compare the returned optional, while
 * two go through the main window and look at the resulting document. A failed check inside a
 * callback leaves just the callback, so several tests also keep a flag or ask
 * QTest::currentTestFailed() afterwards.
 */
#include "core/puzzle/StarterPatterns.h"
#include "gui/Dialogs.h"
#include "gui/GridShapeDialogs.h"
#include "gui/puzzle/ClueListView.h"
#include "gui/puzzle/CluePanel.h"
#include "support/Controls.h"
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
// Collects the entries in their displayed order, so that one comparison covers number, wording and
// order.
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
    // Selecting the old value makes the first key replace it; otherwise the digits would be added
    // to what is there. The keys still pass the spin box's range check one by one, so text out of
    // range may be accepted in part.
    box->selectAll();
    QTest::keyClicks(box, text);
}

// Expects the dialog to have a QDialogButtonBox; the result is null if that box lacks the button
// asked for.
QPushButton* button(QDialog* dialog, QDialogButtonBox::StandardButton which)
{
    return dialog->findChild<QDialogButtonBox*>()->button(which);
}

/* the grid the dialog's picture shows, cols x rows, as rows of "#" for a dark cell and "." for a light one */
QStringList pictured(const NewPuzzleDialog* dialog, int cols, int rows)
{
    const QPixmap pixmap = testing::control<QLabel>(*dialog, u"lblPreview"_s)->pixmap();
    const QImage image = pixmap.toImage();
    // The image is measured in device pixels while the cell size below is in logical ones. At a
    // ratio of 2, an image 302 pixels wide counts as 151.
    const qreal scale = pixmap.devicePixelRatio();
    // One pixel is taken off for the line that closes the grid: 151 logical pixels and 15 columns
    // give a pitch of 10.
    const qreal pitch = (image.width() / scale - 1) / cols;
    // Cells must be square, so the pitch worked out from the height has to agree. A 15 x 15
    // picture read as 15 x 14 gives 150 / 14, about 10.7, against 10, and the text returned can't
    // equal a grid's rows.
    if (std::abs((image.height() / scale - 1) / rows - pitch) > 1e-9)
        return {u"the picture is not of a grid of that size"_s};
    QStringList picture;
    for (int row = 0; row < rows; ++row) {
        QString line;
        for (int col = 0; col < cols; ++col) {
            // Samples the middle of the cell, clear of the grid lines. With a pitch of 10, column
            // 2 is read at 2 * 10 + 5 + 1 = 26 logical pixels, which is 52 at a ratio of 2.
            const QPoint centre(
                qRound((col * pitch + pitch / 2 + 1) * scale), qRound((row * pitch + pitch / 2 + 1) * scale));
            // qGray runs from 0 for black to 255 for white; anything under 100 counts as a block.
            line += qGray(image.pixel(centre)) < 100 ? u'#' : u'.';
        }
        picture.append(line);
    }
    return picture;
}

/* a picture of a grid without blocks */
QStringList noBlocks(int cols, int rows)
{
    // Builds the same form as pictured() so the two compare directly: 3 columns and 2 rows give
    // {"...", "..."}.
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
        // Set at the end of the callback, so it proves both that the dialog appeared and that no
        // check in the callback returned early.
        bool checked = false;
        testing::whenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<NewPuzzleDialog*>(modal);
            QVERIFY(dialog);
            QComboBox* cboSize = testing::control<QComboBox>(*dialog, u"cboSize"_s);
            QSpinBox* spnWidth = testing::control<QSpinBox>(*dialog, u"spnWidth"_s);
            QSpinBox* spnHeight = testing::control<QSpinBox>(*dialog, u"spnHeight"_s);
            QRadioButton* optFreeForm = testing::control<QRadioButton>(*dialog, u"optFreeForm"_s);
            QRadioButton* optBlocked = testing::control<QRadioButton>(*dialog, u"optBlocked"_s);
            QComboBox* cboSymmetry = testing::control<QComboBox>(*dialog, u"cboSymmetry"_s);
            QCOMPARE(dialog->windowTitle(), u"New Puzzle"_s);
            QCOMPARE(itemsOf(cboSize),
                (QStringList {u"5 \u00d7 5"_s, u"10 \u00d7 10"_s, u"13 \u00d7 13"_s, u"15 \u00d7 15"_s,
                    u"21 \u00d7 21"_s, u"Other size"_s}));
            QCOMPARE(cboSize->currentText(), u"10 \u00d7 10"_s);
            QVERIFY(optFreeForm->isChecked());
            // The symmetry passed in is still shown for a free-form grid, but it can't be changed
            // until the grid is blocked.
            QVERIFY(!cboSymmetry->isEnabled());
            QCOMPARE(cboSymmetry->currentText(), u"Rotational (Half Turn)"_s);

            // a preset fills both sizes
            cboSize->setFocus();
            // The list starts at 10 × 10, so two steps down pass 13 × 13 and reach 15 × 15.
            QTest::keyClick(cboSize, Qt::Key_Down);
            QTest::keyClick(cboSize, Qt::Key_Down);
            QCOMPARE(spnWidth->value(), 15);
            QCOMPARE(spnHeight->value(), 15);
            // A square allows six symmetries; the rectangle below keeps four of them.
            QCOMPARE(cboSymmetry->count(), 6);

            // any size: a rectangle has no quarter turn and no diagonal
            typeInto(spnHeight, u"9"_s);
            // 15 x 9 is no preset, so the size list has to follow the spin boxes and move to its
            // last entry by itself.
            QCOMPARE(cboSize->currentText(), u"Other size"_s);
            QCOMPARE(itemsOf(cboSymmetry),
                (QStringList {
                    u"None"_s, u"Rotational (Half Turn)"_s, u"Left\u2013Right Mirror"_s, u"Top\u2013Bottom Mirror"_s}));
            // within 3 to 25
            QCOMPARE(spnWidth->minimum(), 3);
            QCOMPARE(spnWidth->maximum(), 25);
            typeInto(spnWidth, u"30"_s);
            // The 3 is accepted, but the 0 after it would make 30, beyond the maximum of 25, and
            // is refused. The value is therefore 3 and not 25.
            QCOMPARE(spnWidth->value(), 3);
            // The 2 alone is below the minimum but may still become a valid number, so the spin
            // box lets the typing go on to 21.
            typeInto(spnWidth, u"21"_s);

            QTest::mouseClick(optBlocked, Qt::LeftButton);
            QVERIFY(cboSymmetry->isEnabled());
            cboSymmetry->setFocus();
            // One step down from Rotational, which was kept when the list shrank to four entries.
            QTest::keyClick(cboSymmetry, Qt::Key_Down);
            QCOMPARE(cboSymmetry->currentText(), u"Left\u2013Right Mirror"_s);
            checked = true;
            QTest::mouseClick(button(dialog, QDialogButtonBox::Ok), Qt::LeftButton);
        });
        const std::optional<GridShape> shape
            = dialogs.askNewPuzzle(nullptr, {10, 10, GridKind::FreeForm, Symmetry::Rotational});
        QVERIFY(checked);
        QVERIFY(shape);
        // Width and height come from the typed values, not from the preset chosen earlier, and
        // both the kind and the symmetry differ from the ones passed in.
        QCOMPARE(*shape, (GridShape {21, 9, GridKind::Blocked, Symmetry::MirrorLeftRight}));
    }

    void newPuzzleOffersThePuzzlesOwnShapeAndCanBeCancelled()
    {
        QtDialogs dialogs;
        testing::whenModal([](QWidget* modal) {
            auto* dialog = qobject_cast<NewPuzzleDialog*>(modal);
            QVERIFY(dialog);
            QComboBox* cboSize = testing::control<QComboBox>(*dialog, u"cboSize"_s);
            QSpinBox* spnWidth = testing::control<QSpinBox>(*dialog, u"spnWidth"_s);
            QSpinBox* spnHeight = testing::control<QSpinBox>(*dialog, u"spnHeight"_s);
            QRadioButton* optFreeForm = testing::control<QRadioButton>(*dialog, u"optFreeForm"_s);
            QRadioButton* optBlocked = testing::control<QRadioButton>(*dialog, u"optBlocked"_s);
            QComboBox* cboSymmetry = testing::control<QComboBox>(*dialog, u"cboSymmetry"_s);
            // 7 x 7 is square but not among the presets, so it counts as another size. Quarter
            // Turn can still be offered because both sides are equal.
            QCOMPARE(cboSize->currentText(), u"Other size"_s);
            QCOMPARE(spnWidth->value(), 7);
            QCOMPARE(spnHeight->value(), 7);
            QVERIFY(optBlocked->isChecked());
            QCOMPARE(cboSymmetry->currentText(), u"Quarter Turn"_s);
            // a free-form puzzle has no symmetry
            QTest::mouseClick(optFreeForm, Qt::LeftButton);
            QVERIFY(!cboSymmetry->isEnabled());
            // shape() reports no symmetry for a free-form grid, whatever the disabled list held
            // before the click.
            QCOMPARE(dialog->shape(), (GridShape {7, 7, GridKind::FreeForm, Symmetry::None}));
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        // Escape must yield an empty optional, so the shape changed in the dialog is dropped.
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
            QComboBox* cboSize = testing::control<QComboBox>(*dialog, u"cboSize"_s);
            QSpinBox* spnWidth = testing::control<QSpinBox>(*dialog, u"spnWidth"_s);
            QSpinBox* spnHeight = testing::control<QSpinBox>(*dialog, u"spnHeight"_s);
            QRadioButton* optFreeForm = testing::control<QRadioButton>(*dialog, u"optFreeForm"_s);
            QRadioButton* optBlocked = testing::control<QRadioButton>(*dialog, u"optBlocked"_s);
            QComboBox* cboPattern = testing::control<QComboBox>(*dialog, u"cboPattern"_s);
            // The dialog opens on a free-form 10 x 10, which has no patterns on either count.
            QVERIFY(!cboPattern->isEnabled());
            QCOMPARE(itemsOf(cboPattern), QStringList {u"Empty grid"_s});
            cboSize->setFocus();
            QTest::keyClick(cboSize, Qt::Key_Down);
            QTest::keyClick(cboSize, Qt::Key_Down);
            QCOMPARE(spnWidth->value(), 15);
            QVERIFY(!cboPattern->isEnabled()); // still free-form
            QTest::mouseClick(optBlocked, Qt::LeftButton);
            QVERIFY(cboPattern->isEnabled());
            // The extra entry is "Empty grid" at index 0, so list index n stands for
            // starterPatterns(15)[n - 1].
            QCOMPARE(cboPattern->count(), StarterPatternCount + 1);
            QCOMPARE(pictured(dialog, 15, 15), noBlocks(15, 15));

            // the label's key, then the third pattern
            dialog->activateWindow();
            // Shortcuts and QApplication::focusWidget() depend on the active window, so the Alt+P
            // step would be unreliable without this wait.
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            QTest::keyClick(dialog, Qt::Key_P, Qt::AltModifier);
            QCOMPARE(QApplication::focusWidget(), cboPattern);
            // Three steps from "Empty grid" at index 0 lead to index 3, which is the pattern at
            // index 2 of starterPatterns(15).
            for (int i = 0; i < 3; ++i)
                QTest::keyClick(cboPattern, Qt::Key_Down);
            const QStringList third = starterPatterns(15)[2];
            QVERIFY(cboPattern->currentText().startsWith(u"Pattern 3: "_s));
            QCOMPARE(pictured(dialog, 15, 15), third);

            // no pattern for 15 x 14, nor for a free-form grid; the empty grid is shown
            typeInto(spnHeight, u"14"_s);
            QVERIFY(!cboPattern->isEnabled());
            QCOMPARE(cboPattern->currentText(), u"Empty grid"_s);
            QCOMPARE(pictured(dialog, 15, 14), noBlocks(15, 14));
            typeInto(spnHeight, u"15"_s);
            QVERIFY(cboPattern->isEnabled());
            // Going back to 15 x 15 brings the patterns back but not the earlier choice, so a
            // pattern never returns unasked.
            QCOMPARE(cboPattern->currentText(), u"Empty grid"_s);
            cboPattern->setFocus();
            for (int i = 0; i < 3; ++i)
                QTest::keyClick(cboPattern, Qt::Key_Down);
            QTest::mouseClick(optFreeForm, Qt::LeftButton);
            QVERIFY(!cboPattern->isEnabled());
            // A pattern was selected just before the click on free-form; the shape must not carry
            // its blocks along.
            QCOMPARE(dialog->shape().pattern, QStringList());
            QTest::mouseClick(optBlocked, Qt::LeftButton);
            // The choice was dropped by the switch to free-form and back, so the three steps start
            // from "Empty grid" again.
            cboPattern->setFocus();
            for (int i = 0; i < 3; ++i)
                QTest::keyClick(cboPattern, Qt::Key_Down);
            QCOMPARE(pictured(dialog, 15, 15), third);
            checked = true;
            QTest::mouseClick(button(dialog, QDialogButtonBox::Ok), Qt::LeftButton);
        });
        const std::optional<GridShape> shape
            = dialogs.askNewPuzzle(nullptr, {10, 10, GridKind::FreeForm, Symmetry::Rotational});
        QVERIFY(checked);
        QVERIFY(shape);
        // The pattern travels in the shape's last member, next to the size, kind and symmetry it
        // belongs to.
        QCOMPARE(*shape, (GridShape {15, 15, GridKind::Blocked, Symmetry::Rotational, starterPatterns(15)[2]}));
    }

    /* File > New in the main window, its dialog answered with keys and clicks: the grid is the pattern's, its words
       listed in the clue panel */
    void aStarterPatternMakesTheGrid()
    {
        testing::MainWindowFixture fixture;
        // Makes the fixture's dialogs open the real new-puzzle dialog, which the callback below
        // needs to find.
        fixture.dialogs.realNewPuzzleDialog = true;
        // The eighth pattern for 21 x 21, at index 8 of the list because "Empty grid" comes first.
        const QStringList pattern = starterPatterns(21)[7];
        testing::whenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<NewPuzzleDialog*>(modal);
            QVERIFY(dialog);
            QComboBox* cboSize = testing::control<QComboBox>(*dialog, u"cboSize"_s);
            QRadioButton* optBlocked = testing::control<QRadioButton>(*dialog, u"optBlocked"_s);
            QComboBox* cboPattern = testing::control<QComboBox>(*dialog, u"cboPattern"_s);
            cboSize->setFocus();
            // From 10 × 10 the three steps pass 13 × 13 and 15 × 15 and end on 21 × 21.
            for (int i = 0; i < 3; ++i)
                QTest::keyClick(cboSize, Qt::Key_Down);
            QCOMPARE(cboSize->currentText(), u"21 \u00d7 21"_s);
            QTest::mouseClick(optBlocked, Qt::LeftButton);
            cboPattern->setFocus();
            // End goes to the last entry and two steps up must land on index 8, so the test relies
            // on there being ten patterns. Changing their number means changing these keys or the
            // index above.
            QTest::keyClick(cboPattern, Qt::Key_End);
            QTest::keyClick(cboPattern, Qt::Key_Up);
            QTest::keyClick(cboPattern, Qt::Key_Up);
            QCOMPARE(pictured(dialog, 21, 21), pattern);
            // Return in the list has to accept the dialog, just as a click on OK does.
            QTest::keyClick(cboPattern, Qt::Key_Return);
        });
        // The key opens the dialog and returns once it has been answered, so the document can be
        // examined right after.
        QTest::keyClick(&fixture.window(), Qt::Key_N, Qt::ControlModifier);
        // Stops here if a check in the callback failed, since the grid would then not be the one
        // the rest expects.
        QVERIFY(!QTest::currentTestFailed());
        const LetterGrid& grid = fixture.document().grid();
        QCOMPARE(grid.picture(), pattern);
        QCOMPARE(fixture.document().puzzle().symmetry, Symmetry::Rotational);
        const std::vector<Slot> slots = wordSlots(grid);
        // Counts the across words; the remaining slots are taken as the down words, so the two
        // lists together must account for every slot.
        const int across = static_cast<int>(std::count_if(
            slots.begin(), slots.end(), [](const Slot& slot) { return slot.direction == Direction::Across; }));
        QCOMPARE(fixture.ui().lstAcross->model()->rowCount(), across);
        QCOMPARE(fixture.ui().lstDown->model()->rowCount(), static_cast<int>(slots.size()) - across);
    }

    /* File > New's "Bars (cryptic)": a blocked grid without blocks and without patterns, whose bars "|" places;
       the next New offers bars again */
    void barsMakeAGridWithoutBlocks()
    {
        testing::MainWindowFixture fixture;
        fixture.dialogs.realNewPuzzleDialog = true;
        testing::whenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<NewPuzzleDialog*>(modal);
            QVERIFY(dialog);
            QComboBox* cboSize = testing::control<QComboBox>(*dialog, u"cboSize"_s);
            QRadioButton* optBars = testing::control<QRadioButton>(*dialog, u"optBars"_s);
            QComboBox* cboPattern = testing::control<QComboBox>(*dialog, u"cboPattern"_s);
            QCOMPARE(optBars->text(), u"Ba&rs (cryptic)"_s);
            cboSize->setFocus();
            QTest::keyClick(cboSize, Qt::Key_Down);
            QTest::keyClick(cboSize, Qt::Key_Down);
            // on its caption, which is shorter than the row
            QTest::mouseClick(optBars, Qt::LeftButton, {}, QPoint(optBars->height() * 2, optBars->height() / 2));
            QVERIFY(optBars->isChecked());
            // Bars take a symmetry as blocks do, but the pattern list stays disabled even at 15 x
            // 15, where a blocked grid would have patterns.
            QVERIFY(testing::control<QComboBox>(*dialog, u"cboSymmetry"_s)->isEnabled());
            QVERIFY(!cboPattern->isEnabled());
            QCOMPARE(pictured(dialog, 15, 15), noBlocks(15, 15));
            QTest::mouseClick(button(dialog, QDialogButtonBox::Ok), Qt::LeftButton);
        });
        QTest::keyClick(&fixture.window(), Qt::Key_N, Qt::ControlModifier);
        QVERIFY(!QTest::currentTestFailed());
        const LetterGrid& grid = fixture.document().grid();
        // A grid made for bars still reports itself as blocked, although its picture has no dark
        // cell.
        QVERIFY(grid.isBlocked());
        QCOMPARE(grid.picture(), noBlocks(15, 15));
        QCOMPARE(fixture.document().puzzle().symmetry, Symmetry::Rotational);
        // The grid needs the focus to receive the key, and the bar goes on the right of the cell
        // at column 0, row 0.
        fixture.ui().CWGrid->setFocus();
        QTest::keyClicks(fixture.ui().CWGrid, u"|"_s);
        QVERIFY(fixture.document().grid().hasBar(0, 0, Side::Right));
        // The half turn's counterpart: cell (0, 0) maps to (14, 14) and its right side becomes the
        // left side there, which is the same edge as the right side of (13, 14).
        QVERIFY(fixture.document().grid().hasBar(13, 14, Side::Right));

        bool offered = false;
        testing::whenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<NewPuzzleDialog*>(modal);
            QVERIFY(dialog);
            QVERIFY(testing::control<QRadioButton>(*dialog, u"optBars"_s)->isChecked());
            offered = true;
            QTest::mouseClick(button(dialog, QDialogButtonBox::Cancel), Qt::LeftButton);
        });
        // Has to be set before New is triggered: the bar just placed is an unsaved change, and
        // this answers the question about it.
        fixture.dialogs.answers = {Dialogs::Answer::Discard};
        fixture.ui().actNew->trigger();
        QVERIFY(offered);
        // Cancelling the second dialog must leave the document alone, even though discarding had
        // already been agreed to; the bars are still there.
        QVERIFY(fixture.document().grid().hasBars());
    }

    // Covers both ways out of the size dialog: accepted with Return, then cancelled after an edit.
    void gridSizeAsksWidthAndHeight()
    {
        QtDialogs dialogs;
        testing::whenModal([](QWidget* modal) {
            auto* dialog = qobject_cast<GridSizeDialog*>(modal);
            QVERIFY(dialog);
            QSpinBox* spnWidth = testing::control<QSpinBox>(*dialog, u"spnWidth"_s);
            QSpinBox* spnHeight = testing::control<QSpinBox>(*dialog, u"spnHeight"_s);
            QCOMPARE(dialog->windowTitle(), u"Grid Size"_s);
            QCOMPARE(spnWidth->value(), 10);
            QCOMPARE(spnHeight->value(), 10);
            QCOMPARE(spnHeight->maximum(), 25);
            typeInto(spnWidth, u"13"_s);
            // The new height differs from the new width, so a swap of the two would show in the
            // result.
            typeInto(spnHeight, u"4"_s);
            // Enter is OK
            QTest::keyClick(spnHeight, Qt::Key_Return);
        });
        // QSize holds the width first, so 13 and 4 come back in the order in which they were
        // typed.
        QCOMPARE(dialogs.askGridSize(nullptr, QSize(10, 10)), std::optional<QSize>(QSize(13, 4)));

        testing::whenModal([](QWidget* modal) {
            auto* dialog = qobject_cast<GridSizeDialog*>(modal);
            QVERIFY(dialog);
            QSpinBox* spnWidth = testing::control<QSpinBox>(*dialog, u"spnWidth"_s);
            // Changes a value before cancelling, so that the empty result can't be explained by
            // nothing having been entered.
            typeInto(spnWidth, u"5"_s);
            QTest::mouseClick(button(dialog, QDialogButtonBox::Cancel), Qt::LeftButton);
        });
        QCOMPARE(dialogs.askGridSize(nullptr, QSize(10, 10)), std::nullopt);
    }
};

QTEST_MAIN(TestGridShapeDialogs)
#include "test_gridshapedialogs.moc"
