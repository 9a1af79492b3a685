#pragma once

#include "core/language/Language.h"

#include <QByteArray>
#include <QChar>
#include <QStringView>

#include <optional>

namespace velmora {

/* The letters of text as the grid's squares hold them, upper case "A" to "Z", in language: the compromise a grid of
   A to Z forces on the letters of a language.
   - German: Ä, Ö and Ü are AE, OE and UE; ß (and its capital ẞ) is SS; any other accent is dropped (CAFE).
   - Every other language: accents are dropped (É is E, À A, Ü U, Ñ N, Ç C, Å A), ß is SS.
   - Every language: Æ is AE, Œ OE, the Dutch ligature Ĳ IJ (Dutch writes IJ as I and J anyway), Ø O, Ł L, Đ D.
   A letter written decomposed (E and a combining accent) folds as the composed one. Nothing when any other
   character is left (a digit, a space, punctuation, a letter of another script) or text holds no letter.
   dropped (may be null) names characters to pass over instead: the punctuation a word list's entry may hold. */
std::optional<QByteArray> foldToGrid(QStringView text, Language language, bool (*dropped)(QChar) = nullptr);

} // namespace velmora
