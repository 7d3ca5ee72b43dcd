#include "fw/CRecentFileList.h"

#include "fw/CProfile.h"

void CRecentFileList::ReadList()
{
    m_paths.clear();
    for (int i = 1; i <= m_size; ++i) {
        CString entry;
        entry.Format("File%d", i);
        CString path = AppProfile().GetProfileString(m_section, entry, "");
        if (!path.IsEmpty())
            m_paths.push_back(path);
    }
}

void CRecentFileList::WriteList() const
{
    for (int i = 1; i <= m_size; ++i) {
        CString entry;
        entry.Format("File%d", i);
        int index = i - 1;
        if (index < GetCount())
            AppProfile().WriteProfileString(m_section, entry, m_paths[static_cast<size_t>(index)]);
        else
            AppProfile().WriteProfileString(m_section, entry, nullptr);
    }
}

void CRecentFileList::Add(LPCSTR path)
{
    for (size_t i = 0; i < m_paths.size(); ++i) {
        if (m_paths[i].CompareNoCase(path) == 0) {
            m_paths.erase(m_paths.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
    m_paths.insert(m_paths.begin(), CString(path));
    if (GetCount() > m_size)
        m_paths.resize(static_cast<size_t>(m_size));
}

void CRecentFileList::Remove(int index)
{
    if (index >= 0 && index < GetCount())
        m_paths.erase(m_paths.begin() + index);
}

CString CRecentFileList::operator[](int index) const
{
    return index >= 0 && index < GetCount() ? m_paths[static_cast<size_t>(index)] : CString();
}

void CRecentFileList::UpdateMenu(HMENU menu, UINT firstId) const
{
    int position = -1;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        UINT id = GetMenuItemID(menu, i);
        if (id >= firstId && id < firstId + static_cast<UINT>(m_size)) {
            if (position < 0)
                position = i;
            DeleteMenu(menu, static_cast<UINT>(i), MF_BYPOSITION);
            --i;
        }
    }
    if (position < 0)
        return;
    if (m_paths.empty()) {
        InsertMenuA(menu, static_cast<UINT>(position), MF_BYPOSITION | MF_STRING | MF_GRAYED, firstId, "Recent File");
        return;
    }
    for (int i = 0; i < GetCount(); ++i) {
        CString text;
        text.Format("&%d %s", i + 1, static_cast<LPCSTR>(m_paths[static_cast<size_t>(i)]));
        InsertMenuA(menu, static_cast<UINT>(position + i), MF_BYPOSITION | MF_STRING, firstId + static_cast<UINT>(i), text);
    }
}
