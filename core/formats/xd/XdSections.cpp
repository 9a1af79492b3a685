#include "core/formats/xd/XdSections.h"

#include <QRegularExpression>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace velmora::xd {

namespace {
const QRegularExpression& metadataLine()
{
    static const QRegularExpression line(u"^([^\\s:][^:]*):\\s*(.*)$"_s);
    return line;
}

const QRegularExpression& clueLine()
{
    static const QRegularExpression line(u"^[A-Za-z][0-9]+\\s*[.^]"_s);
    return line;
}

/* adds the "key: value" lines to metadata: the first of a key counts, as the format allows one */
void addMetadata(const QStringList& lines, std::map<QString, QString>& metadata)
{
    for (const QString& line : lines) {
        const QRegularExpressionMatch match = metadataLine().match(line);
        if (match.hasMatch())
            metadata.try_emplace(match.captured(1).trimmed().toLower(), match.captured(2).trimmed());
    }
}

/* the lines with text, white space around each removed */
QStringList filled(const QStringList& lines)
{
    QStringList kept;
    for (const QString& line : lines) {
        if (!line.trimmed().isEmpty())
            kept.append(line.trimmed());
    }
    return kept;
}

/* the text's lines apart at headings: each heading's name in lower case with the lines under it; none when there
   is no heading */
std::vector<std::pair<QString, QStringList>> headed(const QStringList& lines)
{
    static const QRegularExpression heading(u"^##\\s+(\\S.*?)\\s*$"_s);
    std::vector<std::pair<QString, QStringList>> sections;
    for (const QString& line : lines) {
        const QRegularExpressionMatch match = heading.match(line);
        if (match.hasMatch())
            sections.emplace_back(match.captured(1).toLower(), QStringList());
        else if (!sections.empty())
            sections.back().second.append(line);
    }
    return sections;
}

/* the text's blocks of lines apart at blank lines */
std::vector<QStringList> blocksOf(const QStringList& lines)
{
    std::vector<QStringList> blocks(1);
    for (const QString& line : lines) {
        if (line.trimmed().isEmpty()) {
            if (!blocks.back().isEmpty())
                blocks.emplace_back();
        } else {
            blocks.back().append(line.trimmed());
        }
    }
    if (blocks.back().isEmpty())
        blocks.pop_back();
    return blocks;
}

Sections inOrder(const QStringList& lines)
{
    Sections sections;
    const std::vector<QStringList> blocks = blocksOf(lines);
    std::size_t at = 0;
    const auto every = [](const QStringList& block, auto test) { return std::all_of(block.begin(), block.end(), test); };
    const auto any = [](const QStringList& block, auto test) { return std::any_of(block.begin(), block.end(), test); };
    const auto isClue = [](const QString& line) { return clueLine().match(line).hasMatch(); };
    if (at < blocks.size()
        && every(blocks[at], [](const QString& line) { return metadataLine().match(line).hasMatch(); })) {
        addMetadata(blocks[at], sections.metadata);
        ++at;
    }
    if (at < blocks.size() && !any(blocks[at], isClue)
        && every(blocks[at], [](const QString& line) { return !line.contains(QRegularExpression(u"\\s"_s)); })) {
        sections.grid = blocks[at];
        ++at;
    }
    while (at < blocks.size() && any(blocks[at], isClue)) {
        sections.clues.append(blocks[at]);
        ++at;
    }
    QStringList notes;
    for (; at < blocks.size(); ++at)
        notes.append(blocks[at].join(u'\n'));
    sections.notes = notes.join(u"\n\n"_s);
    return sections;
}
} // namespace

Sections sectionsOf(const QString& text)
{
    static const QRegularExpression comment(u"<!--.*?-->"_s, QRegularExpression::DotMatchesEverythingOption);
    QString plain = text;
    plain.remove(comment);
    QStringList lines = plain.split(u'\n');
    for (QString& line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    const std::vector<std::pair<QString, QStringList>> sections = headed(lines);
    if (sections.empty())
        return inOrder(lines);
    Sections found;
    for (const auto& [name, body] : sections) {
        if (name == u"metadata")
            addMetadata(filled(body), found.metadata);
        else if (name == u"grid" && found.grid.isEmpty())
            found.grid = filled(body);
        else if (name == u"clues")
            found.clues.append(filled(body));
        else if (name == u"design" && found.design.isEmpty())
            found.design = filled(body);
        else if (name == u"notes" && found.notes.isEmpty())
            found.notes = body.join(u'\n').trimmed();
    }
    return found;
}

} // namespace velmora::xd
