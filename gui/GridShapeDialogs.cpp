/*
 * Builds the modal questions for a new puzzle's shape and for an existing grid's new size. In the
 * new-puzzle dialog the two spin boxes hold the size that counts; the preset list only writes to
 * them and is moved to match them. A change of size refills the symmetries, then the patterns,
 * then redraws the picture, while a change of kind leaves the symmetries listed. The picture is
 * drawn from shape(), the same answer the caller reads, so the controls are the only state.
 */
#include "gui/GridShapeDialogs.h"

#include "core/puzzle/GridAnalysis.h"
#include "core/puzzle/StarterPatterns.h"
#include "gui/Look.h"
#include "gui/Named.h"
#include "gui/language/LanguageDialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
// The range is set before the value because a spin box clips its value to the range it has at that
// moment; a size outside the grid's limits becomes the nearest limit.
QSpinBox* sizeBox(int value, QWidget* parent)
{
    auto* box = new QSpinBox(parent);
    box->setRange(LetterGrid::MinimumSize, LetterGrid::MaximumSize);
    box->setValue(value);
    return box;
}

// The buttons only close the dialog with accept or reject; the caller reads the answer from the
// dialog's own getter afterwards.
QDialogButtonBox* okCancel(QDialog* dialog)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    return buttons;
}

/* "Width 15 × Height 15" in one row */
QWidget* sizeRow(QSpinBox* width, QSpinBox* height, QWidget* parent)
{
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(width);
    layout->addWidget(new QLabel(QCoreApplication::translate("GridShapeDialogs", "\u00d7"), row));
    layout->addWidget(height);
    layout->addStretch();
    return row;
}

// the side of the pattern's picture, in pixels
constexpr int PreviewSide = 168;

/* a picture of the grid, its cells as the grid shows them: blocks dark, white squares white, a free-form grid's
   gaps shaded */
