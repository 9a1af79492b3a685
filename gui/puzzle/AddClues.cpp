#include "gui/puzzle/AddClues.h"

#include "core/puzzle/PuzzleDocument.h"

#include "gui/Look.h"
#include "gui/Named.h"
#include "gui/controls/DesignedLayout.h"
#include "gui/puzzle/ClueTableModel.h"
#include "gui/resources/Pictures.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>

#include <algorithm>
#include <functional>
#include <utility>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
constexpr int RowHeight = 24;
constexpr int ColumnWidths[] = {63, 164, 306};
constexpr int ExtraTableStep = 160; // from one table to the next below it
// the window as designed, with the two tables; each table of another list makes it ExtraTableStep taller
constexpr QSize DesignedSize(592, 378);
constexpr QRect TablePlace(16, 8, 561, 153); // the first table's; the next ones ExtraTableStep below
constexpr QRect OkPlace(243, 336, 107, 33);

/* Paints the model's heading row (row 0) as a flat row of cells with grid lines, so that it stays in place
   while the word rows scroll under it. */
class HeadingRow : public QHeaderView {
public:
    explicit HeadingRow(QWidget* parent)
        : QHeaderView(Qt::Horizontal, parent)
    {
    }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int section) const override
    {
        const auto role = [this, section](int which) { return model()->headerData(section, orientation(), which); };
        painter->save();
        painter->fillRect(rect, role(Qt::BackgroundRole).value<QBrush>());
        const QColor line
            = QColor::fromRgba(static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, nullptr, this)));
        painter->setPen(line);
        // Each section draws its right and bottom edges only; the line on its left belongs to the
        // section before it.
        painter->drawLine(rect.topRight(), rect.bottomRight());
        painter->drawLine(rect.bottomLeft(), rect.bottomRight());
        painter->setPen(role(Qt::ForegroundRole).value<QBrush>().color());
        painter->setFont(font());
        const auto alignment = role(Qt::TextAlignmentRole).value<Qt::Alignment>();
        painter->drawText(rect.adjusted(2, 0, -2, -1), static_cast<int>(alignment), role(Qt::DisplayRole).toString());
        painter->restore();
    }
};
} // namespace

/* The one-line in-place editor of the Definitions cells of one table. It keeps track of the open editor so that
   the window can store its text when it closes. Enter stores the clue and calls enter (which opens the editor on the
   next word); Escape stores the clue and goes on to the window, which closes: neither throws away what was typed.
   Tab stores the clue and moves on to the next control, as it does from the table itself. */
class ClueDelegate : public QStyledItemDelegate {
public:
    ClueDelegate(QTableView* view, std::function<void()> enter)
        : QStyledItemDelegate(view)
        , m_view(view)
        , m_enter(std::move(enter))
    {
        view->setItemDelegate(this);
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        // Set from a const override, hence the mutable member; being a QPointer, it also turns
        // null if the editor is deleted some other way.
        m_editor = editor;
        return editor;
    }

    void destroyEditor(QWidget* editor, const QModelIndex& index) const override
    {
        // The base class only schedules the deletion, so the pointer would still be set for a
        // while. An editor that is not the remembered one leaves it alone.
        if (editor == m_editor)
            m_editor = nullptr;
        QStyledItemDelegate::destroyEditor(editor, index);
    }

    /* stores the open editor's text in its cell and closes the editor */
    void storeOpenEditor()
    {
        // The commit has to come before the close: the view copies the text into the model while
        // it still knows which cell the editor belongs to. Without an open editor nothing happens.
        if (QWidget* editor = m_editor) {
            Q_EMIT commitData(editor);
            Q_EMIT closeEditor(editor, QAbstractItemDelegate::NoHint);
        }
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                storeOpenEditor();
                m_enter();
                return true;
            }
            if (key == Qt::Key_Escape) {
                storeOpenEditor();
                return false;
            }
            if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
                storeOpenEditor();
                QKeyEvent tab(QEvent::KeyPress, key, static_cast<QKeyEvent*>(event)->modifiers());
                QCoreApplication::sendEvent(m_view, &tab);
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    QTableView* m_view;
    std::function<void()> m_enter;
    mutable QPointer<QWidget> m_editor;
};

