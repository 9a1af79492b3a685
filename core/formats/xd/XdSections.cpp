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
            // a carriage return inside a line is a space, as a header's value is one line
            metadata.try_emplace(
                match.captured(1).trimmed().toLower(), match.captured(2).replace(u'\r', u' ').trimmed());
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

/* A block of lines between blank lines. */
struct Block {
    QStringList lines; // white space around each removed
    qsizetype first = 0; // the index of its first line in the text
    bool afterGap = false; // two blank lines or more stand before it: a new section begins
};

/* the text's blocks of lines apart at blank lines */
std::vector<Block> blocksOf(const QStringList& lines)
{
    std::vector<Block> blocks;
    int blank = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        if (line.isEmpty()) {
            ++blank;
            continue;
        }
        if (blocks.empty() || blank > 0)
            blocks.push_back({{}, i, blank >= 2});
        blocks.back().lines.append(line);
        blank = 0;
    }
    return blocks;
}

Sections inOrder(const QStringList& lines)
{
    Sections sections;
    const std::vector<Block> blocks = blocksOf(lines);
    std::size_t at = 0;
    const auto every
        = [](const QStringList& block, auto test) { return std::all_of(block.begin(), block.end(), test); };
    const auto any = [](const QStringList& block, auto test) { return std::any_of(block.begin(), block.end(), test); };
    const auto isClue = [](const QString& line) { return clueLine().match(line).hasMatch(); };
    if (at < blocks.size()
        && every(blocks[at].lines, [](const QString& line) { return metadataLine().match(line).hasMatch(); })) {
        addMetadata(blocks[at].lines, sections.metadata);
        ++at;
    }
    if (at < blocks.size() && !any(blocks[at].lines, isClue)
        && every(blocks[at].lines, [](const QString& line) { return !line.contains(QRegularExpression(u"\\s"_s)); })) {
        sections.grid = blocks[at].lines;
        ++at;
    }
    // the groups of clues, apart by one blank line; two or more end the section, and what follows is the notes
    for (const std::size_t clues = at; at < blocks.size() && any(blocks[at].lines, isClue); ++at) {
        if (at > clues && blocks[at].afterGap)
            break;
        sections.clues.append(blocks[at].lines);
    }
    // the notes as the file has them, their own blank lines and indents kept
    if (at < blocks.size())
        sections.notes = lines.mid(blocks[at].first).join(u'\n').trimmed();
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
