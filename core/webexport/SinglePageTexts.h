#pragma once

#include "core/language/Language.h"

#include <QJsonObject>

namespace velmora {

/* The single web page's own words in language, as its script names them (the TEXT table of page.js: "checkAnswers",
   "cheat", ...): each that the language says otherwise than the script's English; {} for English. The {names} in
   them stay for the script to fill. */
QJsonObject singlePageTexts(Language language);

} // namespace velmora
