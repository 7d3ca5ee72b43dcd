/*
 * Checks that bytes have the shape of a document, folder node or item block without building any
 * object. A RecordScanner walks the records in stored order, and its methods return false at the
 * first thing that does not fit, which ends the whole scan. The free functions differ in where
 * they start and in whether bytes may remain afterwards. Text content and most field values are
 * not examined, only lengths, counts and nesting.
 */
#include "model/DocumentScanner.h"

#include "model/Folder.h"

namespace {

// The fixed fields of Task add up to 64 bytes (16 + 4 + 4 + 4 + 16 + 16 + 4), and its four strings
// take at least one length byte each, which makes 68.
constexpr size_t kMinTaskRecordBytes = 68;

// A forward-only cursor over memory owned by the caller. m_next never passes m_end, because Skip
// and Unsigned check the remaining size before moving it. After a failure the cursor may stand in
// the middle of a record, so the scanner should not be used further.
class RecordScanner {
public:
    RecordScanner(const BYTE* data, size_t size) : m_next(data), m_end(data + size) {}

    bool AtEnd() const { return m_next == m_end; }
    size_t Taken(const BYTE* start) const { return static_cast<size_t>(m_next - start); }

    bool Document(DocumentLayout layout)
    {
        // The current layout starts with 16 bytes that the other accepted layout does not have;
        // from the root count on, both are scanned alike.
        if (layout == CurrentLayout && !Skip(16))
            return false;
        int roots = 0;
        return Count(roots, kMinFolderNodeBytes) && Nodes(roots, 1);
    }

    bool FolderNode(int depth)
    {
        // Folder nodes nest through Nodes, so the depth limit also bounds the recursion. Roots
        // have depth 1, hence exactly kMaxFolderDepth levels pass.
        if (depth > kMaxFolderDepth || !FolderRecord())
            return false;
        int children = 0;
        return Count(children, kMinFolderNodeBytes) && Nodes(children, depth + 1);
    }

    bool ItemBlock()
    {
        int items = 0;
        return Count(items, kMinItemRecordBytes) && Items(items);
    }

private:
    size_t Remaining() const { return static_cast<size_t>(m_end - m_next); }

    bool Skip(size_t bytes)
    {
        // Comparing sizes avoids forming a pointer beyond the end of the data.
        if (bytes > Remaining())
            return false;
        m_next += bytes;
        return true;
    }

    bool Unsigned(DWORD& value, size_t size)
    {
        if (size > Remaining())
            return false;
        value = 0;
        // The lowest byte comes first: 34 12 gives 0x1234.
        for (size_t i = 0; i < size; ++i)
            value |= static_cast<DWORD>(m_next[i]) << (8 * i);
        m_next += size;
        return true;
    }

    bool Int(int& value)
    {
        DWORD raw = 0;
        if (!Unsigned(raw, 4))
            return false;
        value = static_cast<int>(raw);
        return true;
    }

    // A count of records that each take at least minBytes.
    bool Count(int& count, ULONGLONG minBytes)
    {
        // Rejects an impossible count before any loop runs on it: 10 tasks need at least 680
        // remaining bytes. The 64-bit product cannot wrap, and the sign is tested before the cast
        // to unsigned.
        return Int(count) && count >= 0 && static_cast<ULONGLONG>(count) * minBytes <= Remaining();
    }

    // The archive's string: a length prefix (with the optional UTF-16 marker), then the text.
    bool String()
    {
        bool wide = false;
        // One length byte serves up to 0xFE; 0xFF leads to a two-byte length, and 0xFFFF there to
        // a four-byte one. So FF 2C 01 announces 300 bytes. The marker 0xFFFE restarts the prefix
        // for UTF-16: FF FE FF 03 means three characters, or 6 bytes.
        for (;;) {
            DWORD length = 0;
            if (!Unsigned(length, 1))
                return false;
            if (length == 0xFF) {
                if (!Unsigned(length, 2))
                    return false;
                if (length == 0xFFFE) {
                    // A second marker is an error, so the loop runs at most twice.
                    if (wide)
                        return false;
                    wide = true;
                    continue;
                }
                if (length == 0xFFFF && !Unsigned(length, 4))
                    return false;
            }
            // Doubled in 64 bits and compared before the narrowing cast, so a huge length cannot
            // wrap into a small one that passes.
            ULONGLONG bytes = wide ? static_cast<ULONGLONG>(length) * 2 : length;
            return bytes <= Remaining() && Skip(static_cast<size_t>(bytes));
        }
    }