QPixmap gridPicture(const LetterGrid& grid, qreal scale)
{
    // Whole pixels per cell, so that every square has the same size: 15 columns give 168 / 15 = 11
    // and a picture 15 * 11 + 1 = 166 wide. The floor of 4 takes over once a side passes 42 cells.
    const int cell = std::max(4, PreviewSide / std::max(grid.width(), grid.height()));
    QPixmap picture(QSize(grid.width() * cell + 1, grid.height() * cell + 1) * scale);
    // Set before the painter is made, so that the drawing below uses unscaled coordinates; at
    // scale 2 the 166 pixel picture holds 332 device pixels.
    picture.setDevicePixelRatio(scale);
    // The lines are not drawn but left over: each cell fills one pixel less than its pitch, and
    // the extra pixel in the picture's size closes the right and bottom edges.
    picture.fill(look::GridLine);
    QPainter painter(&picture);
    for (int row = 0; row < grid.height(); ++row) {
        for (int col = 0; col < grid.width(); ++col) {
            const QColor colour = grid.isBlock(col, row) ? look::BlockCell
                : grid.isBlocked()                       ? look::LetterCell
                                                         : look::GapCell;
            painter.fillRect(QRect(col * cell + 1, row * cell + 1, cell - 1, cell - 1), colour);
        }
    }
    return picture;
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
    setWindowTitle(tr("New Puzzle"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);

    cboSize = named(new QComboBox(this), u"cboSize"_s);
    for (const int size : PresetSizes)
        cboSize->addItem(tr("%1 \u00d7 %1").arg(size), size);
    // The data 0 marks the entry that sets no size; it must stay last, as the code selects it by
    // count() - 1.
    cboSize->addItem(tr("Other size"), 0);
    spnWidth = named(sizeBox(defaults.width, this), u"spnWidth"_s);
    spnHeight = named(sizeBox(defaults.height, this), u"spnHeight"_s);
    // A grid that is not square skips the lookup, since a preset stands for both sides: 15 x 13
    // shows "Other size" even if 15 is a preset.
    const int preset = defaults.width == defaults.height ? cboSize->findData(defaults.width) : -1;
    cboSize->setCurrentIndex(preset >= 0 ? preset : cboSize->count() - 1);
    auto* sizeLabel = new QLabel(tr("&Size:"), this);
    sizeLabel->setBuddy(cboSize);
    form->addRow(sizeLabel, cboSize);
    auto* cellsLabel = new QLabel(tr("&Columns \u00d7 rows:"), this);
    cellsLabel->setBuddy(spnWidth);
    form->addRow(cellsLabel, sizeRow(spnWidth, spnHeight, this));

    auto* kind = new QGroupBox(tr("Kind"), this);
    auto* kindLayout = new QVBoxLayout(kind);
    optFreeForm = named(new QRadioButton(tr("&Free-form: letters typed into an empty grid"), kind), u"optFreeForm"_s);
    optBlocked = named(new QRadioButton(tr("&Blocks and white squares"), kind), u"optBlocked"_s);
    optBars = named(new QRadioButton(tr("Ba&rs (cryptic)"), kind), u"optBars"_s);
    kindLayout->addWidget(optFreeForm);
    kindLayout->addWidget(optBlocked);
    kindLayout->addWidget(optBars);
    (defaults.kind != GridKind::Blocked ? optFreeForm : defaults.bars ? optBars : optBlocked)->setChecked(true);
    layout->addWidget(kind);

    auto* symmetryForm = new QFormLayout;
    cboSymmetry = named(new QComboBox(this), u"cboSymmetry"_s);
    auto* symmetryLabel = new QLabel(tr("S&ymmetry:"), this);
    symmetryLabel->setBuddy(cboSymmetry);
    symmetryForm->addRow(symmetryLabel, cboSymmetry);
    cboPattern = named(new QComboBox(this), u"cboPattern"_s);
    auto* patternLabel = new QLabel(tr("Starter &pattern:"), this);
    patternLabel->setBuddy(cboPattern);
    symmetryForm->addRow(patternLabel, cboPattern);
    cboPuzzleLanguage = puzzleLanguageList(defaults.language, this);
    auto* languageLabel = new QLabel(tr("Puzzle &language:"), this);
    languageLabel->setBuddy(cboPuzzleLanguage);
    symmetryForm->addRow(languageLabel, cboPuzzleLanguage);
    layout->addLayout(symmetryForm);
    lblPreview = named(new QLabel(this), u"lblPreview"_s);
    lblPreview->setAlignment(Qt::AlignCenter);
    lblPreview->setMinimumSize(PreviewSide + 2, PreviewSide + 2);
    lblPreview->setAccessibleName(tr("Picture of the grid"));
    layout->addWidget(lblPreview);
    layout->addWidget(okCancel(this));

    // The symmetry list depends on the size boxes and must be filled before the default can be
    // looked up in it. No signal is connected yet, so the lists and the first picture are made by
    // hand here.
    offerSymmetries();
    const int symmetry = cboSymmetry->findData(
        static_cast<int>(defaults.kind == GridKind::Blocked ? defaults.symmetry : Symmetry::Rotational));
    // A default symmetry that does not fit the size is not in the list, and findData's -1 then
    // becomes the first entry.
    cboSymmetry->setCurrentIndex(std::max(0, symmetry));
    cboSymmetry->setEnabled(!optFreeForm->isChecked());
    offerPatterns();
    // Only a square grid of blocks has patterns listed. The index is one more than the pattern's
    // position because "Empty grid" comes first; a default pattern that is not found leaves that
    // entry chosen.
    if (defaults.kind == GridKind::Blocked && !defaults.bars) {
        const std::vector<QStringList>& patterns = starterPatterns(defaults.width);
        const auto found = std::find(patterns.begin(), patterns.end(), defaults.pattern);
        if (found != patterns.end() && defaults.width == defaults.height)
            cboPattern->setCurrentIndex(static_cast<int>(found - patterns.begin()) + 1);
    }
    showPreview();

    // Setting the two boxes runs sizeTyped after each change. Going from 15 x 15 to a preset of 21
    // passes through 21 x 15, which moves this list to "Other size" until the height follows; the
    // size is therefore kept in a local and not read again.
    connect(cboSize, &QComboBox::currentIndexChanged, this, [this] {
        if (const int size = cboSize->currentData().toInt(); size > 0) {
            spnWidth->setValue(size);
            spnHeight->setValue(size);
        }
    });
    const auto sizeTyped = [this] {
        const int preset = spnWidth->value() == spnHeight->value() ? cboSize->findData(spnWidth->value()) : -1;
        // Keeps the list's move to the matching entry from running its handler, which would write
        // to the spin boxes again.
        const QSignalBlocker quiet(cboSize);
        cboSize->setCurrentIndex(preset >= 0 ? preset : cboSize->count() - 1);
        offerSymmetries();
        offerPatterns();
        showPreview();
    };
    connect(spnWidth, &QSpinBox::valueChanged, this, sizeTyped);
    connect(spnHeight, &QSpinBox::valueChanged, this, sizeTyped);
    for (QRadioButton* option : {optFreeForm, optBlocked, optBars}) {
        // A switch between the buttons signals twice, once for the one turned off; only the one
        // turned on does the work.
        connect(option, &QRadioButton::toggled, this, [this](bool chosen) {
            if (!chosen)
                return;
            cboSymmetry->setEnabled(!optFreeForm->isChecked());
            offerPatterns();
            showPreview();
        });
    }
    connect(cboPattern, &QComboBox::currentIndexChanged, this, &NewPuzzleDialog::showPreview);
}

void NewPuzzleDialog::offerPatterns()
{
    const bool square = spnWidth->value() == spnHeight->value();
    const std::vector<QStringList> none;
    const std::vector<QStringList>& patterns
        = optBlocked->isChecked() && square ? starterPatterns(spnWidth->value()) : none;
    // The size stored with the entries doubles as the key of the list's contents, 0 meaning no
    // patterns. While it is unchanged the list, and with it the author's choice, is left alone;
    // going from 15 to 21 refills it and returns to "Empty grid".
    const int size = patterns.empty() ? 0 : spnWidth->value();
    if (cboPattern->count() > 0 && cboPattern->itemData(0).toInt() == size)
        return;
    // Clearing and refilling would otherwise signal index changes and redraw the picture from a
    // half-filled list; callers redraw once afterwards.
    const QSignalBlocker quiet(cboPattern);
    cboPattern->clear();
    cboPattern->addItem(tr("Empty grid"), size);
    for (std::size_t i = 0; i < patterns.size(); ++i) {
        const LetterGrid grid = LetterGrid::fromPicture(patterns[i]);
        // Blocks are counted as what is not white: a 15 x 15 pattern with 189 white squares has
        // 225 - 189 = 36.
        const int blocks = static_cast<int>(grid.width() * grid.height() - grid.whiteSquareCount());
        cboPattern->addItem(tr("Pattern %1: %2 blocks, %3 words")
                                .arg(i + 1)
                                .arg(blocks)
                                .arg(static_cast<qsizetype>(wordSlots(grid).size())),
            size);
    }
    cboPattern->setEnabled(!patterns.empty());
}

// Needs every control that shape() reads to exist, the language list included, so the constructor
// calls it last.
void NewPuzzleDialog::showPreview()
{
    const Puzzle puzzle = emptyPuzzle(shape());
    lblPreview->setPixmap(gridPicture(puzzle.grid, devicePixelRatioF()));
    lblPreview->setToolTip(cboPattern->currentText());
}

void NewPuzzleDialog::offerSymmetries()
{
    // Read before the list is cleared, so that the choice survives a change of size it still fits.
    // Otherwise, and on the first call when nothing is chosen yet, Rotational is selected.
    const QVariant chosen = cboSymmetry->currentData();
    const QSignalBlocker quiet(cboSymmetry);
    cboSymmetry->clear();
    for (const Symmetry symmetry : AllSymmetries) {
        if (symmetryFits(symmetry, spnWidth->value(), spnHeight->value()))
            cboSymmetry->addItem(plainCaption(symmetry), static_cast<int>(symmetry));
    }
    const int again = cboSymmetry->findData(chosen);
    cboSymmetry->setCurrentIndex(again >= 0 ? again : cboSymmetry->findData(static_cast<int>(Symmetry::Rotational)));
}

// A grid with bars is reported as kind Blocked with bars set, not as a kind of its own. A
// free-form grid gets Symmetry::None whatever the disabled list still shows.
GridShape NewPuzzleDialog::shape() const
{
    GridShape shape;
    shape.width = spnWidth->value();
    shape.height = spnHeight->value();
    shape.kind = optFreeForm->isChecked() ? GridKind::FreeForm : GridKind::Blocked;
    shape.bars = optBars->isChecked();
    shape.language = listedLanguage(*cboPuzzleLanguage);
    shape.symmetry
        = shape.kind == GridKind::Blocked ? static_cast<Symmetry>(cboSymmetry->currentData().toInt()) : Symmetry::None;
    // "Empty grid" at index 0 gives -1 and so no pattern. The test below repeats the conditions
    // under which offerPatterns lists patterns, and its range check keeps the index within those
    // of the current width.
    const int pattern = cboPattern->currentIndex() - 1;
    const std::vector<QStringList>& patterns = starterPatterns(shape.width);
    if (shape.kind == GridKind::Blocked && !shape.bars && shape.width == shape.height && pattern >= 0
        && pattern < static_cast<int>(patterns.size()))
        shape.pattern = patterns[static_cast<std::size_t>(pattern)];
    return shape;
}

// Changes nothing itself: the caller reads gridSize() once the dialog is accepted.
GridSizeDialog::GridSizeDialog(const QSize& current, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Grid Size"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    spnWidth = named(sizeBox(current.width(), this), u"spnWidth"_s);
    spnHeight = named(sizeBox(current.height(), this), u"spnHeight"_s);
    auto* label = new QLabel(tr("&Columns \u00d7 rows:"), this);
    label->setBuddy(spnWidth);
    form->addRow(label, sizeRow(spnWidth, spnHeight, this));
    layout->addWidget(new QLabel(tr("The cells are kept where they still fit."), this));
    layout->addWidget(okCancel(this));
}

// Both sides lie within LetterGrid's limits, as sizeBox set the ranges.
QSize GridSizeDialog::gridSize() const
{
    return {spnWidth->value(), spnHeight->value()};
}

} // namespace velmora
