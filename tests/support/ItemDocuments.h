#pragma once
// A fixture of open documents with items: the application's document templates (as many as a
// test program asks for; a second one stands for another document type), documents opened under
// them, and items added to a document's item index. Whatever a test opened and added is taken
// out of the indexes and closed after it.
#include "fw/CDocTemplate.h"
#include "fw/CWinApp.h"
#include "model/Item.h"
#include "model/ItemIndex.h"
#include "model/OrbKeysDoc.h"
#include "platform/MainFrameLink.h"
#include "res/resource.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

class ItemDocumentsTest : public ::testing::Test {
protected:
    // The test program's application must exist (one CWinApp object per program).
    explicit ItemDocumentsTest(int templateCount = 1) : m_templateCount(templateCount) {}

    void SetUp() override
    {
        ResetMainFrameLink();
        CWinApp* app = CWinApp::GetApp();
        POSITION pos = app->GetFirstDocTemplatePosition();
        int registered = 0;
        for (; pos; ++registered)
            app->GetNextDocTemplate(pos);
        for (; registered < m_templateCount; ++registered)
            app->AddDocTemplate(new CMultiDocTemplate(IDR_ORBKEYSTYPE, RUNTIME_CLASS(COrbKeysDoc), nullptr, nullptr));
        pos = app->GetFirstDocTemplatePosition();
        m_firstTemplate = app->GetNextDocTemplate(pos);
        m_secondTemplate = pos ? app->GetNextDocTemplate(pos) : nullptr;
    }

    void TearDown() override
    {
        for (auto& owned : m_items)
            owned.document->m_itemIndex->RemoveItem(owned.item.get());
        m_items.clear();
        for (COrbKeysDoc* document : m_documents) {
            document->GetDocTemplate()->RemoveDocument(document);
            delete document;
        }
        m_documents.clear();
    }

    COrbKeysDoc* Open(CDocTemplate* docTemplate, const char* title)
    {
        auto* document = new COrbKeysDoc;
        document->SetTitle(title);
        docTemplate->AddDocument(document);
        m_documents.push_back(document);
        return document;
    }

    COrbKeysDoc* Open(const char* title) { return Open(m_firstTemplate, title); }

    // An item named `name` with the macro "macro of <name>", indexed under its text shortcut.
    CItem* Add(COrbKeysDoc* document, const char* name, const char* text, int isTemplate = 0)
    {
        auto item = std::make_unique<CItem>();
        item->m_name = name;
        item->m_macro = CString("macro of ") + name;
        item->SetTemplate(isTemplate);
        item->SetTextShortcut(text);
        document->m_itemIndex->AddItem(text, item.get());
        m_items.push_back({document, std::move(item)});
        return m_items.back().item.get();
    }

    CDocTemplate* m_firstTemplate = nullptr;
    CDocTemplate* m_secondTemplate = nullptr;

private:
    struct OwnedItem {
        COrbKeysDoc* document;
        std::unique_ptr<CItem> item;
    };
    int m_templateCount;
    std::vector<OwnedItem> m_items;
    std::vector<COrbKeysDoc*> m_documents;
};
