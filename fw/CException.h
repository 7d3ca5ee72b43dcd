#pragma once
// CException: base of the framework's exceptions.
//
// Framework exceptions are thrown by value and caught by reference:
//     catch (const CFileException& e) { ... e.m_cause ... }
// They derive from std::exception, so a catch-all of the standard kind also sees their text.

#include "fw/CString.h"

#include <exception>

class CException : public std::exception {
public:
    // A sentence for the user, naming the file involved when there is one.
    const CString& GetErrorMessage() const { return m_message; }
    const char* what() const noexcept override { return m_message; }

protected:
    explicit CException(const CString& message) : m_message(message) {}

private:
    CString m_message;
};
