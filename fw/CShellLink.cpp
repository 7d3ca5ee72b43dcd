#include "fw/CShellLink.h"

#include <shlobj.h>

#include <string>
#include <vector>

std::wstring WidePath(const CString& path)
{
    int length = MultiByteToWideChar(CP_ACP, 0, path, path.GetLength(), nullptr, 0);
    std::wstring wide(static_cast<size_t>(length > 0 ? length : 0), L'\0');
    if (length > 0)
        MultiByteToWideChar(CP_ACP, 0, path, path.GetLength(), wide.data(), length);
    return wide;
}

CShellLinkInfo::~CShellLinkInfo()
{
    if (targetIdList)
        CoTaskMemFree(targetIdList);
}

CShellLink::~CShellLink()
{
    if (m_file)
        m_file->Release();
    if (m_link)
        m_link->Release();
}

BOOL CShellLink::RequestInterfaces()
{
    if (m_requested)
        return m_available;
    m_requested = 1;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                reinterpret_cast<void**>(&m_link))) ||
        !m_link)
        return FALSE;
    if (FAILED(m_link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&m_file))) || !m_file)
        return FALSE;
    m_available = TRUE;
    return TRUE;
}

BOOL CShellLink::SetInfo(const CShellLinkInfo& info)
{
    if (!RequestInterfaces())
        return FALSE;
    m_info.targetPath = info.targetPath;
    if (m_info.targetIdList)
        CoTaskMemFree(m_info.targetIdList);
    m_info.targetIdList = info.targetIdList ? ILClone(info.targetIdList) : nullptr;
    m_info.arguments = info.arguments;
    m_info.description = info.description;
    m_info.hotKey = info.hotKey;
    m_info.iconPath = info.iconPath;
    m_info.iconIndex = info.iconIndex;
    m_info.showCommand = info.showCommand;
    m_info.workingFolder = info.workingFolder;
    return TRUE;
}

BOOL CShellLink::Save(const CString& path)
{
    if (!RequestInterfaces())
        return FALSE;
    std::wstring wide = WidePath(path);
    if (m_info.targetIdList)
        m_link->SetIDList(m_info.targetIdList);
    else
        m_link->SetPath(m_info.targetPath);
    m_link->SetWorkingDirectory(m_info.workingFolder);
    m_link->SetIconLocation(m_info.iconPath, m_info.iconIndex);
    m_link->SetDescription(m_info.description);
    m_link->SetArguments(m_info.arguments);
    m_link->SetHotkey(m_info.hotKey);
    m_link->SetShowCmd(m_info.showCommand);
    return SUCCEEDED(m_file->Save(wide.c_str(), TRUE));
}

BOOL CShellLink::Load(const CString& path, CString& targetPath, CString& iconPath, int& iconIndex, BOOL& iconRead)
{
    iconRead = FALSE;
    if (!RequestInterfaces())
        return FALSE;
    std::wstring wide = WidePath(path);
    if (FAILED(m_file->Load(wide.c_str(), STGM_READ)))
        return FALSE;
    std::vector<char> buffer(32768, '\0');
    if (FAILED(m_link->GetPath(buffer.data(), static_cast<int>(buffer.size() - 1), nullptr, 0)))
        return FALSE;
    targetPath = buffer.data();
    std::fill(buffer.begin(), buffer.end(), '\0');
    int index = 0;
    if (SUCCEEDED(m_link->GetIconLocation(buffer.data(), static_cast<int>(buffer.size() - 1), &index))) {
        iconPath = buffer.data();
        iconIndex = index;
        iconRead = TRUE;
    }
    return TRUE;
}
