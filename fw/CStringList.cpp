#include "fw/CStringList.h"

#include "fw/CArchive.h"

IMPLEMENT_SERIAL(CStringList, CObject, 0)

void CStringList::AddTail(const CStringList& other)
{
    std::list<CString> copy(other.m_items);   // other may be this list
    m_items.splice(m_items.end(), copy);
}

void CStringList::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<DWORD>(m_items.size()));
        for (const CString& text : m_items)
            ar << text;
        return;
    }
    m_items.clear();
    // Each text takes at least one byte, so a damaged count runs into the end of the data
    // instead of into memory.
    for (DWORD count = ar.ReadCount(); count > 0; --count) {
        CString text;
        ar >> text;
        m_items.push_back(text);
    }
}
