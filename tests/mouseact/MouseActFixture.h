/*
 * Supplies the application object and the document and item builders that the mouse-activation
 * tests share. A test opens its documents first and then puts items into them. AddActive goes
 * through Add and Add through the base fixture, so items from either carry a description derived
 * from their name. The header only declares g_mouseActApp, so the test program has to define it
 * exactly once.
 */
#pragma once
// Open documents of two document templates with items, some with mouse activations, for the
// mouse-activation manager and wizard.
#include "tests/support/CommandDialogScript.h"
#include "tests/support/ItemDocuments.h"
#include "tests/support/ListDriving.h"
#include "fw/CWinApp.h"
#include "model/HotkeyText.h"
#include "model/MouseActiveItem.h"

using dialog_script::Checked;
using dialog_script::Click;

class MouseActApp : public CWinApp {
public:
    MouseActApp() : CWinApp("Mouse activation tests") {}
};
extern MouseActApp g_mouseActApp;

class MouseActFixture : public ItemDocumentsTest {
protected:
    MouseActFixture() : ItemDocumentsTest(2) {}

    COrbKeysDoc* Open(const char* title, bool secondTemplate = false)
    {
        return ItemDocumentsTest::Open(secondTemplate ? m_secondTemplate : m_firstTemplate, title);
    }

    CItem* Add(COrbKeysDoc* document, const char* name, const char* text, int isTemplate = 0)
    {
        CItem* item = ItemDocumentsTest::Add(document, name, text, isTemplate);
        item->m_description = CString("about ") + name;
        return item;
    }

    // An item with the activation given.
    CItem* AddActive(COrbKeysDoc* document, const char* name, const char* text, BYTE direction, BYTE button,
                     int keys = 0, int disabled = 0)
    {
        CItem* item = Add(document, name, text);
        // Items hold their activation by raw pointer, and a null pointer is how the tests
        // recognise an item without one.
        item->m_mouseActivation = new CMouseActiveItem;
        item->m_mouseActivation->m_direction = direction;
        item->m_mouseActivation->m_button = button;
        item->m_mouseActivation->m_keys = keys;
        item->m_mouseActivation->m_disabled = disabled;
        return item;
    }
};
