#pragma once

#include <QJsonArray>
#include <QJsonObject>

namespace velmora {

/* value with every name and text as the string Qt gives for it. Qt 6.4's JSON reader keeps a name or a text that
   begins with U+FEFF in the file as its UTF-8 bytes: the string it gives for it has lost the U+FEFF, and looking
   that string up, or comparing with it, does not find it. */
QJsonValue plainJson(const QJsonValue& value);

/* The options one running copy of Velmora writes when another copy may have written the file since it last read
   it: base is what this copy read last, mine what it holds now, theirs what the file holds now. Only what this copy
   changed from base is applied to theirs, member by member:
   - a member mine set, changed or removed is set, changed or removed in theirs (this copy's value wins where both
     changed it);
   - an object in both is merged the same way, member by member (one that base lacks counts as empty);
   - an array is a set of items: the items mine added to base's are added to theirs and those it removed are
     removed, whatever else theirs holds (an array that base lacks counts as empty). So an option whose parts only
     make sense together (a position) belongs in a string or an object, not in an array;
   - everything else mine did not change stays as theirs has it.
   Where theirs has not changed from base, the result is mine. */
QJsonObject mergeOptions(const QJsonObject& base, const QJsonObject& mine, const QJsonObject& theirs);

/* the array mine changed from base, applied to theirs as above: mine's items in mine's order, less those theirs
   removed from base, with the items theirs added after the item they follow in theirs; each item once */
QJsonArray mergeItems(const QJsonArray& base, const QJsonArray& mine, const QJsonArray& theirs);

} // namespace velmora
