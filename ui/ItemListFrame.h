#pragma once
// What the item list asks of its document window: the preview/edit pane below the list, the
// rows of the splitter that holds the two, and the way to the folder tree. The document window
// implements it; a list in a window without it has no pane (and the pane commands do nothing).

class CItem;

class ItemListFrame {
public:
    enum class PaneTab {
        None,         // no pane
        Editor,
        Properties,
    };
    virtual PaneTab GetPaneTab() = 0;
    virtual void SetPaneItem(CItem* item) = 0;         // the pane shows the item (null: none)
    virtual void LoadPaneProperties(CItem* item) = 0;  // the pane's grid loads the item

    // Row 0 holds the list, row 1 the pane.
    virtual void GetPaneRows(int& listHeight, int& paneHeight) = 0;
    virtual void SetPaneRow(int row, int height, int minimum) = 0;
    virtual void RecalcPaneLayout() = 0;

    // Tab in the list: the pane becomes the active pane; Shift+Tab: the folder tree.
    virtual void ActivatePreviewPane() = 0;
    virtual void ActivateFolderTree() = 0;

protected:
    ~ItemListFrame() = default;
};
