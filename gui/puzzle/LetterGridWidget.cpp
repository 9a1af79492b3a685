/*
 * Paints the document's grid and turns keys, clicks and drags into changes to it. Letters and
 * cursor stay in the document; the widget holds the selection, the drag's anchor, the dead ends
 * and the texts prepared for painting. A key goes as a GridKeystroke to the handler given to
 * setKeyHandler(), while a click acts on the document directly, and the document's signals bring
 * the repaint. Painting and mouse hits share the geometry of pitch() and cellRect(), so a change
 * there moves both together.
 */
#include "gui/puzzle/LetterGridWidget.h"

#include "core/puzzle/PuzzleDocument.h"
#include "gui/Look.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStaticText>

#include <algorithm>
#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

namespace velmora {

LetterGridWidget::LetterGridWidget(PuzzleDocument& document, QWidget* parent)
    : QWidget(parent)
    , m_document(document)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    // Qt does not clear the background of an opaque widget, so paintEvent() has to fill the whole
    // rectangle, margins included.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(&m_document, &PuzzleDocument::changed, this, qOverload<>(&QWidget::update));
    connect(&m_document, &PuzzleDocument::cursorChanged, this, [this] {
        // Each cursor change shrinks the selection to the current square, so code that moves the
        // cursor and wants a range must set the range afterwards.
        m_selection = QRect(currentColumn(), currentRow(), 1, 1);
        update();
    });
    // An anchor of (-1, -1) means no drag; one left from the puzzle before could lie outside the
    // new grid.
    connect(&m_document, &PuzzleDocument::loaded, this, [this] { m_anchor = {-1, -1}; });
}

const LetterGrid& LetterGridWidget::grid() const
{
    return m_document.grid();
}

int LetterGridWidget::currentRow() const
{
    return m_document.cursor().row;
}

int LetterGridWidget::currentColumn() const
{
    return m_document.cursor().col;
}

void LetterGridWidget::setCurrentCell(int row, int col)
{
    // Starts from a copy of the cursor, so that whatever it holds besides the position is kept.
    GridCursor cursor = m_document.cursor();
    cursor.col = col;
    cursor.row = row;
    m_document.setCursor(cursor);
}

QRect LetterGridWidget::selectedCells() const
{
    // Without a valid selection the current square stands in, so callers get at least one cell.
    return m_selection.isValid() ? m_selection : QRect(currentColumn(), currentRow(), 1, 1);
}

void LetterGridWidget::setDeadEnds(const std::vector<Slot>& slots)
{
    if (slots == m_deadEnds)
        return;
    m_deadEnds = slots;
    update();
}

QSize LetterGridWidget::sizeHint() const
{
    return {264, 265};
}

int LetterGridWidget::pitch() const
{
    const LetterGrid& cells = grid();
    // The distance from one grid line to the next. Neighbours share a line, so one LineWidth is
    // taken off for the closing line before dividing; were LineWidth 1, a width of 301 with 15
    // columns would give 300 / 15 = 20. The grid needs at least one column and one row, as both
    // are divisors. The minimum of 4 keeps the step usable as a divisor in cellAt() and edgeAt(),
    // and a grid too big for the widget then runs off its right and bottom.
    return std::max(4, std::min((width() - LineWidth) / cells.width(), (height() - LineWidth) / cells.height()));
}

QRect LetterGridWidget::cellRect(int col, int row) const
{
    const LetterGrid& cells = grid();
    const int step = pitch();
    const int left = std::max(0, (width() - (cells.width() * step + LineWidth)) / 2);
    const int top = std::max(0, (height() - (cells.height() * step + LineWidth)) / 2);
    // One LineWidth larger than the step, so the rectangle has lines on all four sides and
    // overlaps the next one by the line they share. The origin centres the grid, but never goes
    // negative.
    return {left + col * step, top + row * step, step + LineWidth, step + LineWidth};
}

