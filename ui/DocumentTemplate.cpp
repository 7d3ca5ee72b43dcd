/*
 * Allocates a multiple-document template that ties the document, child frame and first view
 * classes to one resource id, and returns the raw pointer.
 */
#include "ui/DocumentTemplate.h"

#include "fw/CDocTemplate.h"
#include "model/OrbKeysDoc.h"
#include "res/resource.h"
#include "ui/ChildFrame.h"
#include "ui/LeftView.h"

CDocTemplate* CreateOrbKeysDocTemplate()
{
    return new CMultiDocTemplate(IDR_ORBKEYSTYPE, RUNTIME_CLASS(COrbKeysDoc), RUNTIME_CLASS(CChildFrame),
                                 RUNTIME_CLASS(CLeftView));
}
