#pragma once
// COleDropTarget: a window's OLE drop target. Register hands the object to the system for the
// window (OLE is initialised at start-up); the system calls it while something is dragged over
// the window from any program. The object is owned by its creator, not by its reference count:
// Revoke (or the destructor) takes it back from the system before it goes.
//
// Subclasses answer the four notifications; the defaults accept nothing.

#include <windows.h>
#include <ole2.h>

class COleDropTarget : public IDropTarget {
public:
    COleDropTarget() = default;
    virtual ~COleDropTarget();
    COleDropTarget(const COleDropTarget&) = delete;
    COleDropTarget& operator=(const COleDropTarget&) = delete;

    BOOL Register(HWND window);
    void Revoke();
    HWND GetWindow() const { return m_window; }

    // The drop effect offered (DROPEFFECT_*); the point is in screen coordinates.
    virtual DWORD OnDragEnter(IDataObject* data, DWORD keyState, POINT point);
    virtual DWORD OnDragOver(IDataObject* data, DWORD keyState, POINT point);
    virtual void OnDragLeave();
    // TRUE when the drop was taken (the effect then stays as offered, else it becomes none).
    virtual BOOL OnDrop(IDataObject* data, DWORD effect, POINT point);

    // IUnknown and IDropTarget, as the system calls them.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* data, DWORD keyState, POINTL point, DWORD* effect) override;
    HRESULT STDMETHODCALLTYPE DragOver(DWORD keyState, POINTL point, DWORD* effect) override;
    HRESULT STDMETHODCALLTYPE DragLeave() override;
    HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD keyState, POINTL point, DWORD* effect) override;

private:
    HWND m_window = nullptr;
    IDataObject* m_data = nullptr;   // the object being dragged over, between enter and leave
    LONG m_references = 1;
};