QPoint LetterGridWidget::cellAt(const QPoint& point) const
{
    const LetterGrid& cells = grid();
    const QRect first = cellRect(0, 0);
    const int step = pitch();
    // Integer division rounds towards zero: with a step of 20, a point 3 pixels left of the grid
    // would give -3 / 20 = 0 and count as column 0, hence the test before dividing. A point on a
    // shared line belongs to the square right of it or below it.
    const int col = point.x() < first.left() ? -1 : (point.x() - first.left()) / step;
    const int row = point.y() < first.top() ? -1 : (point.y() - first.top()) / step;
    return cells.contains(col, row) ? QPoint(col, row) : QPoint(-1, -1);
}

// Names an edge by the square on its left or above it, with Side::Right or Side::Bottom, so each
// inner edge has one name.
std::optional<std::pair<QPoint, Side>> LetterGridWidget::edgeAt(const QPoint& point) const
{
    const LetterGrid& cells = grid();
    const QPoint first = cellRect(0, 0).topLeft();
    const int step = pitch();
    // a few pixels either side of the line, never more than a fifth of the square
    const int reach = std::max(2, step / 8);
    const int x = point.x() - first.x();
    const int y = point.y() - first.y();
    // the number of the line (0 the outline's first) that a position is on or beside
    const auto lineAt = [&](int at) -> std::optional<int> {
        const int line = (at + step / 2) / step;
        const int offset = at - line * step;
        if (at < 0 || offset < -reach || offset > LineWidth - 1 + reach)
            return std::nullopt;
        return line;
    };
    const std::optional<int> column = lineAt(x);
    const std::optional<int> row = lineAt(y);
    // a corner is no one edge's; away from every line is a square
    if (column.has_value() == row.has_value() || x < 0 || y < 0)
        return std::nullopt;
    if (column) {
        const int col = *column - 1;
        const int r = y / step;
        // The first and last lines are the outline, with a square on one side only, and give no
        // edge.
        if (col < 0 || col + 1 >= cells.width() || r >= cells.height())
            return std::nullopt;
        return std::pair {QPoint(col, r), Side::Right};
    }
    const int r = *row - 1;
    const int col = x / step;
    if (r < 0 || r + 1 >= cells.height() || col >= cells.width())
        return std::nullopt;
    return std::pair {QPoint(col, r), Side::Bottom};
}