TfrmAddClues::TfrmAddClues(PuzzleDocument& document, QWidget* parent)
    : QDialog(parent)
    , m_document(document)
{
    setWindowTitle(tr("Add Clues"));
    setSizeGripEnabled(true);
    setFont(look::arial(13, true));
    QPalette text = palette();
    text.setColor(QPalette::WindowText, Qt::black);
    text.setColor(QPalette::Text, Qt::black);
    setPalette(text);

    m_acrossModel = new ClueTableModel(Direction::Across, document, this);
    m_downModel = new ClueTableModel(Direction::Down, document, this);
    AcrossGrid = named(createTable(m_acrossModel), u"AcrossGrid"_s);
    DownGrid = named(createTable(m_downModel), u"DownGrid"_s);
    m_acrossDelegate = new ClueDelegate(AcrossGrid, [this] { editNextClue(AcrossGrid); });
    m_downDelegate = new ClueDelegate(DownGrid, [this] { editNextClue(DownGrid); });

    btnOK = named(new QPushButton(tr("&OK"), this), u"btnOK"_s);
    btnOK->setDefault(true);
    look::styleCommandButton(btnOK, buttonPicture(ButtonPicture::Ok));
    connect(btnOK, &QPushButton::clicked, this, &TfrmAddClues::btnOKClick);

    setTabOrder(AcrossGrid, DownGrid);
    setTabOrder(DownGrid, btnOK);
    placeControls();
    resize(DesignedSize);
    FormCreate();
    AcrossGrid->setFocus();
}

QTableView* TfrmAddClues::createTable(ClueTableModel* model)
{
    auto* view = new QTableView(this);
    view->setHorizontalHeader(new HeadingRow(view));
    view->setModel(model);
    return view;
}

void TfrmAddClues::FormCreate()
{
    for (QTableView* view : {AcrossGrid, DownGrid})
        formatTable(view);
}

void TfrmAddClues::formatTable(QTableView* view)
{
    view->verticalHeader()->hide();
    // Lowers the style's own minimum, which could otherwise make the rows taller than RowHeight.
    view->verticalHeader()->setMinimumSectionSize(1);
    view->verticalHeader()->setDefaultSectionSize(RowHeight);
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    QHeaderView* heading = view->horizontalHeader();
    heading->setMinimumSectionSize(1);
    heading->setSectionResizeMode(QHeaderView::Fixed);
    heading->setSectionsClickable(false);
    heading->setHighlightSections(false);
    heading->setFixedHeight(RowHeight);
    for (int column = 0; column < ClueTableModel::ColumnCount; ++column)
        view->setColumnWidth(column, ColumnWidths[column]);
    view->setShowGrid(true);
    view->setWordWrap(false);
    // Tab leaves the table instead of stepping through its cells; ClueDelegate counts on this when
    // it passes Tab on to the view.
    view->setTabKeyNavigation(false);
    view->setSelectionMode(QAbstractItemView::ContiguousSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectItems);
    view->setEditTriggers(
        QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    view->setFocusPolicy(Qt::StrongFocus);
    // The heading row is shown by the header, which does not scroll.
    view->setRowHidden(ClueTableModel::HeadingRow, true);
    // Row 0 is the hidden heading, so the first word is in row 1.
    view->setCurrentIndex(view->model()->index(1, ClueTableModel::NumberColumn));
}

void TfrmAddClues::showTable(QTableView* view, ClueTableModel* model)
{
    // The position is read before the reload, which may take the current cell away. If the table
    // got shorter, the last row is used: with row 9 current and 6 rows left, the cell in row 5
    // becomes current, in the same column.
    const QModelIndex current = view->currentIndex();
    const int row = current.isValid() ? current.row() : 1;
    const int column = current.isValid() ? current.column() : ClueTableModel::NumberColumn;
    model->reload();
    view->setRowHidden(ClueTableModel::HeadingRow, true);
    view->setCurrentIndex(model->index(std::min(row, model->rowCount() - 1), column));
}

void TfrmAddClues::makeExtraTables()
{
    QStringList keys;
    for (const ExtraClueList& list : m_document.puzzle().extraClues)
        keys.append(list.key);
    if (keys == m_extraKeys)
        return;
    for (QTableView* view : m_extraGrids)
        delete view; // its delegate with it
    for (ClueTableModel* model : m_extraModels)
        delete model;
    m_extraGrids.clear();
    m_extraModels.clear();
    m_extraDelegates.clear();
    m_extraKeys = keys;
    QWidget* previous = DownGrid;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        auto* model = new ClueTableModel(static_cast<std::size_t>(i), m_document, this);
        QTableView* view = named(createTable(model), u"ExtraGrid%1"_s.arg(i + 1));
        formatTable(view);
        // the list's name heads its first column, which takes from the Words column what the name needs
        const int name
            = std::clamp(view->fontMetrics().horizontalAdvance(model->headerData(0, Qt::Horizontal).toString()) + 16,
                ColumnWidths[0], ColumnWidths[0] + ColumnWidths[1] / 2);
        view->setColumnWidth(ClueTableModel::NumberColumn, name);
        view->setColumnWidth(ClueTableModel::WordColumn, ColumnWidths[1] - (name - ColumnWidths[0]));
        m_extraModels.push_back(model);
        m_extraGrids.push_back(view);
        m_extraDelegates.push_back(new ClueDelegate(view, [this, view] { editNextClue(view); }));
        view->show();
        setTabOrder(previous, view);
        previous = view;
    }
    setTabOrder(previous, btnOK);
    placeControls();
    resize(size().expandedTo(minimumSize()));
}

