#pragma once
// Hand-built record bytes for document tests: written field by field here, independently of
// the program's writers, so a reader and a writer cannot agree on a wrong layout.

#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

class Bytes {
public:
    Bytes& Byte(BYTE value)
    {
        m_data.push_back(static_cast<char>(value));
        return *this;
    }
    Bytes& Word(WORD value) { return Byte(value & 0xFF).Byte(value >> 8); }
    Bytes& Int(int value)
    {
        auto raw = static_cast<DWORD>(value);
        return Word(raw & 0xFFFF).Word(raw >> 16);
    }
    Bytes& Str(const std::string& text)
    {
        Byte(static_cast<BYTE>(text.size()));   // short texts only: one length byte
        m_data += text;
        return *this;
    }
    Bytes& Raw(const std::string& bytes)
    {
        m_data += bytes;
        return *this;
    }
    Bytes& Font(const char* face)
    {
        LOGFONTA font = {};
        font.lfHeight = 10;
        font.lfWeight = FW_NORMAL;
        strncpy(font.lfFaceName, face, LF_FACESIZE - 1);
        m_data.append(reinterpret_cast<const char*>(&font), sizeof font);
        return *this;
    }
    const std::string& str() const { return m_data; }
    operator const std::string&() const { return m_data; }

private:
    std::string m_data;
};

struct ItemSpec {
    std::string shortcut;
    std::string name;
    DWORD key = 0;
    int isTemplate = 0;
    int tasks = 0;
    bool mouse = false;
};

inline std::string ItemRecord(const ItemSpec& item)
{
    Bytes b;
    b.Str(item.shortcut).Str(item.name).Str("description").Str("macro text").Int(static_cast<int>(item.key));
    b.Str("shell32.dll").Int(1);                       // icon file and index
    for (int option = 0; option < 10; ++option)        // auto-expand .. show in tray
        b.Int(option == 5 ? item.isTemplate : option == 8 ? 1 : 0);
    b.Int(0).Str("");                                  // password flag and password
    b.Int(1000000000).Int(1000000100);                 // created, modified
    b.Int(item.tasks);
    for (int t = 0; t < item.tasks; ++t) {
        b.Str("Event").Int(1).Int(0).Int(1).Int(0).Str("C:").Int(0).Str("").Int(0).Str("").Int(0);
        b.Int(1000000000).Int(1000000000).Int(1000000000).Int(1000000000);
        b.Int(1).Int(0).Int(1).Int(0).Int(1000000000);
    }
    b.Int(item.mouse ? 1 : 0);
    if (item.mouse)
        b.Int(0).Byte(2).Byte(1).Int(0x20000).Str("All applications");
    return b;
}

// A folder record; the child count and the children follow in FolderNode.
inline std::string FolderRecord(const std::string& label, int treeState, const std::vector<ItemSpec>& items,
                                const std::vector<std::string>& titles = {})
{
    Bytes b;
    b.Str(label).Str("about " + label).Str("shell32.dll").Int(3).Int(0).Str("").Word(titles.empty() ? 0 : 1);
    b.Word(static_cast<WORD>(titles.size()));
    for (const std::string& title : titles)
        b.Str(title);
    b.Font("Arial").Font("Tahoma").Font("Courier").Int(treeState).Int(static_cast<int>(items.size()));
    for (const ItemSpec& item : items)
        b.Raw(ItemRecord(item));
    return b;
}

inline std::string FolderNode(const std::string& record, const std::vector<std::string>& children = {})
{
    Bytes b;
    b.Raw(record).Int(static_cast<int>(children.size()));
    for (const std::string& child : children)
        b.Raw(child);
    return b;
}

inline std::string DocumentBytes(const std::vector<std::string>& roots, int left = 10, int top = 20,
                                 int right = 400, int bottom = 300)
{
    Bytes b;
    b.Int(left).Int(top).Int(right).Int(bottom).Int(static_cast<int>(roots.size()));
    for (const std::string& root : roots)
        b.Raw(root);
    return b;
}

// The two-level fixture: "Work" (two items, expanded) with children "Mail" (one item, collapsed)
// and "Code" (none, state not recorded); "Home" (one item with a task and a mouse activation).
inline std::string TwoLevelDocument(int left = 10)
{
    std::string mail = FolderNode(FolderRecord("Mail", 0, {{"sig", "Signature", 0x20041}}));
    std::string code = FolderNode(FolderRecord("Code", -1, {}));
    std::string work = FolderNode(FolderRecord("Work", 1, {{"ab", "First"}, {"", "Second"}}, {"Notepad"}),
                                  {mail, code});
    std::string home = FolderNode(FolderRecord("Home", 1, {{"hm", "Home item", 0, 0, 1, true}}));
    return DocumentBytes({work, home}, left);
}