void LetterGridWidget::paintEvent(QPaintEvent*)
{
    const LetterGrid& cells = grid();
    const GridCursor& cursor = m_document.cursor();
    const std::optional<Slot> word = cursorSlot(cells, cursor);
    const std::vector<WordStart> starts = numberedScan(cells);
    // One number for each square, row by row, 0 where no word starts, so the text pass looks it up
    // without a search.
    std::vector<int> numbers(static_cast<std::size_t>(cells.width() * cells.height()), 0);
    for (const WordStart& start : starts)
        numbers[static_cast<std::size_t>(start.row * cells.width() + start.col)] = start.number;
    // a puzzle's own numbers are drawn as its file gives them
    const bool ownNumbers = hasOwnNumbers(m_document.puzzle());

    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    const int step = pitch();
    const QRect selection = selectedCells();
    const auto isCurrent = [&cursor](int col, int row) { return col == cursor.col && row == cursor.row; };
    // Backgrounds first, then the numbers, then the letters: each pass keeps one font and pen.
    for (int row = 0; row < cells.height(); ++row) {
        for (int col = 0; col < cells.width(); ++col) {
            const CellKind kind = cells.kindAt(col, row);
            if (kind == CellKind::Void)
                continue;
            const QRect outer = cellRect(col, row);
            painter.fillRect(outer, look::GridLine);
            // A selection of one square is just the cursor's and gets no selection colour.
            const bool selected = selection.width() * selection.height() > 1 && selection.contains(col, row);
            const bool wordCell = cells.isWordCell(col, row);
            const CellStyles& styles = m_document.puzzle().styles;
            // The assignments below run from weakest to strongest, a later one replacing an
            // earlier: the square's kind or shade, the current word, a dead end, the selection,
            // the cursor. A shaded square in the current word that is also in a selected range
            // shows SelectedCells.
            QColor background = look::LetterCell;
            if (kind == CellKind::Block)
                background = look::BlockCell;
            else if (!cells.isBlocked() && !cells.isLetter(col, row))
                background = look::GapCell;
            else if (styles.has(col, row, CellMark::Shade))
                background = look::ShadedCell;
            if (kind == CellKind::Open && word && word->indexOf(col, row) >= 0)
                background = look::CurrentWord;
            const bool shaded = wordCell && styles.has(col, row, CellMark::Shade);
            // a shaded square of a dead end keeps its shade, framed in the dead end's colour
            const bool deadEnd = kind == CellKind::Open
                && std::any_of(m_deadEnds.begin(), m_deadEnds.end(),
                    [&](const Slot& slot) { return slot.indexOf(col, row) >= 0; });
            if (deadEnd && !shaded)
                background = look::DeadEnd;
            // a block stays a block inside a selection: the selection shows the squares around it
            if (selected && kind != CellKind::Block)
                background = look::SelectedCells;
            if (isCurrent(col, row))
                background = kind == CellKind::Block ? look::CurrentBlock : look::CurrentCell;
            // Only the inside is filled; what stays of the GridLine fill around it is the grid's
            // lines.
            const QRect field = outer.adjusted(LineWidth, LineWidth, -LineWidth, -LineWidth);
            painter.fillRect(field, background);
            // Under the cursor or in a selection the shade has been replaced, so there is nothing
            // to frame.
            if (deadEnd && shaded && !isCurrent(col, row) && !selected) {
                const int frame = std::max(2, step / 8);
                painter.fillRect(QRect(field.topLeft(), QSize(field.width(), frame)), look::DeadEndText);
                painter.fillRect(
                    QRect(field.left(), field.bottom() - frame + 1, field.width(), frame), look::DeadEndText);
                painter.fillRect(QRect(field.topLeft(), QSize(frame, field.height())), look::DeadEndText);
                painter.fillRect(
                    QRect(field.right() - frame + 1, field.top(), frame, field.height()), look::DeadEndText);
            }
            if (wordCell && styles.has(col, row, CellMark::Circle)) {
                painter.save();
                painter.setRenderHint(QPainter::Antialiasing);
                painter.setPen(
                    QPen(isCurrent(col, row) ? QColor(Qt::white) : look::CircleLine, std::max(1, step / 16)));
                painter.drawEllipse(QRectF(field).adjusted(1, 1, -1, -1));
                painter.restore();
            }
        }
    }
    // bars: thick lines on the edges between squares, centred on the grid lines
    const int barWidth = std::max(3, step / 7);
    // This waits until all squares are filled, since the next square's fill would cover the part
    // of a bar that lies on it.
    for (int row = 0; row < cells.height(); ++row) {
        for (int col = 0; col < cells.width(); ++col) {
            const QRect outer = cellRect(col, row);
            // QRect::right() is the last pixel inside, so right() + 1 is just past the shared
            // line; going back half the line and half the bar centres the bar on it. The bottom
            // edge works the same way.
            if (cells.hasBar(col, row, Side::Right))
                painter.fillRect(
                    QRect(outer.right() + 1 - LineWidth / 2 - barWidth / 2, outer.top(), barWidth, outer.height()),
                    look::BlockCell);
            if (cells.hasBar(col, row, Side::Bottom))
                painter.fillRect(
                    QRect(outer.left(), outer.bottom() + 1 - LineWidth / 2 - barWidth / 2, outer.width(), barWidth),
                    look::BlockCell);
        }
    }
    // Runs draw for each square with the pass's font and pen, white on the current square. A draw
    // that changes the font must set it back, as the rebus branch does, or the squares after it
    // get the wrong one.
    const auto textPass = [&](const QFont& font, const QColor& colour, auto&& draw) {
        painter.setFont(font);
        painter.setPen(colour);
        for (int row = 0; row < cells.height(); ++row) {
            for (int col = 0; col < cells.width(); ++col) {
                const QRect field = cellRect(col, row).adjusted(LineWidth, LineWidth, -LineWidth, -LineWidth);
                if (isCurrent(col, row))
                    painter.setPen(Qt::white);
                draw(col, row, field);
                if (isCurrent(col, row))
                    painter.setPen(colour);
            }
        }
    };
    // Must come before the passes, which take their fonts and positions from m_texts.
    prepareTexts(step);
    // drawStaticText() takes a top left corner and no alignment, so the corner is worked out here;
    // a direction without its flag is centred.
    const auto placed = [](const QRect& field, const QStaticText& text, Qt::Alignment alignment) {
        const QSizeF size = text.size();
        const qreal x = alignment & Qt::AlignLeft ? field.left() : field.left() + (field.width() - size.width()) / 2;
        const qreal y = alignment & Qt::AlignTop ? field.top() : field.top() + (field.height() - size.height()) / 2;
        return QPointF(x, y);
    };
    // Below this pitch no numbers are drawn, and prepareTexts() gives their room to the letters.
    if (step >= NumberedPitch) {
        textPass(m_texts.numberFont, look::CellNumber, [&](int col, int row, const QRect& field) {
            // A puzzle's own numbers are strings, which the cache of numberText() cannot hold, so
            // they are drawn directly.
            if (ownNumbers) {
                const QString own = squareNumber(m_document.puzzle(), col, row);
                if (!own.isEmpty())
                    painter.drawText(field.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, own);
                return;
            }
            const int number = numbers[static_cast<std::size_t>(row * cells.width() + col)];
            if (number <= 0)
                return;
            const QStaticText& text = numberText(number);
            painter.drawStaticText(placed(field.adjusted(1, 0, 0, 0), text, Qt::AlignLeft | Qt::AlignTop), text);
        });
    }
    textPass(m_texts.letterFont, Qt::black, [&](int col, int row, const QRect& field) {
        if (cells.isRebus(col, row)) {
            // a rebus square's letters, in a font small enough for all of them to fit the square
            const QString letters = cells.cell(col, row);
            QFont font = m_texts.letterFont;
            const QRect room = field.adjusted(1, m_texts.numberBottom, -1, 0);
            const int wide = QFontMetrics(font).horizontalAdvance(letters);
            if (wide > room.width())
                font.setPixelSize(std::max(4, font.pixelSize() * room.width() / wide));
            painter.setFont(font);
            painter.drawText(room, Qt::AlignCenter, letters);
            painter.setFont(m_texts.letterFont);
            return;
        }
        const QChar letter = cells.letterAt(col, row);
        // Keeps the index into the prepared letters in range, A being 0 and Z 25; an empty square
        // ends here too.
        if (letter < u'A' || letter > u'Z')
            return;
        // below the number in the corner, clear of it
        const QStaticText& text = m_texts.letters[static_cast<std::size_t>(letter.unicode() - u'A')];
        painter.drawStaticText(placed(field.adjusted(0, m_texts.letterTop, 0, 0), text, Qt::AlignTop), text);
    });
}

