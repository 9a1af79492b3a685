#pragma once

#include "core/puzzle/GridShape.h"

#include <QDialog>
#include <QSize>

class QComboBox;
class QRadioButton;
class QSpinBox;

namespace velmora {

/* File > New: "New Puzzle", asking the grid's size (a preset or any), its kind and the symmetry of its blocks. */
class NewPuzzleDialog : public QDialog {
    Q_OBJECT
public:
    explicit NewPuzzleDialog(const GridShape& defaults, QWidget* parent = nullptr);

    GridShape shape() const;

    QComboBox* cboSize = nullptr; // the presets and "Other size"
    QSpinBox* spnWidth = nullptr;
    QSpinBox* spnHeight = nullptr;
    QRadioButton* optFreeForm = nullptr;
    QRadioButton* optBlocked = nullptr;
    QComboBox* cboSymmetry = nullptr;

private:
    void offerSymmetries();
};

/* Grid > Size: "Grid Size", the grid's new width and height. */
class GridSizeDialog : public QDialog {
    Q_OBJECT
public:
    explicit GridSizeDialog(const QSize& current, QWidget* parent = nullptr);

    QSize gridSize() const;

    QSpinBox* spnWidth = nullptr;
    QSpinBox* spnHeight = nullptr;
};

} // namespace velmora
