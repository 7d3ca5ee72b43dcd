#pragma once
// CRecentFileList: the most recently used documents, newest first, kept in the profile as
// section <section>, values File1..FileN (the framework's own layout, which other parts of the
// program read directly).

#include "fw/CString.h"

#include <vector>

class CRecentFileList {
public:
    CRecentFileList(LPCSTR section, int size) : m_section(section), m_size(size) {}

    void ReadList();
    void WriteList() const;
    void Add(LPCSTR path);      // moves an existing entry (same path, any case) to the front
    void Remove(int index);
    int GetSize() const { return m_size; }
    int GetCount() const { return static_cast<int>(m_paths.size()); }
    CString operator[](int index) const;   // empty outside the list

    // Puts the entries into a menu in place of the entry with the first recent-file id.
    void UpdateMenu(HMENU menu, UINT firstId) const;

private:
    CString m_section;
    int m_size;
    std::vector<CString> m_paths;
};
