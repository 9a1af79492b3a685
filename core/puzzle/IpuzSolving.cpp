/*
 * Converts the switches of SolverHelps to and from a JSON object that names only the helps turned
 * off, with one table of keys serving both directions.
 */
#include "core/puzzle/IpuzSolving.h"

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
/* each help's member in the extension, with the switch it names */
template <typename H> auto keyed(H& helps)
{
    // The pairs point into helps, which must outlive the array; a const H gives read-only
    // pointers.
    return std::array {std::pair {u"check"_s, &helps.check}, std::pair {u"reveal"_s, &helps.reveal},
        std::pair {u"autocheck"_s, &helps.autocheck}, std::pair {u"cheat"_s, &helps.cheat},
        std::pair {u"timer"_s, &helps.timer}};
}
} // namespace

QJsonObject solvingExtension(const SolverHelps& helps, const QJsonObject& given)
{
    QJsonObject extension = given;
    for (const auto& [key, allowed] : keyed(helps)) {
        // Removing the key instead of storing true lets the object end up empty.
        if (*allowed)
            extension.remove(key);
        else
            extension.insert(key, false);
    }
    return extension;
}

SolverHelps helpsOfFile(const QJsonObject& file)
{
    const QJsonObject extension = file.value(QString::fromUtf16(VelmoraSolvingExtension)).toObject();
    SolverHelps helps;
    for (const auto& [key, allowed] : keyed(helps))
        *allowed = extension.value(key) != QJsonValue(false);
    return helps;
}

} // namespace velmora
