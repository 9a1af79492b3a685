#pragma once

#include "core/puzzle/GridShape.h"

#include <QDialog>
#include <QSize>

class QComboBox;
class QLabel;
class QRadioButton;
class QSpinBox;

namespace velmora {

/* File > New: "New Puzzle", asking the grid's size (a preset or any), its kind (free-form, blocks, or bars: a
   blocked grid without blocks), the symmetry of its blocks and bars, for a blocked grid of a size that has them (13
   x 13, 15 x 15, 21 x 21) a starter pattern of blocks, with a picture of the grid it makes, and the puzzle's
   language. */
class NewPuzzleDialog : public QDialog {
    Q_OBJECT
public:
    explicit NewPuzzleDialog(const GridShape& defaults, QWidget* parent = nullptr);

    GridShape shape() const;

private:
    void offerSymmetries();
    /* the starter patterns of the size and kind chosen, the one chosen kept where the size is the same */
    void offerPatterns();
    void showPreview();

    QComboBox* cboSize = nullptr; // the presets and "Other size"
    QSpinBox* spnWidth = nullptr;
    QSpinBox* spnHeight = nullptr;
    QRadioButton* optFreeForm = nullptr;
    QRadioButton* optBlocked = nullptr;
    QRadioButton* optBars = nullptr; // a blocked grid without blocks, for bars
    QComboBox* cboSymmetry = nullptr;
    QComboBox* cboPattern = nullptr; // "Empty grid", then the starter patterns of the size
    QComboBox* cboPuzzleLanguage = nullptr; // the puzzle's language
    QLabel* lblPreview = nullptr; // a picture of the grid New makes
};

/* Grid > Size: "Grid Size", the grid's new width and height. */
class GridSizeDialog : public QDialog {
    Q_OBJECT
public:
    explicit GridSizeDialog(const QSize& current, QWidget* parent = nullptr);

    QSize gridSize() const;

private:
    QSpinBox* spnWidth = nullptr;
    QSpinBox* spnHeight = nullptr;
};

} // namespace velmora
