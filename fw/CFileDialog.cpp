/*
 * Fills an OPENFILENAMEA and runs the system dialog, or the override when one is set. The
 * constructor prepares the structure, and DoModal adds the filter and owner just before the call.
 * A cancelled system dialog leaves m_path as it was.
 */
#include "fw/CFileDialog.h"

#include "fw/CWnd.h"

#include <cstring>
#include <string>

namespace {
CFileDialog::ModalOverride& Override()
{
    static CFileDialog::ModalOverride handler;
    return handler;
}
}

CFileDialog::CFileDialog(BOOL openFileDialog, const char* defaultExtension, const char* fileName, DWORD flags,
                         const char* filter, CWnd* parent)
    : m_open(openFileDialog), m_parent(parent), m_defaultExtension(defaultExtension ? defaultExtension : ""),
      m_filterText(filter ? filter : "")
{
    std::memset(&m_ofn, 0, sizeof(m_ofn));
    m_ofn.lStructSize = sizeof(m_ofn);
    m_ofn.Flags = flags | OFN_EXPLORER | OFN_PATHMUSTEXIST;
    if (fileName)
        lstrcpynA(m_fileBuffer, fileName, sizeof(m_fileBuffer));
    // The structure points into this object's own buffer and extension string, so both must stay
    // in place while m_ofn is used.
    m_ofn.lpstrFile = m_fileBuffer;
    m_ofn.nMaxFile = sizeof(m_fileBuffer);
    if (!m_defaultExtension.IsEmpty())
        m_ofn.lpstrDefExt = m_defaultExtension;
}

void CFileDialog::SetPathName(const char* path)
{
    lstrcpynA(m_fileBuffer, path ? path : "", sizeof(m_fileBuffer));
    m_path = m_fileBuffer;
}

void CFileDialog::SetModalOverride(ModalOverride handler)
{
    Override() = std::move(handler);
}

INT_PTR CFileDialog::DoModal()
{
    // The system wants the pairs separated by '\0' and the list ended by an empty string.
    std::string pairs = static_cast<const char*>(m_filterText);
    // The text Text|*.txt first gains a closing bar, then each bar becomes a null, and one more
    // null ends the list. An empty filter leaves only that last null, size 1, and is passed as
    // null.
    if (!pairs.empty() && pairs.back() != '|')
        pairs += '|';
    for (char& c : pairs)
        if (c == '|')
            c = '\0';
    pairs += '\0';
    m_ofn.lpstrFilter = pairs.size() > 1 ? pairs.c_str() : nullptr;
    m_ofn.hwndOwner = m_parent ? m_parent->GetSafeHwnd() : nullptr;

    if (Override()) {
        INT_PTR result = Override()(*this);
        m_ofn.lpstrFilter = nullptr;
        return result;
    }
    BOOL ok = m_open ? GetOpenFileNameA(&m_ofn) : GetSaveFileNameA(&m_ofn);
    // The filter points into the local string, which ends with this call.
    m_ofn.lpstrFilter = nullptr;
    if (!ok)
        return IDCANCEL;
    m_path = m_fileBuffer;
    return IDOK;
}
