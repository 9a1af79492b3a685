#pragma once

#include "core/puzzle/Puzzle.h"

#include <QJsonObject>

namespace velmora {

/* The name of Velmora's ipuz extension for what the solvers of the puzzle's single web page may do: an object whose
   members "check", "reveal", "autocheck", "cheat" and "timer" are false for each help the author turned off, present
   only when one is off. Other readers pass over it. */
inline constexpr char16_t VelmoraSolvingExtension[] = u"http://velmora.invalid/ipuz/solving";

/* the extension's object for helps over given (the file's own, whose other members stay); an empty object when
   every help is allowed and given holds nothing else (the file then holds no extension) */
QJsonObject solvingExtension(const SolverHelps& helps, const QJsonObject& given = {});

/* the helps as the file holds them under VelmoraSolvingExtension: each allowed unless its member is false */
SolverHelps helpsOfFile(const QJsonObject& file);

} // namespace velmora
