// Reading a key's default value: always a terminated text that fits the 260-byte buffer, or a failure.
#include "dialogs/RegistryDefaultValue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr char kKey[] = "Software\\OrbKeysTests\\DefaultValue";

class RegistryDefaultValue : public ::testing::Test {
protected:
    // Deletes the parent key with everything below it, so each test starts without the key. The
    // test for a missing key relies on that.
    void TearDown() override { RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\OrbKeysTests"); }

    // A null value name means the key's default value. The byte count is exactly that of the
    // vector, so a text can be stored without its zero. Storing again replaces the value of the
    // row before.
    static void Store(DWORD type, const std::vector<BYTE>& bytes)
    {
        HKEY key = nullptr;
        ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExA(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                                                 &key, nullptr));
        RegSetValueExA(key, nullptr, 0, type, bytes.data(), static_cast<DWORD>(bytes.size()));
        RegCloseKey(key);
    }

    // The length leaves out the zero: Text(259, true) makes 260 bytes.
    static std::vector<BYTE> Text(size_t length, bool terminated)
    {
        std::vector<BYTE> bytes(length, 'x');
        if (terminated)
            bytes.push_back(0);
        return bytes;
    }

    // The buffer is filled with a marker first, and one more byte after it watches for an overrun.
    struct Read {
        LONG result;
        std::string value;
        bool overran;
    };
    static Read ReadIt()
    {
        std::vector<char> buffer(kRegistryDefaultValueSize + 1, '#');
        LONG result = ReadRegistryDefaultValue(HKEY_CURRENT_USER, kKey, buffer.data());
        // The search covers the buffer proper and leaves out the watch byte. An unterminated
        // result becomes a marker text, as making a string from it would read on past the end.
        bool terminated = std::find(buffer.begin(), buffer.end() - 1, '\0') != buffer.end() - 1;
        return {result, terminated ? buffer.data() : "<not terminated>", buffer.back() != '#'};
    }
};

} // namespace

TEST_F(RegistryDefaultValue, ReadsTextsThatFitAndRefusesThoseThatDoNot)
{
    struct Case {
        const char* what;
        DWORD type;
        std::vector<BYTE> stored;
        LONG result;
        std::string value;
    };
    // The limit is 259 characters, since the zero takes the last byte. 260 bytes without a zero
    // would fit as they are but leave no room for one, so they are refused. The REG_BINARY rows
    // also show that the value's type does not make the read fail.
    const Case cases[] = {
        {"a short text", REG_SZ, Text(5, true), ERROR_SUCCESS, "xxxxx"},
        {"259 characters and the zero", REG_SZ, Text(259, true), ERROR_SUCCESS, std::string(259, 'x')},
        {"260 characters and the zero", REG_SZ, Text(260, true), ERROR_MORE_DATA, ""},
        {"a text stored without its zero", REG_BINARY, Text(7, false), ERROR_SUCCESS, "xxxxxxx"},
        {"259 bytes stored without a zero", REG_BINARY, Text(259, false), ERROR_SUCCESS, std::string(259, 'x')},
        {"260 bytes stored without a zero", REG_BINARY, Text(260, false), ERROR_MORE_DATA, ""},
    };
    for (const Case& c : cases) {
        Store(c.type, c.stored);
        Read read = ReadIt();
        EXPECT_EQ(c.result, read.result) << c.what;
        EXPECT_EQ(c.value, read.value) << c.what;
        EXPECT_FALSE(read.overran) << c.what;
    }
}

TEST_F(RegistryDefaultValue, AMissingKeyOrValueIsTheRegistrysError)
{
    EXPECT_EQ(ERROR_FILE_NOT_FOUND, ReadIt().result) << "no key";
    HKEY key = nullptr;
    // Creating the key gives it no default value, so this read gets past opening the key and fails
    // at the value, with the same error code.
    RegCreateKeyExA(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr);
    RegCloseKey(key);
    Read read = ReadIt();
    EXPECT_EQ(ERROR_FILE_NOT_FOUND, read.result) << "a key without a default value";
    // The buffer was filled with '#' beforehand, so an empty text shows that the failed read wrote
    // a terminator at its start.
    EXPECT_EQ("", read.value);
}