void LetterGridWidget::prepareTexts(int step)
{
    if (step == m_texts.step)
        return;
    // Two sets are kept, the current one and the one used before it. Going from step 30 to 40 and
    // back to 30 swaps the first set in again without preparing it; a third step overwrites the
    // older of the two.
    std::swap(m_texts, m_earlierTexts);
    if (step == m_texts.step)
        return;
    m_texts.step = step;
    m_texts.numberFont = look::arial(std::max(6, step * 5 / 16));
    // The letters stand in the room below the numbers' digits, as large as it holds (at most three fifths of the
    // cell), their ink in its middle; a letter never touches its cell's number.
    const int field = step - LineWidth;
    const QFontMetricsF numberMetrics(m_texts.numberFont);
    // Font rectangles count from the baseline, so ascent plus the digits' bottom is how far their
    // ink reaches below the text's top; one more pixel is the gap. Without numbers the letters get
    // the whole field.
    const int numberBottom = step >= NumberedPitch
        ? static_cast<int>(
              std::ceil(numberMetrics.ascent() + numberMetrics.tightBoundingRect(u"0123456789"_s).bottom()))
            + 1
        : 0;
    m_texts.numberBottom = numberBottom;
    const int room = field - numberBottom - 1;
    const QString letters = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"_s;
    // Tries sizes downwards until the ink of the capitals fits, from 24 for a step of 40. Stopping
    // at 4 ends the loop even when the room is too small for any size.
    for (int size = std::max(6, step * 3 / 5);; --size) {
        m_texts.letterFont = look::arial(size, true);
        const QFontMetricsF metrics(m_texts.letterFont);
        // The ink's top is negative, being above the baseline, so ascent + top is the blank above
        // the ink. With numberBottom 12, room 20, ascent 18 and ink 16 high from -14, letterTop
        // becomes 12 + 2 - 4 = 10, and the ink starts at 14, two pixels below the numbers.
        const QRectF ink = metrics.tightBoundingRect(letters);
        if (ink.height() <= room || size <= 4) {
            // the text's top so that its ink is centred in the room
            m_texts.letterTop
                = numberBottom + static_cast<int>((room - ink.height()) / 2 - (metrics.ascent() + ink.top()));
            // Ink higher than the room would be centred to start above numberBottom; this moves it
            // down to start there.
            m_texts.letterTop
                = std::max(m_texts.letterTop, numberBottom - static_cast<int>(metrics.ascent() + ink.top()));
            break;
        }
    }
    for (std::size_t i = 0; i < m_texts.letters.size(); ++i) {
        m_texts.letters[i] = QStaticText(QString(QChar(u'A' + int(i))));
        m_texts.letters[i].setTextFormat(Qt::PlainText);
        // Lays the letter out once for this font, so that painting can reuse the layout; another
        // font needs another prepare().
        m_texts.letters[i].prepare(QTransform(), m_texts.letterFont);
    }
    // These were laid out in another step's font; numberText() makes them again as they are asked
    // for.
    m_texts.numbers.clear();
}

