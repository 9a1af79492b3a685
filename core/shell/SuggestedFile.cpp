/*
 * Works out where a file dialog starts and which name it offers. suggestedFile picks a folder,
 * then names the file after the puzzle's file or, without one, the cleaned title; path() joins
 * both. Its last resort, documents, is used as given, so it must already exist.
 */
#include "core/shell/SuggestedFile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
constexpr qsizetype MaximumNameLength = 100;

bool isFolder(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}
} // namespace

QString SuggestedFile::path() const
{
    // The root folder "/" already ends in a slash and gets no second one.
    const QString inFolder = folder.endsWith(u'/') ? folder : folder + u'/';
    return inFolder + name;
}

SuggestedFile suggestedFile(const QString& puzzlePath, const QString& title, const QString& suffix,
    const QString& lastFolder, const QString& documents)
{
    SuggestedFile suggested;
    const QFileInfo puzzle(puzzlePath);
    if (!puzzlePath.isEmpty() && isFolder(puzzle.absolutePath()))
        suggested.folder = puzzle.absolutePath();
    else if (isFolder(lastFolder))
        suggested.folder = QFileInfo(lastFolder).absoluteFilePath();
    else
        suggested.folder = documents;
    if (suffix.isEmpty())
        return suggested;
    // Only the last suffix goes: "a.b.ipuz" gives "a.b".
    const QString base = puzzlePath.isEmpty() ? fileNameFromTitle(title) : puzzle.completeBaseName();
    if (!base.isEmpty())
        suggested.name = base + u'.' + suffix;
    return suggested;
}

QString fileNameFromTitle(const QString& title)
{
    QString name;
    for (const QChar ch : title) {
        const bool refused = ch.category() == QChar::Other_Control || u"/\\:*?\"<>|"_s.contains(ch);
        name += refused ? u' ' : ch;
    }
    name = name.simplified();
    // Spaces count here too, since removing the dash of "- Cats" bares one.
    while (!name.isEmpty() && (name.front() == u'.' || name.front() == u'-' || name.front() == u' '))
        name.remove(0, 1);
    // A surrogate pair straddling the limit is dropped whole, leaving 99 units.
    if (name.size() > MaximumNameLength)
        name.truncate(name.at(MaximumNameLength - 1).isHighSurrogate() ? MaximumNameLength - 1 : MaximumNameLength);
    // Runs after the cut, which can expose a new trailing dot or space.
    while (!name.isEmpty() && (name.back() == u'.' || name.back() == u' '))
        name.chop(1);
    return name;
}

QString documentsFolder()
{
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // writableLocation can name a folder that does not exist.
    if (isFolder(documents))
        return documents;
    if (isFolder(QDir::homePath()))
        return QDir::homePath();
    return QDir::rootPath();
}

} // namespace velmora
