#pragma once
// Memory inside another program's process, for the probes: a common control answers with what it
// writes into memory the caller names, so that memory must be the control's own process's.
#include <windows.h>

#include <cstddef>

// A block of memory inside the process of `window`.
class Remote {
public:
    explicit Remote(HWND window)
    {
        DWORD pid = 0;
        GetWindowThreadProcessId(window, &pid);
        m_process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid);
        if (m_process)
            m_base = static_cast<char*>(VirtualAllocEx(m_process, nullptr, kSize, MEM_COMMIT, PAGE_READWRITE));
    }
    ~Remote()
    {
        if (m_base)
            VirtualFreeEx(m_process, m_base, 0, MEM_RELEASE);
        if (m_process)
            CloseHandle(m_process);
    }
    bool Ok() const { return m_base != nullptr; }
    char* At(size_t offset) const { return m_base + offset; }
    void Write(size_t offset, const void* data, size_t size) const
    {
        WriteProcessMemory(m_process, m_base + offset, data, size, nullptr);
    }
    void Read(size_t offset, void* data, size_t size) const
    {
        ReadProcessMemory(m_process, m_base + offset, data, size, nullptr);
    }
    static constexpr size_t kSize = 8192;
    static constexpr size_t kText = 4096;   // where texts are written

private:
    HANDLE m_process = nullptr;
    char* m_base = nullptr;
};
