/*
 * Holds one GDI font: making a new one deletes the old first, and a failed creation leaves the
 * object empty.
 */
#include "fw/CFont.h"

BOOL CFont::CreateFontIndirect(const LOGFONTA& logFont)
{
    DeleteObject();
    m_hObject = ::CreateFontIndirectA(&logFont);
    return m_hObject != nullptr;
}

BOOL CFont::GetLogFont(HFONT font, LOGFONTA* logFont)
{
    return font && ::GetObjectA(font, sizeof(LOGFONTA), logFont) == sizeof(LOGFONTA);
}

void CFont::DeleteObject()
{
    if (m_hObject)
        ::DeleteObject(m_hObject);
    m_hObject = nullptr;
}
