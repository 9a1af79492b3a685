/*
 * Turns clue rows into laid-out rich text and remembers the result by row. Each request goes
 * through entryFor, which holds the kept entry against the model's number and text and drops what
 * no longer fits. height then answers from the entry or guesses, while layOut and document do the
 * shaping, with makeDocument supplying a text where none is kept. When rows move, beginChanges has
 * to run before setRowCount and before rows are asked for again, as it copies the entries in which
 * entryFor looks for a moved text.
 */
#include "gui/puzzle/ClueLayouts.h"

#include "gui/puzzle/ClueListModel.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QModelIndex>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
/* Rich text that shows the author's mark-up and loads nothing it names: no picture, no style sheet. Its first line
   begins indent pixels in, after the row's number. */
class MarkupDocument : public QTextDocument {
public:
    MarkupDocument(const QString& html, const QFont& font, qreal indent)
    {
        setDocumentMargin(0);
        setDefaultFont(font);
        setHtml(html);
        // The indent is set after setHtml, which replaces the blocks and their formats; only the
        // first block gets it.
        QTextCursor start(this);
        QTextBlockFormat first = start.blockFormat();
        first.setTextIndent(indent);
        start.setBlockFormat(first);
        // the shaped text stays with the layout, so that painting the row again does not shape it again
        for (QTextBlock block = begin(); block.isValid(); block = block.next())
            block.layout()->setCacheEnabled(true);
    }

protected:
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

/* returns whether two texts are the same, at once when they share their characters */
bool same(const QString& a, const QString& b)
{
    return a.size() == b.size() && (a.constData() == b.constData() || a == b);
}
} // namespace

struct ClueLayouts::Laid {
    MarkupDocument text;
    int width = -1; // the width the text is laid out at now

    Laid(const QString& html, const QFont& font, qreal indent)
        : text(html, font, indent)
    {
    }
};

ClueLayouts::ClueLayouts(const QFont& font)
{
    setFont(font);
}

// The copies in m_before go too, since their texts and heights were made in the former font. The
// line spacing is at least 1 because estimate divides by it.
void ClueLayouts::setFont(const QFont& font)
{
    m_font = font;
    m_numberFont = font;
    m_numberFont.setBold(true);
    const QFontMetricsF metrics(font);
    m_lineSpacing = std::max(1, static_cast<int>(std::ceil(metrics.lineSpacing())));
    m_averageCharacter = std::max(1, static_cast<int>(std::ceil(metrics.averageCharWidth())));
    m_numberGap = metrics.horizontalAdvance(u"\u00a0 "_s);
    m_indents.clear();
    m_rows.clear();
    m_before.clear();
    m_beforeRow.clear();
}

ClueLayouts::Entry& ClueLayouts::entryFor(const QModelIndex& index)
{
    const auto row = static_cast<std::size_t>(index.row());
    if (row >= m_rows.size())
        m_rows.resize(row + 1);
    Entry& entry = m_rows[row];
    const QString number = index.data(ClueListModel::NumberRole).toString();
    const QString body = index.data(ClueListModel::BodyRole).toString();
    if (same(entry.body, body) && entry.number == number)
        return entry;
    const qreal indent = indentFor(number);
    if (!same(entry.body, body)) {
        // The search is by the address of the characters, so a moved text is found only when the
        // model hands out the same shared string again. m_before keeps those strings alive, so no
        // address can come to stand for another text.
        const auto before = m_beforeRow.constFind(body.constData());
        if (before != m_beforeRow.cend() && same(m_before[static_cast<std::size_t>(*before)].body, body))
            entry = m_before[static_cast<std::size_t>(*before)];
        else
            entry = Entry();
        entry.body = body;
    }
    entry.number = number;
    // A clue that moves from 9 to 10 gets a wider indent, which can wrap its lines elsewhere, so
    // it is laid out again; between numbers of equal width its text is kept.
    if (entry.indent != indent) {
        // the height measured stays a base for an estimate
        entry.indent = indent;
        entry.measured = false;
        entry.laid.reset();
    }
    return entry;
}

qreal ClueLayouts::indentFor(const QString& number)
{
    auto found = m_indents.find(number);
    if (found == m_indents.end())
        found = m_indents.insert(number, QFontMetricsF(m_numberFont).horizontalAdvance(number) + m_numberGap);
    return *found;
}