void TfrmAddClues::placeControls()
{
    // The tables share the extra height, each as much, and take the extra width; the OK button stays in the middle
    // of the foot. A table's Definitions column takes the width its table gains.
    std::vector<QTableView*> tables {AcrossGrid, DownGrid};
    tables.insert(tables.end(), m_extraGrids.begin(), m_extraGrids.end());
    const int count = static_cast<int>(tables.size());
    const int taller = (count - 2) * ExtraTableStep;
    delete m_layout;
    m_layout = new DesignedLayout(DesignedSize + QSize(0, taller), this);
    for (int i = 0; i < count; ++i) {
        const double top = double(i) / count;
        const double bottom = double(i + 1) / count;
        const QRect designed = TablePlace.translated(0, i * ExtraTableStep);
        m_layout->addWidget(tables[static_cast<std::size_t>(i)], {designed, {{0, 0}, {1, 1}, top, bottom}});
    }
    m_layout->addWidget(btnOK, {OkPlace.translated(0, taller), {{0.5, 0.5}, {0.5, 0.5}, 1, 1}});
}

void TfrmAddClues::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    std::vector<QTableView*> tables {AcrossGrid, DownGrid};
    tables.insert(tables.end(), m_extraGrids.begin(), m_extraGrids.end());
    // the first two columns keep their widths (the name column of another list takes its share of the Words column)
    for (QTableView* table : tables)
        table->setColumnWidth(
            ClueTableModel::ClueColumn, ColumnWidths[2] + std::max(0, width() - DesignedSize.width()));
}

void TfrmAddClues::showTables()
{
    // Has to run first, so that the extra views and models reloaded below match the puzzle's
    // present lists.
    makeExtraTables();
    showTable(AcrossGrid, m_acrossModel);
    showTable(DownGrid, m_downModel);
    for (std::size_t i = 0; i < m_extraGrids.size(); ++i)
        showTable(m_extraGrids[i], m_extraModels[i]);
}

void TfrmAddClues::editNextClue(QTableView* view)
{
    std::vector<QTableView*> tables {AcrossGrid, DownGrid};
    tables.insert(tables.end(), m_extraGrids.begin(), m_extraGrids.end());
    const auto at = static_cast<std::size_t>(std::find(tables.begin(), tables.end(), view) - tables.begin());
    const auto modelOf = [](QTableView* table) { return static_cast<const ClueTableModel*>(table->model()); };
    QModelIndex next;
    const int row = view->currentIndex().row() + 1;
    if (modelOf(view)->isWordRow(row)) {
        next = view->model()->index(row, ClueTableModel::ClueColumn);
    } else {
        // the first word of the next table that has one, round to this table's own first word
        for (std::size_t step = 1; step <= tables.size() && !next.isValid(); ++step) {
            QTableView* table = tables[(at + step) % tables.size()];
            if (modelOf(table)->isWordRow(1)) {
                view = table;
                next = table->model()->index(1, ClueTableModel::ClueColumn);
            }
        }
    }
    if (!next.isValid())
        return;
    view->setFocus(Qt::OtherFocusReason);
    view->setCurrentIndex(next);
    view->scrollTo(next);
    view->edit(next);
}

void TfrmAddClues::btnOKClick()
{
    accept();
}

void TfrmAddClues::FormClose()
{
    m_acrossDelegate->storeOpenEditor();
    m_downDelegate->storeOpenEditor();
    for (ClueDelegate* delegate : m_extraDelegates)
        delegate->storeOpenEditor();
}

void TfrmAddClues::done(int result)
{
    // Runs before QDialog::done, which hides the window and emits finished, so whoever waits for
    // that finds the last clue already stored.
    FormClose();
    QDialog::done(result);
}

} // namespace velmora
