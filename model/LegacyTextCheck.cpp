#include "model/LegacyTextCheck.h"

#include "model/DocumentScanner.h"

#include <cstdlib>
#include <string>

namespace {

// Line limits of the old format, as the converter reads them.
constexpr size_t kPathLine = 1022;
constexpr size_t kNumberLine = 16;
constexpr size_t kShortLine = 200;
constexpr size_t kLabelLine = 256;
constexpr size_t kMarkerLine = 2;
constexpr size_t kBlockLine = 1;

struct BadNumber {};

// The converter's line reading over a byte span: CR LF ends a line, otherwise n + 2 bytes or the
// end of the data do; the end reads as empty lines.
class LegacyLines {
public:
    LegacyLines(const BYTE* data, size_t size) : m_next(data), m_end(data + size) {}

    std::string Line(size_t n)
    {
        std::string line;
        size_t taken = 0;
        while (taken < n + 2 && m_next < m_end) {
            char byte = static_cast<char>(*m_next++);
            ++taken;
            if (byte == '\n' && !line.empty() && line.back() == '\r') {
                line.pop_back();
                break;
            }
            line += byte;
        }
        return line;
    }

    void Skip(int count, size_t n)
    {
        for (int i = 0; i < count; ++i)
            Line(n);
    }

    // Blanks, an optional sign and digits: what atoi reads whole. Anything else is not this format;
    // but the end of the data reads as empty lines, and a file cut short converts what it holds.
    void Number(size_t n)
    {
        std::string line = Line(n);
        if (line.empty() && m_next == m_end)
            return;
        size_t i = line.find_first_not_of(" \t");
        if (i != std::string::npos && (line[i] == '-' || line[i] == '+'))
            ++i;
        size_t digits = i == std::string::npos ? 0 : line.find_first_not_of("0123456789", i);
        if (i == std::string::npos || digits == i)
            throw BadNumber();
        if (digits != std::string::npos && line.find_first_not_of(" \t", digits) != std::string::npos)
            throw BadNumber();
    }

private:
    const BYTE* m_next;
    const BYTE* m_end;
};

int VersionOf(const std::string& line)
{
    if (line.empty() || line[0] < '0' || line[0] > '9')
        return 0;
    int number = atoi(line.c_str());
    return number > 10 && number < 2000 ? number : 0;
}

// One folder record; returns whether it announced a first child and a next sibling.
void FolderRecord(LegacyLines& lines, bool& child, bool& sibling)
{
    int version = VersionOf(lines.Line(kPathLine));
    if (version)
        lines.Line(kPathLine);
    lines.Number(kNumberLine);  // icon index
    lines.Number(kNumberLine);  // side-file number
    if (version > 10)
        lines.Skip(4, kPathLine);
    if (version > 100) {
        lines.Skip(version > 102 ? 4 : 3, kPathLine);
        lines.Skip(2, kNumberLine);
        lines.Skip(5, kShortLine);
    }
    if (version > 104) {
        lines.Skip(5, kPathLine);
        lines.Number(kNumberLine);  // application mode
    }
    if (version > 103)
        lines.Number(kPathLine);  // tree state
    lines.Line(kLabelLine);
    child = lines.Line(kMarkerLine)[0] == 'y';
    sibling = lines.Line(kMarkerLine)[0] == 'y';
}

// The blocks of a node and of the siblings the records announce, as the converter walks them.
void Blocks(LegacyLines& lines, int depth)
{
    for (int pending = 1; pending > 0; --pending) {
        if (lines.Line(kBlockLine) != "{")
            return;
        bool child = false, sibling = false;
        FolderRecord(lines, child, sibling);
        pending += sibling ? 1 : 0;
        if (child && depth < kMaxFolderDepth)
            Blocks(lines, depth + 1);
        if (lines.Line(kBlockLine) != "}")
            return;
    }
}

} // namespace

LegacyTextVerdict CheckLegacyText(const BYTE* data, size_t size)
{
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            return LegacyTextHasZeroBytes;
    }
    if (size < 3 || data[0] != '{' || data[1] != '\r' || data[2] != '\n')
        return LegacyTextNoOpeningBlock;
    try {
        LegacyLines lines(data, size);
        Blocks(lines, 1);
    } catch (const BadNumber&) {
        return LegacyTextBadNumber;
    }
    return LegacyTextReadable;
}

const char* LegacyTextProblem(LegacyTextVerdict verdict)
{
    switch (verdict) {
    case LegacyTextHasZeroBytes:
        return "It starts like a document of a prior version of ORB Keys, but it holds binary data: it is not "
               "one, and it was not converted.";
    case LegacyTextNoOpeningBlock:
        return "It starts like a document of a prior version of ORB Keys, but its first line is not \"{\": it "
               "is not one, and it was not converted.";
    case LegacyTextBadNumber:
        return "It starts like a document of a prior version of ORB Keys, but a line that holds a number in "
               "those documents holds something else: it was not converted.";
    case LegacyTextReadable:
        break;
    }
    return "";
}
