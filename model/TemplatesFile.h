#pragma once
// "templates.ujt" in the program folder: an int32 count at offset 0, then that many item
// records. Read once at start-up into ItemTemplateList, written back when the program closes.
// Templates enter no other registry.

#include "fw/CString.h"

#include <windows.h>

class ItemList;

CString GetTemplatesFilePath();

// Appends the file's templates to the list. A missing file is created empty. A damaged one
// gives the templates before the damage and is copied to "<path>.bak", so that the rewrite at
// close cannot lose it. FALSE when the file was damaged or neither opens nor can be made.
BOOL ReadTemplatesFile(const CString& path, ItemList& templates);
// Writes the list, replacing the file only once the new one is complete. Throws CFileException.
void WriteTemplatesFile(const CString& path, const ItemList& templates);

// The program's own: ItemTemplateList and the file in the program folder.
BOOL LoadItemTemplates();
// FALSE (after telling the user) when the file could not be written; the old one stays.
BOOL SaveItemTemplates();
