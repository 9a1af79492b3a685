#pragma once

#include "core/puzzle/GridEditing.h"
#include "core/puzzle/LetterGrid.h"
#include "core/puzzle/Symmetry.h"

#include <QStringList>
#include <QTest>

// The key rules of both kinds of grid as one table of keystrokes, for the core's rule and for the grid control's
// real keys. A row's keys are written one character a key:
//   a letter      the letter typed
//   .             "." (a block in a blocked grid; in a free-form grid a character that empties the cell)
//   |             "|" (a blocked grid's bar after the current square in the cursor's direction)
//   space         Space (switches across/down in a blocked grid; empties the cell in a free-form one)
//   0             the digit 0 (a character; a blocked grid takes no such key)
//   <             Backspace        !   Delete
//   ← → ↑ ↓       the arrow keys   »   Tab   «   Shift+Tab
// Grids are pictures (LetterGrid::fromPicture): "#" a block, "." an empty cell, a letter a letter, "|" and "=" after
// a cell a bar on its right and on its bottom edge. A cursor is
// written "col,row,A" (across) or "col,row,D" (down).
namespace velmora::testing {

using namespace Qt::StringLiterals;

inline GridCursor cursorFrom(const QString& text)
{
    const QStringList parts = text.split(u',');
    return {
        parts.value(0).toInt(), parts.value(1).toInt(), parts.value(2) == u"D"_s ? Direction::Down : Direction::Across};
}

inline QString cursorText(const GridCursor& cursor)
{
    return u"%1,%2,%3"_s.arg(cursor.col).arg(cursor.row).arg(QChar(cursor.direction == Direction::Down ? u'D' : u'A'));
}

/* the grid key a character of a key script stands for in a blocked grid; nothing for a typed character */
inline std::optional<GridKey> scriptKey(QChar key)
{
    switch (key.unicode()) {
    case u'.':
        return GridKey::Block;
    case u'|':
        return GridKey::Bar;
    case u' ':
        return GridKey::SwitchDirection;
    case u'<':
        return GridKey::Backspace;
    case u'!':
        return GridKey::Delete;
    case u'\u2190':
        return GridKey::Left;
    case u'\u2192':
        return GridKey::Right;
    case u'\u2191':
        return GridKey::Up;
    case u'\u2193':
        return GridKey::Down;
    case u'\u00bb':
        return GridKey::NextWord;
    case u'\u00ab':
        return GridKey::PreviousWord;
    default:
        return std::nullopt;
    }
}

/* the keystroke the grid control reads for a character of a key script, as a keyboard sends it (Delete as X11
   does, with the text "\x7f") */
inline GridKeystroke scriptKeystroke(QChar key)
{
    using Key = GridKeystroke::Key;
    switch (key.unicode()) {
    case u'<':
        return {Key::Backspace, u"\b"_s};
    case u'!':
        return {Key::Delete, u"\x7f"_s};
    case u' ':
        return {Key::Space, u" "_s};
    case u'.':
        return {Key::Period, u"."_s};
    case u'\u2190':
        return {Key::Left, QString()};
    case u'\u2192':
        return {Key::Right, QString()};
    case u'\u2191':
        return {Key::Up, QString()};
    case u'\u2193':
        return {Key::Down, QString()};
    case u'\u00bb':
        return {Key::Tab, u"\t"_s};
    case u'\u00ab':
        return {Key::ShiftTab, QString()};
    default:
        return {Key::Other, QString(key)};
    }
}

/* The columns of the key rule table: the grid and its kind, its symmetry, the Move On option, the cursor before,
   the keys, and the grid, the cursor after, and whether the last key was the grid's (false: Tab left the grid). */
inline void addKeyRuleColumns()
{
    QTest::addColumn<bool>("blocked");
    QTest::addColumn<int>("symmetry");
    QTest::addColumn<bool>("moveOn");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("cursor");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("cursorAfter");
    QTest::addColumn<bool>("taken");
}

/* A row of the key rule table, as the test function running it fetches it. */
struct KeyRuleRow {
    bool blocked = false;
    Symmetry symmetry = Symmetry::None;
    bool moveOn = false;
    QStringList before;
    GridCursor cursor;
    QString keys;
    QStringList after;
    QString cursorAfter;
    bool taken = true;

