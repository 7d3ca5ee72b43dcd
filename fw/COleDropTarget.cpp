/*
 * Turns the system's drag-and-drop calls into the overridable notifications and limits their
 * answers to the effects the source allows. The dragged object is held with a reference from
 * DragEnter until DragLeave, Drop or Revoke, because DragOver is not handed it again.
 */
#include "fw/COleDropTarget.h"

COleDropTarget::~COleDropTarget()
{
    Revoke();
}

BOOL COleDropTarget::Register(HWND window)
{
    // Gives up an earlier window first, so the object serves one window at a time. The new handle
    // is stored only after success, which keeps Revoke from acting on a failed registration.
    Revoke();
    if (!window || FAILED(RegisterDragDrop(window, this)))
        return FALSE;
    m_window = window;
    return TRUE;
}

void COleDropTarget::Revoke()
{
    if (m_window)
        RevokeDragDrop(m_window);
    m_window = nullptr;
    // Drops the reference still held if the target is revoked in the middle of a drag.
    if (m_data)
        m_data->Release();
    m_data = nullptr;
}

DWORD COleDropTarget::OnDragEnter(IDataObject*, DWORD, POINT)
{
    return DROPEFFECT_NONE;
}

DWORD COleDropTarget::OnDragOver(IDataObject*, DWORD, POINT)
{
    return DROPEFFECT_NONE;
}

void COleDropTarget::OnDragLeave() {}

BOOL COleDropTarget::OnDrop(IDataObject*, DWORD, POINT)
{
    return FALSE;
}

HRESULT STDMETHODCALLTYPE COleDropTarget::QueryInterface(REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDropTarget)) {
        *object = static_cast<IDropTarget*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

// The creator owns the object: the count is kept for the system's sake only.
ULONG STDMETHODCALLTYPE COleDropTarget::AddRef()
{
    return static_cast<ULONG>(InterlockedIncrement(&m_references));
}

ULONG STDMETHODCALLTYPE COleDropTarget::Release()
{
    LONG left = InterlockedDecrement(&m_references);
    // Reports at least 1 and deletes nothing, even when the count reaches zero.
    return static_cast<ULONG>(left > 0 ? left : 1);
}

// On entry *effect holds what the source allows, and the AND keeps just the part also answered
// here. Copy and move allowed (3) with copy answered (1) gives 1; with link answered (4) it gives
// 0, no drop.
HRESULT STDMETHODCALLTYPE COleDropTarget::DragEnter(IDataObject* data, DWORD keyState, POINTL point, DWORD* effect)
{
    if (!effect)
        return E_INVALIDARG;
    // Releases an object left from an enter that had no matching leave, whose reference would
    // otherwise be lost.
    if (m_data)
        m_data->Release();
    m_data = data;
    if (m_data)
        m_data->AddRef();
    *effect &= OnDragEnter(data, keyState, POINT{point.x, point.y});
    return S_OK;
}

HRESULT STDMETHODCALLTYPE COleDropTarget::DragOver(DWORD keyState, POINTL point, DWORD* effect)
{
    if (!effect)
        return E_INVALIDARG;
    *effect &= OnDragOver(m_data, keyState, POINT{point.x, point.y});
    return S_OK;
}

HRESULT STDMETHODCALLTYPE COleDropTarget::DragLeave()
{
    OnDragLeave();
    if (m_data)
        m_data->Release();
    m_data = nullptr;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE COleDropTarget::Drop(IDataObject* data, DWORD keyState, POINTL point, DWORD* effect)
{
    if (!effect)
        return E_INVALIDARG;
    // Asks OnDragOver once more, so the effect fits the keys and point at the moment of the drop.
    // OnDrop is called even when this comes to DROPEFFECT_NONE.
    DWORD offered = *effect & OnDragOver(data, keyState, POINT{point.x, point.y});
    *effect = OnDrop(data, offered, POINT{point.x, point.y}) ? offered : DROPEFFECT_NONE;
    if (m_data)
        m_data->Release();
    m_data = nullptr;
    return S_OK;
}
