#pragma once

#include "core/words/WordChoices.h"

#include <QByteArray>
#include <QStringList>

#include <set>
#include <vector>

namespace velmora {

/* the words of Velmora's default exclusion list (the offensive words of core/words/exclusions, built into the
   program), folded to "A" to "Z" as an author's list is, in alphabetical order, each once */
const std::vector<QByteArray>& defaultExclusions();

/* the words a fill must not use beside the bans: the default exclusions when the choices keep them on, less the
   words the author allowed by name and those of the author's own list (ownWords: Grid > Add Word to My List) */
QStringList fillExclusions(
    const WordChoices& choices, const std::vector<QByteArray>& defaults, const std::set<QByteArray>& ownWords);

} // namespace velmora
