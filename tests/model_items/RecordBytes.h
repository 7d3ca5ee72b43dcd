#pragma once
// Hand-built record bytes, written field by field without the archive, so the record tests check
// the archive-based code against the file format rather than against itself.

#include "fw/CArchive.h"
#include "fw/CMemFile.h"

#include <cstdint>
#include <functional>
#include <string>

class RecordBytes {
public:
    RecordBytes& Int(int32_t value)
    {
        for (int i = 0; i < 4; ++i)
            m_bytes += static_cast<char>((static_cast<uint32_t>(value) >> (8 * i)) & 0xFF);
        return *this;
    }
    RecordBytes& Byte(uint8_t value)
    {
        m_bytes += static_cast<char>(value);
        return *this;
    }
    // Short strings only: a one-byte length prefix.
    RecordBytes& Str(const std::string& text)
    {
        m_bytes += static_cast<char>(text.size());
        m_bytes += text;
        return *this;
    }
    const std::string& Get() const { return m_bytes; }

private:
    std::string m_bytes;
};

inline std::string StoreToBytes(const std::function<void(CArchive&)>& write)
{
    CMemFile memory;
    CArchive ar(&memory, CArchive::store);
    write(ar);
    ar.Close();
    const std::vector<BYTE>& data = memory.GetData();
    return std::string(data.begin(), data.end());
}

inline void LoadFromBytes(const std::string& bytes, const std::function<void(CArchive&)>& read)
{
    CMemFile memory(bytes.data(), bytes.size());
    CArchive ar(&memory, CArchive::load);
    read(ar);
}
