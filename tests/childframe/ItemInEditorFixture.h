#pragma once
// A document window whose pane's editor shows its one item ("one", text shortcut "sc", the macro
// "first" and "second" on two lines), the document unmodified.
#include "tests/childframe/ChildFrameFixture.h"

#include "fw/CCmdUI.h"
#include "ui/ProEPPaneEditCtrl.h"
#include "ui/ProEPPaneEditor.h"

class ItemInEditorFixture : public ChildFrameFixture {
protected:
    void SetUp() override
    {
        ChildFrameFixture::SetUp();
        m_doc = NewDocument();
        ASSERT_NE(m_doc, nullptr);
        HTREEITEM root = Tree(m_doc).GetRootItem();
        m_item = AddItem(m_doc, root, "sc", 0, "one");
        m_item->m_macro = "first\r\nsecond";
        Tree(m_doc).SelectItem(root);
        List()->RefreshList(-1, m_item);
        Pane()->SetItem(m_item);   // as the list does when a row is selected
        PumpMessages();
        m_editor = dynamic_cast<CProEPPaneEditor*>(Pane()->GetTabView(0));
        ASSERT_NE(m_editor, nullptr);
        m_edit = m_editor->GetEditCtrl();
        ASSERT_NE(m_edit, nullptr);
        m_doc->SetModifiedFlag(FALSE);
    }

    CProEPPane* Pane() const { return FrameOf(m_doc)->GetProEPPane(); }
    COrbKeysView* List() const { return FrameOf(m_doc)->GetItemListView(); }

    // The save button's update, as the idle pass runs it: whether it is enabled.
    int SaveEnabled()
    {
        CCmdUI ui(ID_SAVE_MACRO);
        m_editor->OnCmdMsg(ID_SAVE_MACRO, &ui);
        return ui.m_enabled;
    }

    void TypeAtEnd(const char* text)
    {
        m_edit->SetCaret(static_cast<int>(m_edit->GetDisplayText().size()));
        for (const char* p = text; *p; ++p)
            m_edit->SendMessage(WM_CHAR, static_cast<unsigned char>(*p), 1);
    }

    COrbKeysDoc* m_doc = nullptr;
    CItem* m_item = nullptr;
    CProEPPaneEditor* m_editor = nullptr;
    CProEPPaneEditCtrl* m_edit = nullptr;
};
