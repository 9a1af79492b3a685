/*
 * Asks for the shape of a grid: one dialog takes the size, kind and symmetry of a new puzzle, the
 * other a size alone. In both, the spin boxes hold the size that is returned. In the new puzzle
 * dialog the preset list and the symmetry list follow them: a preset is written into the spin
 * boxes, whose change signals then reselect the preset and rebuild the symmetries. The result is
 * read from the widgets on request, so the caller runs the dialog first and asks afterwards. The
 * widgets belong to their Qt parents, which delete them.
 */
#include "gui/GridShapeDialogs.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
QSpinBox* sizeBox(int value, QWidget* parent)
{
    auto* box = new QSpinBox(parent);
    // The range has to come before the value, as setValue clamps to the current range and a new
    // spin box ends at 99. A value outside the grid's limits becomes the nearest limit.
    box->setRange(LetterGrid::MinimumSize, LetterGrid::MaximumSize);
    box->setValue(value);
    return box;
}

QDialogButtonBox* okCancel(QDialog* dialog)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    // These two connections decide what exec() returns to the caller, Accepted or Rejected.
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    return buttons;
}

/* "Width 15 × Height 15" in one row */
QWidget* sizeRow(QSpinBox* width, QSpinBox* height, QWidget* parent)
{
    // The spin boxes arrive as children of the dialog; adding them to this layout makes them
    // children of row. The dialog's own pointers to them stay valid.
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    // Without margins the row lines up with the form's other fields.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(width);
    layout->addWidget(new QLabel(u"\u00d7"_s, row));
    layout->addWidget(height);
    layout->addStretch();
    return row;
}

/* the symmetry's caption without its mnemonic */
QString plainCaption(Symmetry symmetry)
{
    return symmetryCaption(symmetry).remove(u'&');
}
} // namespace

NewPuzzleDialog::NewPuzzleDialog(const GridShape& defaults, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(u"New Puzzle"_s);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);

    cboSize = new QComboBox(this);
    for (const int size : PresetSizes)
        cboSize->addItem(u"%1 \u00d7 %1"_s.arg(size), size);
    // The data 0 marks "no preset": picking this entry leaves the spin boxes alone. It must stay
    // the last entry, since count() - 1 is used to select it.
    cboSize->addItem(u"Other size"_s, 0);
    spnWidth = sizeBox(defaults.width, this);
    spnHeight = sizeBox(defaults.height, this);
    // Only a square can match a preset. A size of 15 × 17 gives -1 and so selects "Other size".
    const int preset = defaults.width == defaults.height ? cboSize->findData(defaults.width) : -1;
    cboSize->setCurrentIndex(preset >= 0 ? preset : cboSize->count() - 1);
    auto* sizeLabel = new QLabel(u"&Size:"_s, this);
    sizeLabel->setBuddy(cboSize);
    form->addRow(sizeLabel, cboSize);
    auto* cellsLabel = new QLabel(u"&Columns \u00d7 rows:"_s, this);
    // The field added to the form is a plain container, so the mnemonic is pointed at the width
    // box inside it.
    cellsLabel->setBuddy(spnWidth);
    form->addRow(cellsLabel, sizeRow(spnWidth, spnHeight, this));

    auto* kind = new QGroupBox(u"Kind"_s, this);
    auto* kindLayout = new QVBoxLayout(kind);
    // Sharing the parent kind makes the two buttons exclusive, so optBlocked alone tells which
    // kind is chosen.
    optFreeForm = new QRadioButton(u"&Free-form: letters typed into an empty grid"_s, kind);
    optBlocked = new QRadioButton(u"&Blocks and white squares"_s, kind);
    kindLayout->addWidget(optFreeForm);
    kindLayout->addWidget(optBlocked);
    (defaults.kind == GridKind::Blocked ? optBlocked : optFreeForm)->setChecked(true);
    layout->addWidget(kind);

    auto* symmetryForm = new QFormLayout;
    cboSymmetry = new QComboBox(this);
    auto* symmetryLabel = new QLabel(u"S&ymmetry:"_s, this);
    symmetryLabel->setBuddy(cboSymmetry);
    symmetryForm->addRow(symmetryLabel, cboSymmetry);
    layout->addLayout(symmetryForm);
    layout->addWidget(okCancel(this));

    // Needs the spin boxes filled, as the size decides which symmetries are listed.
    offerSymmetries();
    // A free-form default brings no symmetry to offer, so Rotational is preselected in case the
    // author switches to blocks. A symmetry missing from the list gives -1, which max turns into
    // the first entry.
    const int symmetry = cboSymmetry->findData(
        static_cast<int>(defaults.kind == GridKind::Blocked ? defaults.symmetry : Symmetry::Rotational));
    cboSymmetry->setCurrentIndex(std::max(0, symmetry));
    // toggled reports changes only, so the starting state is set by hand.
    cboSymmetry->setEnabled(optBlocked->isChecked());

    // Connected after the defaults are in place, so that filling the widgets runs no handler. The
    // size is copied before the spin boxes change: going from 21 × 21 to a preset of 15 passes
    // through 15 × 21, where sizeTyped moves this list to "Other size", and currentData() would
    // then give 0 for the height.
    connect(cboSize, &QComboBox::currentIndexChanged, this, [this] {
        if (const int size = cboSize->currentData().toInt(); size > 0) {
            spnWidth->setValue(size);
            spnHeight->setValue(size);
        }
    });
    const auto sizeTyped = [this] {
        const int preset = spnWidth->value() == spnHeight->value() ? cboSize->findData(spnWidth->value()) : -1;
        // Keeps this reselection from running the handler above, which writes to the spin boxes.
        const QSignalBlocker quiet(cboSize);
        cboSize->setCurrentIndex(preset >= 0 ? preset : cboSize->count() - 1);
        offerSymmetries();
    };
    connect(spnWidth, &QSpinBox::valueChanged, this, sizeTyped);
    connect(spnHeight, &QSpinBox::valueChanged, this, sizeTyped);
    connect(optBlocked, &QRadioButton::toggled, cboSymmetry, &QComboBox::setEnabled);
}

