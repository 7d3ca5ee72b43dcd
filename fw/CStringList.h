#pragma once
// CStringList: an ordered list of texts, stored in archives as a count (CArchive::WriteCount)
// followed by the texts.

#include "fw/CObject.h"
#include "fw/CString.h"

#include <list>

class CStringList : public CObject {
    DECLARE_SERIAL(CStringList)

public:
    using const_iterator = std::list<CString>::const_iterator;
    using iterator = std::list<CString>::iterator;

    CStringList() = default;

    int GetCount() const { return static_cast<int>(m_items.size()); }
    bool IsEmpty() const { return m_items.empty(); }
    void AddTail(const CString& text) { m_items.push_back(text); }
    void AddTail(const CStringList& other);
    void RemoveAll() { m_items.clear(); }

    iterator begin() { return m_items.begin(); }
    iterator end() { return m_items.end(); }
    const_iterator begin() const { return m_items.begin(); }
    const_iterator end() const { return m_items.end(); }

    // Loading replaces the list's contents.
    void Serialize(CArchive& ar) override;

private:
    std::list<CString> m_items;
};
