#pragma once

#include <QFont>
#include <QHash>
#include <QString>
#include <QTextDocument>

#include <cstdint>
#include <memory>
#include <vector>

class QModelIndex;

namespace velmora {

/* The clue rows of one list laid out as rich text, kept from one change to the next. A row shows its number in
   bold and, after it on the same line, its text (ClueListModel::NumberRole and BodyRole), wrapped to the list's
   width. A row is laid out when it is asked for exactly (the rows in view, and those painted) and its text, its
   number's width or the width changed since; every other row gets an estimate of its height: what it measured at
   another width, scaled, or what its length would take. A row whose text moved to another row (a word came or went
   before it) takes what was laid out for it there. The rows used last keep their laid-out text for painting, up to
   MaxCharacters of text in all (far more than a screen shows); every row keeps its measured height. */
class ClueLayouts {
public:
    static constexpr qsizetype MaxCharacters = 500'000;

    /* the rows' text is in font */
    explicit ClueLayouts(const QFont& font);

    /* every row is laid out anew in font (a font that differs from the one used so far) */
    void setFont(const QFont& font);
    const QFont& font() const { return m_font; }

    /* the height of the row's text at width pixels: its laid-out height when it is laid out there (exact true),
       else an estimate (exact false) */
    int height(const QModelIndex& index, int width, bool* exact = nullptr);
    /* lays the row's text out at width when it is not yet, and returns its height */
    int layOut(const QModelIndex& index, int width);
    /* the row's text laid out at width, for painting, and where the baseline of its first line is */
    const QTextDocument& document(const QModelIndex& index, int width, qreal* baseline = nullptr);

    /* Changes to the rows begin: what the rows hold now is where a row whose text moved finds it. */
    void beginChanges();
    /* the model holds rows rows: what was kept for rows past them goes */
    void setRowCount(int rows);

    /* how often a row was laid out, since the start (for tests) */
    std::int64_t layouts() const { return m_layouts; }

private:
    struct Laid;
    struct Entry {
        QString number;
        QString body;
        qreal indent = 0; // of the text's first line, past the number
        int width = -1; // the width height was measured at; -1 for none
        int height = 0;
        bool measured = false; // height is the text's laid out at width (else only a base for an estimate)
        int characters = -1; // the length of the text as it reads, for an estimate; -1 before it is counted
        std::shared_ptr<Laid> laid; // the text laid out at width, or none
        std::uint64_t used = 0;
    };

    /* the row's entry for its text now */
    Entry& entryFor(const QModelIndex& index);
    /* where the text's first line begins after number */
    qreal indentFor(const QString& number);
    int estimate(Entry& entry, const QModelIndex& index, int width) const;
    /* a laid-out text for entry, made now; the rows used longest ago give theirs up
       while the texts kept are longer than MaxCharacters */
    void makeDocument(Entry& entry);

    QFont m_font;
    QFont m_numberFont;
    int m_lineSpacing = 1;
    int m_averageCharacter = 1;
    qreal m_numberGap = 0; // after the number: a no-break space and a space
    QHash<QString, qreal> m_indents;
    std::vector<Entry> m_rows;
    // the rows as beginChanges found them, and the row of each text there
    std::vector<Entry> m_before;
    QHash<const QChar*, int> m_beforeRow;
    std::uint64_t m_clock = 0;
    std::int64_t m_layouts = 0;
};

} // namespace velmora
