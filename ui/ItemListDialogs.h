#pragma once
// The windows of other parts of the program that the item list opens: the item properties sheet,
// the task schedule wizard and task sheet, the mouse-activation wizard and manager. Tests put
// doubles here that change the item as the real windows do.

#include "dialogs/small/ColumnSettingsRules.h"
#include "fw/CString.h"

#include <windows.h>

class CItem;
class COrbKeysDoc;

struct ItemListDialogs {
    // The item properties sheet on the item (macro loaded), owned by `owner`; IDOK or IDCANCEL.
    // The sheet may write the item and still end with Cancel.
    INT_PTR (*itemProperties)(CItem* item, HWND owner);
    // The task schedule wizard without a parent, given the item, from its second page;
    // ID_WIZFINISH when finished.
    INT_PTR (*scheduleTask)(CItem* item);
    // The task property sheet without a parent, when no item is selected.
    INT_PTR (*taskProperties)();
    // The mouse-activation wizard given the item and its document, from its second page;
    // ID_WIZFINISH when finished. It may give the item a new activation whatever its end.
    INT_PTR (*mouseActivationWizard)(CItem* item, COrbKeysDoc* document);
    // The mouse-activation manager without a parent, given the document's title.
    INT_PTR (*mouseActivations)(const CString& documentTitle);
    // The column chooser on the rows, owned by `owner`; after IDOK the rows hold the choice.
    INT_PTR (*chooseColumns)(std::vector<ColumnRow>& rows, HWND owner);
    // The template picker, owned by `owner`: the chosen template, null on Cancel.
    CItem* (*selectTemplate)(HWND owner);
};
extern ItemListDialogs g_itemListDialogs;

// Puts the openers back to the ones the program has.
void ResetItemListDialogs();

// The document's Macro Template command opens the item sheet through itemProperties, owned by
// the main window.
void InstallItemTemplateSheet();