    /* the row's grid and its kind */
    LetterGrid grid() const
    {
        return LetterGrid::fromPicture(before, blocked ? GridKind::Blocked : GridKind::FreeForm);
    }
};

/* the current row of the key rule table (addKeyRuleColumns), from a data-driven test function */
inline KeyRuleRow fetchKeyRuleRow()
{
    QFETCH(bool, blocked);
    QFETCH(int, symmetry);
    QFETCH(bool, moveOn);
    QFETCH(QStringList, before);
    QFETCH(QString, cursor);
    QFETCH(QString, keys);
    QFETCH(QStringList, after);
    QFETCH(QString, cursorAfter);
    QFETCH(bool, taken);
    return {blocked, Symmetry(symmetry), moveOn, before, cursorFrom(cursor), keys, after, cursorAfter, taken};
}

inline void addKeyRuleRows()
{
    const QStringList empty5x3 {u"....."_s, u"....."_s, u"....."_s};
    const QStringList empty5x5 {u"....."_s, u"....."_s, u"....."_s, u"....."_s, u"....."_s};
    const QStringList split {u"..#.."_s, u"....."_s, u"..#.."_s};
    const auto blocked
        = [](const char* name, Symmetry symmetry, const QStringList& before, const QString& cursor, const QString& keys,
              const QStringList& after, const QString& cursorAfter, bool taken = true) {
              QTest::newRow(name) << true << int(symmetry) << false << before << cursor << keys << after << cursorAfter
                                  << taken;
          };
    const auto freeForm = [](const char* name, bool moveOn, const QStringList& before, const QString& cursor,
                              const QString& keys, const QStringList& after, const QString& cursorAfter) {
        QTest::newRow(name) << false << int(Symmetry::None) << moveOn << before << cursor << keys << after
                            << cursorAfter << true;
    };
    const Symmetry none = Symmetry::None;
    const Symmetry rotational = Symmetry::Rotational;

    // A blocked grid: letters go on along the word, letters included, and stay at its last cell.
    blocked("blocked: letters move on and stay at the word's end", rotational, split, u"0,0,A"_s, u"abcd"_s,
        {u"AD#.."_s, u"....."_s, u"..#.."_s}, u"1,0,A"_s);
    blocked("blocked: letters move on over letters", none, {u"....."_s, u".A.Z."_s, u"....."_s}, u"0,1,A"_s, u"xyz"_s,
        {u"....."_s, u"XYZZ."_s, u"....."_s}, u"3,1,A"_s);
    blocked("blocked: upper and lower case", none, empty5x3, u"0,0,A"_s, u"qQ"_s, {u"QQ..."_s, u"....."_s, u"....."_s},
        u"2,0,A"_s);
    blocked("blocked: letters down", none, empty5x3, u"1,0,D"_s, u"cow"_s, {u".C..."_s, u".O..."_s, u".W..."_s},
        u"1,2,D"_s);
    blocked("blocked: a letter where no word runs across goes down", none, {u".#..."_s, u".#..."_s, u".#..."_s},
        u"0,0,A"_s, u"ab"_s, {u"A#..."_s, u"B#..."_s, u".#..."_s}, u"0,2,D"_s);
    blocked("blocked: Backspace empties and moves back", none, {u"....."_s, u".CAT."_s, u"....."_s}, u"3,1,A"_s,
        u"<<"_s, {u"....."_s, u".C..."_s, u"....."_s}, u"1,1,A"_s);
    blocked("blocked: Backspace on an empty cell empties the one before", none, {u"....."_s, u".CA.."_s, u"....."_s},
        u"3,1,A"_s, u"<"_s, {u"....."_s, u".C..."_s, u"....."_s}, u"2,1,A"_s);
    blocked("blocked: Backspace at the word's start stays", none, {u"....."_s, u"CAT.."_s, u"....."_s}, u"0,1,A"_s,
        u"<<"_s, {u"....."_s, u".AT.."_s, u"....."_s}, u"0,1,A"_s);
    blocked("blocked: Delete empties and stays", none, {u"....."_s, u".CAT."_s, u"....."_s}, u"2,1,A"_s, u"!"_s,
        {u"....."_s, u".C.T."_s, u"....."_s}, u"2,1,A"_s);
    blocked("blocked: a digit is no key", none, {u"....."_s, u".CAT."_s, u"....."_s}, u"2,1,A"_s, u"0"_s,
        {u"....."_s, u".CAT."_s, u"....."_s}, u"2,1,A"_s);
    blocked("blocked: . places a block and its partner", rotational, empty5x5, u"1,0,A"_s, u"."_s,
        {u".#..."_s, u"....."_s, u"....."_s, u"....."_s, u"...#."_s}, u"1,0,A"_s);
    blocked("blocked: . again takes both away", rotational, empty5x5, u"1,0,A"_s, u".."_s, empty5x5, u"1,0,A"_s);
    blocked("blocked: the partner's letter goes with it", rotational,
        {u"A...."_s, u"....."_s, u"....."_s, u"....."_s, u"...XY"_s}, u"0,0,A"_s, u"."_s,
        {u"#...."_s, u"....."_s, u"....."_s, u"....."_s, u"...X#"_s}, u"0,0,A"_s);
    blocked("blocked: a letter on a block opens it and its partner", rotational,
        {u"#...."_s, u"....."_s, u"....."_s, u"....."_s, u"....#"_s}, u"0,0,A"_s, u"s"_s,
        {u"S...."_s, u"....."_s, u"....."_s, u"....."_s, u"....."_s}, u"1,0,A"_s);
    blocked("blocked: | puts a bar after the square across, and its partner", rotational, empty5x5, u"1,0,A"_s, u"|"_s,
        {u"..|..."_s, u"....."_s, u"....."_s, u"....."_s, u"...|.."_s}, u"1,0,A"_s);
    blocked("blocked: | down puts a bar below the square", none, empty5x3, u"2,0,D"_s, u"|"_s,
        {u"...=.."_s, u"....."_s, u"....."_s}, u"2,0,D"_s);
    blocked("blocked: | again takes both bars away", rotational, empty5x5, u"1,0,A"_s, u"||"_s, empty5x5, u"1,0,A"_s);
    blocked(
        "blocked: | at the grid's edge places none", rotational, empty5x3, u"4,1,A"_s, u"|"_s, empty5x3, u"4,1,A"_s);
    blocked("blocked: letters stop at a bar", none, empty5x3, u"0,1,A"_s, u"\u2192|\u2190abc"_s,
        {u"....."_s, u"AC|..."_s, u"....."_s}, u"1,1,A"_s);
    blocked("blocked: Space switches direction", none, empty5x3, u"0,0,A"_s, u" ab"_s,
        {u"A...."_s, u"B...."_s, u"....."_s}, u"0,2,D"_s);
    blocked("blocked: Space twice is across again", none, empty5x3, u"0,0,A"_s, u"  ab"_s,
        {u"AB..."_s, u"....."_s, u"....."_s}, u"2,0,A"_s);
    blocked("blocked: arrows move and set the direction", none, empty5x3, u"0,0,A"_s, u"\u2192\u2193"_s + u"xy"_s,
        {u"....."_s, u".X..."_s, u".Y..."_s}, u"1,2,D"_s);
    blocked("blocked: arrows stop at the edge", none, empty5x3, u"0,0,A"_s, u"\u2190\u2191"_s, empty5x3, u"0,0,D"_s);
    blocked("blocked: arrows go onto blocks", none, split, u"1,0,A"_s, u"\u2192"_s, split, u"2,0,A"_s);
    blocked("blocked: Tab goes to the next word", none, split, u"0,0,A"_s, u"\u00bb"_s, split, u"3,0,A"_s);
    blocked(
        "blocked: Tab from the last across word goes down", none, split, u"3,2,A"_s, u"\u00bb"_s, split, u"0,0,D"_s);
    blocked("blocked: Shift+Tab goes to the previous word", none, split, u"3,2,A"_s, u"\u00ab"_s, split, u"0,2,A"_s);
    blocked("blocked: Tab from a block goes to the next word after it", none, split, u"2,0,A"_s, u"\u00bb"_s, split,
        u"3,0,A"_s);
    blocked("blocked: Tab past the last word leaves the grid", none, split, u"4,0,D"_s, u"\u00bb"_s, split, u"4,0,D"_s,
        false);
    blocked("blocked: Shift+Tab before the first word leaves the grid", none, split, u"1,0,A"_s, u"\u00ab"_s, split,
        u"1,0,A"_s, false);

    // A free-form grid: every character is the key rule's, and the cursor stays unless Move On is set.
    freeForm("free-form: a letter and the cursor stays", false, empty5x3, u"1,1,A"_s, u"q"_s,
        {u"....."_s, u".Q..."_s, u"....."_s}, u"1,1,A"_s);
    freeForm("free-form: letters and arrows", false, empty5x3, u"0,0,A"_s, u"c\u2192a\u2192t\u2193\u2190x"_s,
        {u"CAT.."_s, u".X..."_s, u"....."_s}, u"1,1,A"_s);
    freeForm("free-form: the same cell again and again", false, empty5x3, u"0,0,A"_s, u"abc"_s,
        {u"C...."_s, u"....."_s, u"....."_s}, u"0,0,A"_s);
    freeForm("free-form: space, digit, . and Backspace empty", false, {u"ABCD."_s, u"....."_s, u"....."_s}, u"0,0,A"_s,
        u" \u21920\u2192.\u2192<"_s, empty5x3, u"3,0,A"_s);
    freeForm("free-form: Delete does nothing", false, {u"ABCD."_s, u"....."_s, u"....."_s}, u"1,0,A"_s, u"!"_s,
        {u"ABCD."_s, u"....."_s, u"....."_s}, u"1,0,A"_s);
    freeForm("free-form: Move On goes across", true, empty5x3, u"0,0,A"_s, u"cat"_s,
        {u"CAT.."_s, u"....."_s, u"....."_s}, u"3,0,A"_s);
    freeForm("free-form: Move On goes the last arrow's way", true, empty5x3, u"0,0,A"_s, u"c\u2190\u2193ow"_s,
        {u"C...."_s, u"O...."_s, u"W...."_s}, u"0,2,D"_s);
    freeForm("free-form: Move On stays at the edge", true, empty5x3, u"3,0,A"_s, u"xyz"_s,
        {u"...XZ"_s, u"....."_s, u"....."_s}, u"4,0,A"_s);
    freeForm("free-form: Move On does not move on an emptied cell", true, {u"ABC.."_s, u"....."_s, u"....."_s},
        u"1,0,A"_s, u" "_s, {u"A.C.."_s, u"....."_s, u"....."_s}, u"1,0,A"_s);
}

} // namespace velmora::testing