int ClueLayouts::estimate(Entry& entry, const QModelIndex& index, int width) const
{
    width = std::max(1, width);
    double lines = 1;
    if (entry.width > 0) {
        // With lines of 20 pixels, a row 60 high at width 300 has 3 lines; at width 200 that gives
        // 3 * 300 / 200 = 4.5, rounded to 5 lines or 100 pixels.
        lines = std::round(static_cast<double>(entry.height) / m_lineSpacing * entry.width / width);
    } else {
        if (entry.characters < 0)
            entry.characters = static_cast<int>(index.data(Qt::DisplayRole).toString().size());
        lines = std::ceil(static_cast<double>(entry.characters) * m_averageCharacter / width);
    }
    return static_cast<int>(std::max(1.0, lines)) * m_lineSpacing;
}

int ClueLayouts::height(const QModelIndex& index, int width, bool* exact)
{
    Entry& entry = entryFor(index);
    const bool measured = entry.measured && entry.width == width;
    if (exact)
        *exact = measured;
    return measured ? entry.height : estimate(entry, index, width);
}

int ClueLayouts::layOut(const QModelIndex& index, int width)
{
    Entry& entry = entryFor(index);
    entry.used = ++m_clock;
    // A measured height will do even when the text was given up. A text still held must itself be
    // at width, as entries copied from one another share one Laid, which another row may have laid
    // out at a different width.
    if (entry.measured && entry.width == width && (!entry.laid || entry.laid->width == width))
        return entry.height;
    if (!entry.laid)
        makeDocument(entry);
    if (entry.laid->width != width) {
        entry.laid->text.setTextWidth(std::max(1, width));
        entry.laid->width = width;
        ++m_layouts;
    }
    entry.width = width;
    entry.height = static_cast<int>(std::ceil(entry.laid->text.size().height()));
    entry.measured = true;
    return entry.height;
}

const QTextDocument& ClueLayouts::document(const QModelIndex& index, int width, qreal* baseline)
{
    layOut(index, width);
    Entry& entry = m_rows[static_cast<std::size_t>(index.row())];
    if (!entry.laid || entry.laid->width != width) {
        // the height was measured before, and the text given up since
        entry.measured = false;
        layOut(index, width);
    }
    const QTextDocument& text = entry.laid->text;
    if (baseline) {
        const QTextBlock first = text.firstBlock();
        const QTextLayout* layout = first.layout();
        *baseline = layout && layout->lineCount() > 0
            ? layout->position().y() + layout->lineAt(0).y() + layout->lineAt(0).ascent()
            : QFontMetricsF(m_font).ascent();
    }
    return text;
}

void ClueLayouts::makeDocument(Entry& entry)
{
    std::vector<Entry*> holding;
    // The new text is counted in advance: with 300,000 characters kept and 250,000 to come, the
    // 550,000 exceed the limit and the rows used longest ago yield. A single text above the limit
    // is still made, once the others are gone.
    qsizetype held = entry.body.size();
    for (Entry& row : m_rows) {
        if (row.laid) {
            holding.push_back(&row);
            held += row.body.size();
        }
    }
    if (held > MaxCharacters) {
        std::sort(holding.begin(), holding.end(), [](const Entry* a, const Entry* b) { return a->used < b->used; });
        for (auto it = holding.begin(); it != holding.end() && held > MaxCharacters; ++it) {
            held -= (*it)->body.size();
            (*it)->laid.reset();
        }
    }
    entry.laid = std::make_shared<Laid>(entry.body, m_font, entry.indent);
}

void ClueLayouts::beginChanges()
{
    // This also works after the model has changed, because m_rows holds the former texts until
    // entryFor next looks at a row. Where several rows share one string, the last of them is the
    // one found.
    m_before = m_rows;
    m_beforeRow.clear();
    for (std::size_t row = 0; row < m_before.size(); ++row) {
        if (!m_before[row].body.isEmpty())
            m_beforeRow.insert(m_before[row].body.constData(), static_cast<int>(row));
    }
}

void ClueLayouts::setRowCount(int rows)
{
    // Only shortens the list; entryFor lengthens it when a later row is asked for.
    if (m_rows.size() > static_cast<std::size_t>(rows))
        m_rows.resize(static_cast<std::size_t>(rows));
}

} // namespace velmora
