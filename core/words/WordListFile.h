#pragma once

#include "core/Error.h"
#include "core/language/Language.h"
#include "core/words/WordIndex.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

namespace velmora {

/* What reading one word list gave. */
struct ReadList {
    WordList words;
    int skipped = 0; // lines that held no word: characters outside A to Z left, or a bad score
    int passedOver = 0; // entries of one of Debian's lists that give no word (not the author's to mend)
};

/* The score of a word that its list gives none. */
inline constexpr int DefaultScore = 50;
/* Lists larger than this are refused rather than read into memory. */
inline constexpr qint64 MaximumListBytes = qint64(256) * 1024 * 1024;

/* A word of an author's list as the lists other crossword tools exchange write it: spaces, punctuation and
   invisible characters (a soft hyphen, a zero-width space) dropped, the letters folded as language folds them
   (foldToGrid: "Café au lait" is CAFEAULAIT, German "Käse" KAESE), upper case; nothing when any other character is
   left (a digit, a letter of another script) or no letter is. */
std::optional<QByteArray> ownListWord(QStringView text, Language language = Language::English);

/* An author's list in the "word;score" form: one entry a line, a score 0 to 100, a word alone scoring
   DefaultScore. Blank lines are passed over; a line with a bad word or score is skipped and counted. A text that
   starts with a UTF-16 byte order mark (little- or big-endian) is UTF-16; any other is UTF-8 (a byte order mark
   allowed), a line that is not being read as Windows-1252. The words are folded in language (ownListWord). Throws
   Error, saying so, for a text without a byte order mark that gives no word and looks like UTF-16. */
ReadList parseOwnList(QByteArrayView text, Language language = Language::English);
/* the list file at path, read as parseOwnList reads its text; throws as readListFile and parseOwnList do */
ReadList readOwnList(const QString& path, Language language = Language::English);

/* A line of one of Debian's SCOWL lists: apostrophes and hyphens dropped (DON'T is DONT), accents folded, upper
   case; nothing when another character that is no letter is in it, and nothing for a possessive ("aardvark's"):
   with its apostrophe dropped it would be a plural the list has anyway, or no word at all (STUDYS). */
std::optional<QByteArray> scowlWord(QByteArrayView line);
/* adds the words of a SCOWL list file's text, each scoring score, to words */
void addScowlWords(QByteArrayView text, int score, WordList& words);

/* adds "WORD;score" as a line of its own at the end of the author's list at path (made when there is none), in
   the file's own encoding, through writeFileWhole (a link of the user's to a file of theirs is followed, see
   LinkAtName::Follow); throws Error with a sentence for the author ("Velmora could not add CAT to <path>: ...")
   when it cannot */
void addToOwnList(const QString& path, QByteArrayView word, int score);

/* the whole file at path; throws FileError(N, path, FileAction::Open) when the system refuses with error number N,
   and Error for a file larger than MaximumListBytes */
QByteArray readListFile(const QString& path);

/* why a list file could not be read, for a sentence that names it: the system's words for a file it refused
   ("Permission denied"), else the Error's message */
QString listFailureReason(const Error& error);

} // namespace velmora