    bool Strings(int count)
    {
        for (int i = 0; i < count; ++i) {
            if (!String())
                return false;
        }
        return true;
    }

    bool StringList()
    {
        DWORD count = 0;
        if (!Unsigned(count, 2))
            return false;
        if (count == 0xFFFF && !Unsigned(count, 4))
            return false;
        // Each string takes at least its length byte, so a count above the remaining bytes cannot
        // be genuine.
        return count <= Remaining() && Strings(static_cast<int>(count));
    }

    bool Task()
    {
        // name, disabled, kind, idle minutes, reserved 1, then three reserved string/int pairs,
        // four times, run indefinitely, repeat kind, interval, reserved 8, last run
        return String() && Skip(16) && String() && Skip(4) && String() && Skip(4) && String()
            && Skip(4) && Skip(16) && Skip(16) && Skip(4);
    }

    bool MouseActivation()
    {
        int present = 0;
        if (!Int(present))
            return false;
        // A zero flag ends the record; any other value is followed by ten fixed bytes and a
        // string.
        return present == 0 || (Skip(4 + 1 + 1 + 4) && String());
    }

    bool Item()
    {
        // shortcut, name, description, macro; key; icon file; twelve ints; password; two times
        if (!Strings(4) || !Skip(4) || !String() || !Skip(48) || !String() || !Skip(8))
            return false;
        int tasks = 0;
        if (!Count(tasks, kMinTaskRecordBytes))
            return false;
        for (int i = 0; i < tasks; ++i) {
            if (!Task())
                return false;
        }
        return MouseActivation();
    }

    bool Items(int count)
    {
        for (int i = 0; i < count; ++i) {
            if (!Item())
                return false;
        }
        return true;
    }

    bool FolderRecord()
    {
        // label, description, icon file; icon index, password flag; password; mode; titles;
        // three fonts and the tree state
        if (!Strings(3) || !Skip(8) || !String() || !Skip(2) || !StringList() || !Skip(3 * sizeof(LOGFONTA) + 4))
            return false;
        int items = 0;
        return Count(items, kMinItemRecordBytes) && Items(items);
    }

    bool Nodes(int count, int depth)
    {
        for (int i = 0; i < count; ++i) {
            if (!FolderNode(depth))
                return false;
        }
        return true;
    }

    const BYTE* m_next;
    const BYTE* m_end;
};

} // namespace

bool ScanDocument(const BYTE* data, size_t size, DocumentLayout layout)
{
    if (layout != CurrentLayout && layout != NoRectangleLayout)
        return false;
    RecordScanner scanner(data, size);
    // Leftover bytes make the scan fail here, whereas ScanDocumentPrefix accepts them and reports
    // how much the document took.
    return scanner.Document(layout) && scanner.AtEnd();
}

size_t ScanDocumentPrefix(const BYTE* data, size_t size, DocumentLayout layout)
{
    if (layout != CurrentLayout && layout != NoRectangleLayout)
        return 0;
    RecordScanner scanner(data, size);
    // Zero is unambiguous as failure, since an accepted document takes at least the four bytes of
    // its root count.
    return scanner.Document(layout) ? scanner.Taken(data) : 0;
}

DocumentLayout DetectDocumentLayout(const BYTE* data, size_t size)
{
    // The size test comes first because data[0] is read below. A full scan outranks the first
    // byte, so data that fits the current layout is never judged by a leading 6 or '{'.
    if (size == 0 || ScanDocument(data, size, CurrentLayout))
        return CurrentLayout;
    if (data[0] == 6)
        return NoRectangleLayout;
    if (data[0] == '{')
        return LegacyTextLayout;
    // Also the answer for unrecognised data, so this result does not prove that the data scans.
    return CurrentLayout;
}

bool ScanFolderBlock(const BYTE* data, size_t size)
{
    RecordScanner scanner(data, size);
    // There is no end check, so padding after the node is accepted.
    return scanner.FolderNode(1);
}

bool ScanItemBlock(const BYTE* data, size_t size)
{
    RecordScanner scanner(data, size);
    return scanner.ItemBlock();
}
