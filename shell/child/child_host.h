// What a document window needs of the main window that holds it. The main window implements it; the
// tests give a small stand-in.
#pragma once

class QObject;
class TfrChild;

class child_host {
public:
    virtual ~child_host() = default;

    // The main window whose components the toolbar update finds by name: the toolbars "TBR_zestaw_0"
    // and "TBR_zestaw_1" with their buttons in toolbar order (dividers included), the "Go to" menu
    // "MPD" and its items "MPD_4" ... "MPD_14".
    virtual QObject* components() = 0;

    // Enables or disables the commands that need a document (Save, Save as, "Go to", "Window" ...).
    virtual void enable_document_menus(bool on) = 0;

    // Saves the document of `child` as the Save command does (Save as when it has no path of its own);
    // false when nothing was written (Save as cancelled, or the writing failed).
    virtual bool save_child(TfrChild& child) = 0;

    // The document window is being destroyed.
    virtual void child_gone(TfrChild& child) { (void)child; }
};

// A document window's host when there is no main window (drawing a screen offscreen, building frames
// one by one): no toolbars, no menus, nothing saved.
class no_main_window : public child_host {
public:
    QObject* components() override { return nullptr; }
    void enable_document_menus(bool) override {}
    bool save_child(TfrChild&) override { return false; }
};
