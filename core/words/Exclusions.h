#pragma once

#include "core/language/Language.h"
#include "core/words/WordChoices.h"

#include <QByteArray>
#include <QStringList>

#include <set>
#include <vector>

namespace velmora {

/* The words of Velmora's default exclusion list (the offensive words of core/words/exclusions, built into the
   program) for lists in language, folded to "A" to "Z" as that language's lists are (foldToGrid), in alphabetical
   order, each once. English lists take every language's words: they hold loanwords from all of them (SCOWL has
   MERDE, PUTAIN, COJONES, BORDELLO). A list in another language takes its own language's words and English's,
   whose slurs and obscenities every language's lists hold as loanwords (DILDO, FELLATIO in German's), and not
   the other languages' words, among which are its plain words (German's BITTE and VIER, Portuguese's ANO). */
const std::vector<QByteArray>& defaultExclusions(Language language = Language::English);
/* those of lists in any of languages, alphabetical, each once */
std::vector<QByteArray> defaultExclusions(const std::set<Language>& languages);

/* the words a fill must not use beside the bans: the default exclusions when the choices keep them on, less the
   words the author allowed by name and those of the author's own list (ownWords: Grid > Add Word to My List) */
QStringList fillExclusions(
    const WordChoices& choices, const std::vector<QByteArray>& defaults, const std::set<QByteArray>& ownWords);

} // namespace velmora
