/*
 * Asks the loaded dial-up library for its phone book entries and copies their names into a
 * listing. The call is made with room for one record and repeated once with the size the service
 * reports. The outcome is names, an error code for DialUpEntryErrorText, or the out-of-memory
 * flag.
 */
#include "dialogs/commands/DialUpEntries.h"

#include "engine/RasApi.h"

#include <new>

namespace {
// The service's "buffer too small", which tells the size it needs.
constexpr DWORD kRasBufferTooSmall = 603;

// The short record: what dwSize 264 announces.
struct EntryRecord {
    DWORD size;
    CHAR name[RAS_MaxEntryName + 1];
};
static_assert(sizeof(EntryRecord) == kDialUpEntryRecordSize, "the short entry record is 264 bytes");
}  // namespace

DialUpEntryListing ListDialUpEntries()
{
    DialUpEntryListing listing;
    // Without the library or the function the listing is empty with error 0, so callers cannot
    // tell this from an empty phone book.
    if (!g_hRasApi32 || !g_ras.enumEntries)
        return listing;
    std::vector<EntryRecord> records;
    DWORD bytes = kDialUpEntryRecordSize;
    DWORD count = 0;
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Rounds up to whole records: 600 bytes give (600 + 263) / 264 = 3 records, or 792 bytes.
        size_t wanted = (bytes + kDialUpEntryRecordSize - 1) / kDialUpEntryRecordSize;
        try {
            // At least one record is kept because records[0] is written next.
            records.assign(wanted ? wanted : 1, EntryRecord{});
        } catch (const std::bad_alloc&) {
            listing.outOfMemory = true;
            return listing;
        }
        records[0].size = kDialUpEntryRecordSize;
        bytes = static_cast<DWORD>(records.size() * kDialUpEntryRecordSize);
        count = 0;
        DWORD result = g_ras.enumEntries(nullptr, nullptr, reinterpret_cast<LPRASENTRYNAMEA>(records.data()), &bytes,
                                         &count);
        // Only the first attempt may retry; a second "too small" is reported as an error.
        if (result == kRasBufferTooSmall && attempt == 0)
            continue;
        if (result != 0) {
            listing.error = result;
            return listing;
        }
        break;
    }
    // The service never reports more records than the buffer holds; a count that says so is cut.
    if (count > records.size())
        count = static_cast<DWORD>(records.size());
    for (DWORD i = 0; i < count; ++i) {
        // Forces an end on the name before it is read as a string.
        records[i].name[RAS_MaxEntryName] = '\0';
        listing.names.push_back(records[i].name);
    }
    return listing;
}

CString DialUpEntryErrorText(DWORD error)
{
    char text[256] = "";
    if (g_ras.getErrorString && g_ras.getErrorString(error, text, sizeof(text)) == 0 && text[0])
        return text;
    return "Undefined RasEnumEntries Error.";
}
