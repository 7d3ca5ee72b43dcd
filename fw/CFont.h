#pragma once
// CFont: a GDI font owned by the object (deleted with it). The program copies a control's font,
// sometimes with one attribute changed (underline, weight), so the copy is the one way to make one.

#include <windows.h>

class CFont {
public:
    CFont() = default;
    ~CFont() { DeleteObject(); }
    CFont(const CFont&) = delete;
    CFont& operator=(const CFont&) = delete;

    HFONT m_hObject = nullptr;
    operator HFONT() const { return m_hObject; }
    HFONT GetSafeHandle() const { return m_hObject; }

    // Replaces the font held by one made from the description.
    BOOL CreateFontIndirect(const LOGFONTA& logFont);
    // The description of any font (ours or the system's); FALSE for a null or invalid handle.
    static BOOL GetLogFont(HFONT font, LOGFONTA* logFont);
    void DeleteObject();
};
