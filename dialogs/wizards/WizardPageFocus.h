#pragma once
// Where the keyboard goes when a wizard page is shown: the control a person fills in first.

class CPropertyPage;

// Asks the sheet to move the focus to the page's control once the page change is over (the
// system's sheet sets its own focus while it changes pages).
void FocusWizardControl(CPropertyPage& page, int controlId);
// The same for one of the sheet's own buttons (the last page's Finish): a control left focused on
// the page before would keep the keyboard while hidden.
void FocusWizardButton(CPropertyPage& page, int buttonId);
