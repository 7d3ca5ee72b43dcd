/*
 * Gives each options test a private, empty registry profile and a substitute for the main window.
 * A test saves a page with the host from RecordingFrame, whose callbacks append to the shared
 * g_frameRecord, and then checks those calls and the stored settings. Snapshot reads the registry
 * directly, so two snapshots show whether a save wrote anything. SetUp has to run first, because
 * it redirects the profile and empties the record.
 */
#pragma once
// Points the program's profile at a registry key of this test process (empty at the start of each
// test), shared-options mode off, the options prompts and seams real; what the sheet asks of the
// main window is recorded.

#include "dialogs/options/OptionsPrompts.h"
#include "fw/CProfile.h"
#include "model/Settings.h"
#include "platform/Seams.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

// Works both ways: calls collects what the page asked for, in order, while locked is set by the
// test and read through isLocked.
struct FrameRecord {
    std::vector<std::string> calls;
    bool locked = false;
};
// Global because the host's lambdas capture nothing; inline lets several test files include this
// header and share one object.
inline FrameRecord g_frameRecord;

inline OptionsFrameHost RecordingFrame()
{
    OptionsFrameHost host;
    host.setTrayIcon = [](bool shown) { g_frameRecord.calls.push_back(shown ? "tray on" : "tray off"); };
    host.showMainWindow = [](bool shown) { g_frameRecord.calls.push_back(shown ? "show" : "hide"); };
    host.isLocked = [] { return g_frameRecord.locked; };
    host.recordingOptions = [] { g_frameRecord.calls.push_back("recording options"); };
    return host;
}

class OptionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_root.Format("OrbOptionsTest%lu", GetCurrentProcessId());
        // Process ids are reused, so a run that ended without TearDown may have left a key of this
        // name.
        RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\" + m_root);
        m_savedKey = AppProfile().GetRegistryKey();
        m_savedName = AppProfile().GetProfileName();
        AppProfile().SetRegistryKey(m_root);
        AppProfile().SetProfileName("ORB Keys 3");
        g_sharedOptions = 0;
        ResetSharedOptionsCache();
        ResetSeams();
        ResetOptionsPrompts();
        g_frameRecord = {};
    }

    void TearDown() override
    {
        g_sharedOptions = 0;
        ResetSharedOptionsCache();
        ResetSeams();
        ResetOptionsPrompts();
        // Deletes by m_root, which does not change when the profile's old names are put back.
        RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\" + m_root);
        AppProfile().SetRegistryKey(m_savedKey);
        AppProfile().SetProfileName(m_savedName);
    }

    // Every value under the profile, "section\name" -> its bytes.
    std::map<std::string, std::string> Snapshot() const
    {
        std::map<std::string, std::string> values;
        HKEY profile;
        CString path = "Software\\" + m_root + "\\ORB Keys 3";
        // No key means that nothing has been stored yet, which gives an empty map rather than a
        // failure.
        if (RegOpenKeyExA(HKEY_CURRENT_USER, path, 0, KEY_READ, &profile) != ERROR_SUCCESS)
            return values;
        // Walks one level of sections by index until the enumeration fails. Values placed directly
        // under the profile key are not listed.
        for (DWORD s = 0;; ++s) {
            char section[256];
            // Set again in each round, because the call replaces the buffer size with the length
            // of the name it found.
            DWORD sectionLength = sizeof section;
            if (RegEnumKeyExA(profile, s, section, &sectionLength, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
                break;
            HKEY key;
            if (RegOpenKeyExA(profile, section, 0, KEY_READ, &key) != ERROR_SUCCESS)
                continue;
            for (DWORD v = 0;; ++v) {
                char name[256];
                DWORD nameLength = sizeof name;
                BYTE data[2048];
                DWORD size = sizeof data;
                if (RegEnumValueA(key, v, name, &nameLength, nullptr, nullptr, data, &size) != ERROR_SUCCESS)
                    break;
                // Built with the size, so zeros inside binary data and at the end of strings take
                // part in the comparison.
                values[std::string(section) + "\\" + name] = std::string(reinterpret_cast<char*>(data), size);
            }
            RegCloseKey(key);
        }
        RegCloseKey(profile);
        return values;
    }

    CString m_root;
    CString m_savedKey;
    CString m_savedName;
};
