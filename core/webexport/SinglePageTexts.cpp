/*
 * Collects the web page's own words in one language as a JSON object for the page's script. A
 * constant table pairs the name the script uses with the English text; singlePageTexts walks it
 * once, looks up each English text under the context "SinglePage" and keeps those whose
 * translation differs. The result is a set of overrides for the English that the script already
 * holds, so a key that is absent means that the English stands. Nothing is kept between calls.
 */
#include "core/webexport/SinglePageTexts.h"

#include <QCoreApplication>

namespace velmora {

namespace {
/* the script's names of its words, with their English texts as page.js holds them */
struct PageText {
    // Becomes the JSON key unchanged, so it must match the script's name letter for letter. A name
    // may stand in the table once only: a second insert under the same key would replace the
    // first.
    const char* name;
    // Used twice, as the text to look up and as the text the translation is compared with. It must
    // equal the English in page.js, because an equal translation is left out and the page then
    // shows the script's own wording. It is read as Latin-1, so it should stay plain ASCII.
    const char* english;
};

// QT_TRANSLATE_NOOP leaves the literal as it is and only marks it for Qt's lupdate tool, so both
// its arguments must be literals; the lookup happens later, in singlePageTexts. A text changed
// here no longer matches its existing translations until those are updated too. A translation has
// to keep the names in braces, such as {count}, but may move them within the sentence.
constexpr PageText Texts[] = {
    {"grid", QT_TRANSLATE_NOOP("SinglePage", "Grid")},
    {"clues", QT_TRANSLATE_NOOP("SinglePage", "Clues")},
    {"across", QT_TRANSLATE_NOOP("SinglePage", "Across")},
    {"down", QT_TRANSLATE_NOOP("SinglePage", "Down")},
    {"notes", QT_TRANSLATE_NOOP("SinglePage", "Notes")},
    {"checkAnswers", QT_TRANSLATE_NOOP("SinglePage", "Check my answers")},
    {"cheat", QT_TRANSLATE_NOOP("SinglePage", "Cheat")},
    {"check", QT_TRANSLATE_NOOP("SinglePage", "Check")},
    {"reveal", QT_TRANSLATE_NOOP("SinglePage", "Reveal")},
    {"checkSquare", QT_TRANSLATE_NOOP("SinglePage", "Check square")},
    {"checkWord", QT_TRANSLATE_NOOP("SinglePage", "Check word")},
    {"checkPuzzle", QT_TRANSLATE_NOOP("SinglePage", "Check puzzle")},
    {"autocheck", QT_TRANSLATE_NOOP("SinglePage", "Autocheck")},
    {"revealSquare", QT_TRANSLATE_NOOP("SinglePage", "Reveal square")},
    {"revealWord", QT_TRANSLATE_NOOP("SinglePage", "Reveal word")},
    {"revealPuzzle", QT_TRANSLATE_NOOP("SinglePage", "Reveal puzzle")},
    {"pencil", QT_TRANSLATE_NOOP("SinglePage", "Pencil")},
    {"inkAll", QT_TRANSLATE_NOOP("SinglePage", "Ink all")},
    {"timer", QT_TRANSLATE_NOOP("SinglePage", "Timer")},
    {"time", QT_TRANSLATE_NOOP("SinglePage", "Time")},
    {"print", QT_TRANSLATE_NOOP("SinglePage", "Print")},
    {"printLetters", QT_TRANSLATE_NOOP("SinglePage", "Print with my letters")},
    {"printBlank", QT_TRANSLATE_NOOP("SinglePage", "Print blank")},
    {"startOver", QT_TRANSLATE_NOOP("SinglePage", "Start over")},
    {"help", QT_TRANSLATE_NOOP("SinglePage", "Help and keys")},
    {"keys", QT_TRANSLATE_NOOP("SinglePage", "Keys")},
    {"kept",
        QT_TRANSLATE_NOOP("SinglePage",
            "Your letters, marks and time are kept in this browser, on this device only, until you press \"Start "
            "over\".")},
    {"cellName", QT_TRANSLATE_NOOP("SinglePage", "{number} {direction}, letter {index} of {length}")},
    {"looseCell", QT_TRANSLATE_NOOP("SinglePage", "Letter in row {row}, column {col}")},
    {"pencilled", QT_TRANSLATE_NOOP("SinglePage", "pencil")},
    {"wrong", QT_TRANSLATE_NOOP("SinglePage", "wrong")},
    {"revealed", QT_TRANSLATE_NOOP("SinglePage", "revealed")},
    {"allFilled", QT_TRANSLATE_NOOP("SinglePage", "Every cell is already filled.")},
    {"cheated", QT_TRANSLATE_NOOP("SinglePage", "{cell}: {letter}")},
    {"empty", QT_TRANSLATE_NOOP("SinglePage", "The grid is empty.")},
    {"startOverQuestion",
        QT_TRANSLATE_NOOP("SinglePage", "Start this crossword over? Every letter, mark and the time will be cleared.")},
    {"revealPuzzleQuestion", QT_TRANSLATE_NOOP("SinglePage", "Reveal every answer of this crossword?")},
    {"nothingToCheck", QT_TRANSLATE_NOOP("SinglePage", "There is no letter to check there yet.")},
    {"allRight", QT_TRANSLATE_NOOP("SinglePage", "Every letter checked is right.")},
    {"wrongLetters", QT_TRANSLATE_NOOP("SinglePage", "Wrong letters marked: {count}.")},
    {"revealedCount", QT_TRANSLATE_NOOP("SinglePage", "Squares revealed: {count}.")},
    {"inked", QT_TRANSLATE_NOOP("SinglePage", "Pencil letters written in ink: {count}.")},
    {"solvedIn", QT_TRANSLATE_NOOP("SinglePage", "Solved in {time}.")},
    {"keyLetter", QT_TRANSLATE_NOOP("SinglePage", "A to Z")},
    {"doLetter", QT_TRANSLATE_NOOP("SinglePage", "Types the letter and moves on along the word.")},
    {"keyArrows", QT_TRANSLATE_NOOP("SinglePage", "Arrow keys")},
    {"doArrows", QT_TRANSLATE_NOOP("SinglePage", "Move to the next square that way.")},
    {"keyTab", QT_TRANSLATE_NOOP("SinglePage", "Tab, Shift+Tab")},
    {"doTab",
        QT_TRANSLATE_NOOP("SinglePage", "Go to the next or the previous word; past the last, out to the buttons.")},
    {"keyEnter", QT_TRANSLATE_NOOP("SinglePage", "Enter")},
    {"doEnter", QT_TRANSLATE_NOOP("SinglePage", "Goes to the next word (a phone keyboard's \"Next\").")},
    {"keySpace", QT_TRANSLATE_NOOP("SinglePage", "Space")},
    {"doSpace",
        QT_TRANSLATE_NOOP(
            "SinglePage", "Switches between across and down, as a second click or tap on the square does.")},
    {"keyBackspace", QT_TRANSLATE_NOOP("SinglePage", "Backspace")},
    {"doBackspace",
        QT_TRANSLATE_NOOP("SinglePage", "Empties the square, or the one before when it is empty, and moves back.")},
    {"keyDelete", QT_TRANSLATE_NOOP("SinglePage", "Delete")},
    {"doDelete", QT_TRANSLATE_NOOP("SinglePage", "Empties the square and stays.")},
    {"keyHome", QT_TRANSLATE_NOOP("SinglePage", "Home, End")},
    {"doHome", QT_TRANSLATE_NOOP("SinglePage", "Go to the first or the last square of the word.")},
    {"doCheck", QT_TRANSLATE_NOOP("SinglePage", "Check the square, the word.")},
    {"doCheckPuzzle", QT_TRANSLATE_NOOP("SinglePage", "Checks the puzzle.")},
    {"doReveal", QT_TRANSLATE_NOOP("SinglePage", "Reveal the square, the word, the puzzle.")},
    {"doPencil",
        QT_TRANSLATE_NOOP("SinglePage",
            "Turns Pencil on or off. Pencil letters are lighter: type one again with Pencil off, or press \"Ink all\", "
            "to write it in ink.")},
};
} // namespace

QJsonObject singlePageTexts(Language language)
{
    QJsonObject texts;
    // The empty object is a full answer here: the script needs no override to show its English.
    if (language == Language::English)
        return texts;
    for (const PageText& text : Texts) {
        // The context must be the same string as in the table's QT_TRANSLATE_NOOP entries, since
        // Qt files translations by context and source text together.
        const QString translated = translatedIn(language, "SinglePage", text.english);
        // When "Cheat" comes back as "Cheat", the key "cheat" is not written, and the script's own
        // word serves.
        if (translated != QLatin1StringView(text.english))
            texts.insert(QLatin1StringView(text.name), translated);
    }
    // QJsonObject orders its members by key, so the order of the table has no effect on the
    // result.
    return texts;
}

} // namespace velmora