void NewPuzzleDialog::offerSymmetries()
{
    // Read before clear() discards it; on the first call the list is empty and there is no choice
    // to restore.
    const QVariant chosen = cboSymmetry->currentData();
    const QSignalBlocker quiet(cboSymmetry);
    cboSymmetry->clear();
    for (const Symmetry symmetry : AllSymmetries) {
        if (symmetryFits(symmetry, spnWidth->value(), spnHeight->value()))
            cboSymmetry->addItem(plainCaption(symmetry), static_cast<int>(symmetry));
    }
    // A choice that still fits the current size is selected again, otherwise Rotational. The
    // lookup goes by data because the positions shift with the symmetries left out.
    const int again = cboSymmetry->findData(chosen);
    cboSymmetry->setCurrentIndex(again >= 0 ? again : cboSymmetry->findData(static_cast<int>(Symmetry::Rotational)));
}

GridShape NewPuzzleDialog::shape() const
{
    GridShape shape;
    shape.width = spnWidth->value();
    shape.height = spnHeight->value();
    shape.kind = optBlocked->isChecked() ? GridKind::Blocked : GridKind::FreeForm;
    // The disabled list still has a current entry, so a free-form grid is given None outright. The
    // cast undoes the one to int made when the entry was added.
    shape.symmetry
        = shape.kind == GridKind::Blocked ? static_cast<Symmetry>(cboSymmetry->currentData().toInt()) : Symmetry::None;
    return shape;
}

GridSizeDialog::GridSizeDialog(const QSize& current, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(u"Grid Size"_s);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    // A current size outside the grid's limits is shown clamped by sizeBox, and accepting the
    // dialog returns that clamped size.
    spnWidth = sizeBox(current.width(), this);
    spnHeight = sizeBox(current.height(), this);
    auto* label = new QLabel(u"&Columns \u00d7 rows:"_s, this);
    label->setBuddy(spnWidth);
    form->addRow(label, sizeRow(spnWidth, spnHeight, this));
    layout->addWidget(new QLabel(u"The cells are kept where they still fit."_s, this));
    layout->addWidget(okCancel(this));
}

QSize GridSizeDialog::gridSize() const
{
    // Columns first, then rows, in the order the boxes are shown.
    return {spnWidth->value(), spnHeight->value()};
}

} // namespace velmora
