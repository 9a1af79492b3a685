#pragma once

#include "core/language/Language.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace velmora {

class UserOptions;

/* The English of Debian's SCOWL lists the author picks. */
enum class Variety { American, British, Canadian, Australian };

inline constexpr Variety AllVarieties[] = {Variety::American, Variety::British, Variety::Canadian, Variety::Australian};

/* "American", ... as the Word Lists dialog shows it */
QString varietyCaption(Variety variety);
/* "american", ...: the lists' own name, as the options file keeps it */
QString varietyName(Variety variety);
/* the variety of the locale's country (British for the United Kingdom and Ireland, Canadian, Australian for
   Australia and New Zealand); American for any other */
Variety varietyForLocale(const QLocale& locale);

/* Where Debian's scowl package puts its lists. */
inline constexpr char16_t ScowlFolder[] = u"/usr/share/dict/scowl";

/* One list the words come from: Debian's SCOWL lists, Debian's list of another language (LanguageLists.h), or a
   file of the author's own. */
struct WordListSource {
    bool scowl = false;
    QString path; // the author's file; "" for Debian's lists
    std::optional<Language> language; // Debian's list of this language (never English: English's is SCOWL's)

    WordListSource() = default;
    /* SCOWL's lists, or the author's file at path */
    WordListSource(bool isScowl, QString file)
        : scowl(isScowl)
        , path(std::move(file))
    {
    }
    /* Debian's list of language */
    explicit WordListSource(Language of)
        : language(of)
    {
    }

    bool operator==(const WordListSource&) const = default;
};

/* Autofill's time budget at first, and the longest the author can give it, in seconds. */
inline constexpr int DefaultAutofillSeconds = 3;
inline constexpr int MaximumAutofillSeconds = 600;

/* What the author chose about the words: kept per user in the options file (see UserOptions). */
struct WordChoices {
    Variety variety = Variety::American;
    bool properNames = false;
    int minimumScore = 30;
    /* in order of precedence: the first that has a word gives its score */
    std::vector<WordListSource> lists {{true, QString()}};
    /* "Never suggest": words (upper case A to Z, as ownListWord makes them) no suggestion and no fill uses */
    QStringList bans;
    /* whether no fill uses a word of Velmora's exclusion list (defaultExclusions) */
    bool excludeOffensive = true;
    /* words (upper case A to Z) of the exclusion list the author allows all the same */
    QStringList allowed;
    /* how long Autofill searches for a better fill, in seconds */
    int autofillSeconds = DefaultAutofillSeconds;

    /* the choices kept in options; what is not kept there has its default, the variety the locale's */
    static WordChoices fromOptions(const UserOptions& options, const QLocale& locale = QLocale());
    /* keeps the choices in options: each one that differs from what options give (so that a choice another
       running copy made and this one did not touch stays as it is) */
    void save(UserOptions& options) const;

    bool operator==(const WordChoices&) const = default;
};

/* the author's own list that Grid > "Add Word to My List" adds to: my-words.txt beside the options file; "" when
   the options are kept nowhere */
QString myListPath(const UserOptions& options);

/* how a list is named in messages and in the Word Lists dialog: "SCOWL (American)", "German (wngerman)" or the
   file's path */
QString sourceCaption(const WordListSource& source, const WordChoices& choices);

} // namespace velmora
