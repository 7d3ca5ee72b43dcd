#pragma once
// The web page class of the test prefix's registry, set up by a test and put back after it:
// HKEY_CLASSES_ROOT\.htm names the class, the class's shell\open\command holds the open command.
#include <windows.h>

#include <string>

class WebPageClass {
public:
    explicit WebPageClass(std::string className) : m_className(std::move(className))
    {
        char old[1024] = "";
        DWORD size = sizeof(old);
        m_hadOld = RegGetValueA(HKEY_CLASSES_ROOT, ".htm", nullptr, RRF_RT_REG_SZ, nullptr, old, &size) == ERROR_SUCCESS;
        m_old = old;
        SetDefault(".htm", m_className);
    }

    ~WebPageClass()
    {
        if (m_className.size() < 256)
            RegDeleteTreeA(HKEY_CLASSES_ROOT, m_className.c_str());
        if (m_hadOld)
            SetDefault(".htm", m_old);
        else
            RegDeleteKeyValueA(HKEY_CLASSES_ROOT, ".htm", nullptr);
    }

    // Key names end at 255 characters: a longer class name gets no command (nor needs one).
    void SetOpenCommand(const std::string& command)
    {
        if (m_className.size() < 256)
            SetDefault(m_className + "\\shell\\open\\command", command);
    }

    WebPageClass(const WebPageClass&) = delete;
    WebPageClass& operator=(const WebPageClass&) = delete;

private:
    static void SetDefault(const std::string& keyName, const std::string& value)
    {
        HKEY key = nullptr;
        if (RegCreateKeyExA(HKEY_CLASSES_ROOT, keyName.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                            nullptr) != ERROR_SUCCESS)
            return;
        RegSetValueExA(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                       static_cast<DWORD>(value.size() + 1));
        RegCloseKey(key);
    }

    std::string m_className;
    std::string m_old;
    bool m_hadOld = false;
};
