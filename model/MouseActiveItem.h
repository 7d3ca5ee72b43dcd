/*
 * Describes the mouse gesture that activates an item, as an object that can be written to an
 * archive and starts out with usable defaults.
 */
#pragma once
// CMouseActiveItem: the mouse activation (gesture, button, modifier keys) of one item.

#include "fw/CObject.h"
#include "fw/CString.h"

#include <windows.h>

class CArchive;

// These numbers go into archives through m_direction, so renumbering them would change the gesture
// of stored items.
enum GestureDirection {
    GestureHorizontalZigZag = 0,
    GestureVerticalZigZag = 1,
    GestureLeft = 2,
    GestureRight = 3,
    GestureUp = 4,
    GestureDown = 5,
};

enum GestureButton {
    GestureButtonLeft = 0,
    GestureButtonRight = 1,
    GestureButtonMiddle = 2,
};

class CMouseActiveItem : public CObject {
    DECLARE_SERIAL(CMouseActiveItem)
public:
    CMouseActiveItem() = default;
    ~CMouseActiveItem() override = default;
    // Copying is deleted; CopyFrom carries the field values into an object that already exists.
    CMouseActiveItem(const CMouseActiveItem&) = delete;
    CMouseActiveItem& operator=(const CMouseActiveItem&) = delete;

    void Serialize(CArchive& ar) override;
    void CopyFrom(const CMouseActiveItem& other);

    int m_disabled = 0;
    BYTE m_direction = GestureHorizontalZigZag;   // GestureDirection
    BYTE m_button = GestureButtonLeft;            // GestureButton
    int m_keys = 0;                               // HotkeyCode; only its modifier flags count
    CString m_application = "All applications";
};