const QStaticText& LetterGridWidget::numberText(int number)
{
    // Fills the list without gaps, the number n at index n - 1: with 3 entries, asking for 5 adds
    // 4 and 5 and returns index 4. The number must be at least 1, which paintEvent() checks before
    // it calls.
    while (static_cast<int>(m_texts.numbers.size()) < number) {
        QStaticText text(QString::number(m_texts.numbers.size() + 1));
        text.setTextFormat(Qt::PlainText);
        text.prepare(QTransform(), m_texts.numberFont);
        m_texts.numbers.push_back(std::move(text));
    }
    return m_texts.numbers[static_cast<std::size_t>(number - 1)];
}

namespace {
/* the keys the grid's rules know by name */
constexpr std::pair<Qt::Key, GridKeystroke::Key> NamedKeys[] = {
    {Qt::Key_Left, GridKeystroke::Key::Left},
    {Qt::Key_Right, GridKeystroke::Key::Right},
    {Qt::Key_Up, GridKeystroke::Key::Up},
    {Qt::Key_Down, GridKeystroke::Key::Down},
    {Qt::Key_Tab, GridKeystroke::Key::Tab},
    {Qt::Key_Backtab, GridKeystroke::Key::ShiftTab},
    {Qt::Key_Backspace, GridKeystroke::Key::Backspace},
    {Qt::Key_Delete, GridKeystroke::Key::Delete},
    {Qt::Key_Return, GridKeystroke::Key::Return},
    {Qt::Key_Enter, GridKeystroke::Key::Return},
    {Qt::Key_Escape, GridKeystroke::Key::Escape},
    {Qt::Key_Space, GridKeystroke::Key::Space},
    {Qt::Key_Period, GridKeystroke::Key::Period},
    {Qt::Key_Bar, GridKeystroke::Key::Bar},
};

/* the key as the grid's rules know it: by the key first, then by the text (X11 gives Delete the text "\x7f") */
GridKeystroke keystrokeOf(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    GridKeystroke keystroke;
    keystroke.text = event.text();
    keystroke.control = modifiers.testFlag(Qt::ControlModifier);
    // Alt and Meta count as one modifier.
    keystroke.alt = (modifiers & (Qt::AltModifier | Qt::MetaModifier)) != Qt::NoModifier;
    // A key outside the table leaves the keystroke's key at its default, and the handler has the
    // text to go by.
    for (const auto& [qtKey, key] : NamedKeys) {
        if (event.key() == qtKey)
            keystroke.key = key;
    }
    // Shift+Tab can arrive as Key_Backtab or as Key_Tab with Shift; both become ShiftTab.
    if (keystroke.key == GridKeystroke::Key::Tab && modifiers.testFlag(Qt::ShiftModifier))
        keystroke.key = GridKeystroke::Key::ShiftTab;
    return keystroke;
}
} // namespace

