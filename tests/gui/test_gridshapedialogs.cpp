/*
 * Drives the new-puzzle and grid-size dialogs with simulated keys and clicks and compares the
 * shape or size that comes back. A callback is handed to whenModal before each ask call, because
 * that call holds the test until the dialog closes; the callback receives the open dialog, checks
 * and changes its controls, then closes it. Accepting yields a filled optional, while Escape or
 * Cancel yields an empty one.
 */
#include "gui/Dialogs.h"
#include "gui/GridShapeDialogs.h"
#include "support/Modal.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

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
    // keyClicks inserts at the cursor, so without the selection a typed 9 would join the old
    // digits instead of replacing them.
    box->selectAll();
    QTest::keyClicks(box, text);
}

QPushButton* button(QDialog* dialog, QDialogButtonBox::StandardButton which)
{
    // Takes the first button box found below the dialog, so the dialog must own one.
    return dialog->findChild<QDialogButtonBox*>()->button(which);
}
} // namespace

/* File > New's and Grid > Size's dialogs, as the author meets them through the program's Dialogs. */
class TestGridShapeDialogs : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void newPuzzleAsksSizeKindAndSymmetry()
    {
        QtDialogs dialogs;
        // A failed check inside the callback returns from the callback alone, so this flag tells
        // the test body that the last check there was reached.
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
            // From 10 × 10, two steps down pass 13 × 13 and stop at 15 × 15.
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
            // The 3 is accepted, but the 0 would make 30, above the maximum, so the spin box
            // refuses that key and keeps 3.
            QCOMPARE(dialog->spnWidth->value(), 3);
            // A lone 2 is below the minimum yet stands as an unfinished entry, so 21 can still be
            // typed.
            typeInto(dialog->spnWidth, u"21"_s);

            QTest::mouseClick(dialog->optBlocked, Qt::LeftButton);
            QVERIFY(dialog->cboSymmetry->isEnabled());
            dialog->cboSymmetry->setFocus();
            // The half turn passed in is still the current entry, so one step down gives the
            // left–right mirror.
            QTest::keyClick(dialog->cboSymmetry, Qt::Key_Down);
            QCOMPARE(dialog->cboSymmetry->currentText(), u"Left\u2013Right Mirror"_s);
            checked = true;
            QTest::mouseClick(button(dialog, QDialogButtonBox::Ok), Qt::LeftButton);
        });
        const std::optional<GridShape> shape
            = dialogs.askNewPuzzle(nullptr, {10, 10, GridKind::FreeForm, Symmetry::Rotational});
        QVERIFY(checked);
        QVERIFY(shape);
        // Width and height come from separate edits: 21 typed last, 9 typed while the width was
        // still 15.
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
            // The symmetry follows the kind: the quarter turn passed in is no longer reported once
            // the puzzle is free-form.
            QCOMPARE(dialog->shape(), (GridShape {7, 7, GridKind::FreeForm, Symmetry::None}));
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        QVERIFY(!dialogs.askNewPuzzle(nullptr, {7, 7, GridKind::Blocked, Symmetry::QuarterTurn}));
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
        // The typed 5 is dropped and the result is empty, not the 10 × 10 passed in, so a caller
        // can tell Cancel from an unchanged size.
        QCOMPARE(dialogs.askGridSize(nullptr, QSize(10, 10)), std::nullopt);
    }
};

QTEST_MAIN(TestGridShapeDialogs)
#include "test_gridshapedialogs.moc"