void LetterGridWidget::setKeyHandler(KeyHandler handler)
{
    m_keyHandler = std::move(handler);
}

bool LetterGridWidget::takeKey(const GridKeystroke& keystroke)
{
    // The result decides where the key goes next. Without a handler no key is taken, so Tab moves
    // the focus and other keys pass to the parent.
    return m_keyHandler && m_keyHandler(keystroke);
}

bool LetterGridWidget::event(QEvent* event)
{
    // Tab and Shift+Tab are the grid's keys first (a blocked grid goes from word to word with them); the widget
    // would otherwise give them to the focus chain before keyPressEvent sees them. One the grid does not take moves
    // the focus on, as it would have.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            const GridKeystroke keystroke = keystrokeOf(*key);
            if (!takeKey(keystroke))
                focusNextPrevChild(keystroke.key == GridKeystroke::Key::Tab);
            // True in both cases: handing the event on to QWidget would treat the same Tab a
            // second time.
            return true;
        }
    }
    return QWidget::event(event);
}

// Key events arrive accepted, so one that is not taken has to be ignored explicitly to reach the
// parent widget.
void LetterGridWidget::keyPressEvent(QKeyEvent* event)
{
    // a key the grid does not take goes on to the window (a menu's shortcut, a key of no use here)
    if (!takeKey(keystrokeOf(*event)))
        event->ignore();
}

void LetterGridWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    setFocus(Qt::MouseFocusReason);
    // on the edge between two squares of a blocked grid: its bar, with its partners
    if (const auto edge = grid().isBlocked() ? edgeAt(event->position().toPoint()) : std::nullopt) {
        // Ends any drag, so that moving on with the button held does not select from an earlier
        // anchor.
        m_anchor = {-1, -1};
        m_document.toggleBar(edge->first.x(), edge->first.y(), edge->second);
        return;
    }
    const QPoint cell = cellAt(event->position().toPoint());
    if (cell.x() < 0)
        return;
    const GridCursor& cursor = m_document.cursor();
    // A click on the square that is already current switches the direction in a blocked grid; any
    // other click on a square moves the cursor there.
    if (grid().isBlocked() && cell.x() == cursor.col && cell.y() == cursor.row) {
        m_document.pressKey(GridKey::SwitchDirection);
    } else {
        setCurrentCell(cell.y(), cell.x());
    }
    m_anchor = cell;
    // Set after the cursor, whose signal resets the selection. A click on the current square may
    // bring no such signal, so an old range is dropped here as well.
    m_selection = QRect(cell, QSize(1, 1));
    update();
}

// Stretches the selection from the anchor to the square under the mouse; the cursor stays where
// the button went down. A drag from column 5, row 2 to column 3, row 4 selects columns 3 to 5 and
// rows 2 to 4. Outside the grid the last selection stays.
void LetterGridWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) || m_anchor.x() < 0)
        return;
    const QPoint cell = cellAt(event->position().toPoint());
    if (cell.x() < 0)
        return;
    // from corner to corner whichever way the drag went (QRect::normalized() loses a cell of a backward drag)
    m_selection = QRect(QPoint(std::min(m_anchor.x(), cell.x()), std::min(m_anchor.y(), cell.y())),
        QPoint(std::max(m_anchor.x(), cell.x()), std::max(m_anchor.y(), cell.y())));
    update();
}

void LetterGridWidget::inputMethodEvent(QInputMethodEvent* event)
{
    // Text from an input method, such as a letter composed with a dead key, comes without a key
    // press and goes to the handler as one keystroke. During composition the commit string is
    // empty, and the handler gets that too.
    GridKeystroke keystroke;
    keystroke.key = GridKeystroke::Key::Committed;
    keystroke.text = event->commitString();
    takeKey(keystroke);
    event->accept();
}

QVariant LetterGridWidget::inputMethodQuery(Qt::InputMethodQuery query) const
{
    // Tells the input method that the grid takes text; other queries get QWidget's answer.
    if (query == Qt::ImEnabled)
        return true;
    return QWidget::inputMethodQuery(query);
}

} // namespace velmora
