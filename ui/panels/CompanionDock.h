#pragma once

#include <QDockWidget>
#include <QPointer>

namespace pellix {

// A panel that keeps the player company beside the board: docked at the right
// of the main window (tabbed with the other), or floated by the user. Closing
// only hides it; Escape and Ctrl+W close it from inside, and the keys go to
// the other panel while that is open, so the keys close one after the other.
class CompanionDock : public QDockWidget
{
    Q_OBJECT

public:
    CompanionDock(const QString& title, QWidget* owner);

    // The width it asks for beside the board, the least at which it can still
    // be read in full (every column, or lines of 24 Chinese characters), and
    // the least at which its compact form, for small screens, can be read.
    virtual int PreferredWidth() const = 0;
    virtual int ReadableWidth() const { return PreferredWidth(); }
    virtual int CompactWidth() const { return ReadableWidth(); }
    // Where the focus goes back to when the panel closes with the focus in it.
    void SetReturnFocus(QWidget* widget) { returnFocus = widget; }
    // Where the keys go as the panel opens or comes forward. Not a focus
    // proxy: Tab into the panel would go to the proxy and skip what lies before it.
    void SetKeysHome(QWidget* widget) { keysHome = widget; }
    void TakeKeys();
    // True while it is open but behind the other panel's tab.
    bool IsTabbedAway() const;
    // Floated on its own, it starts as wide as it reads best.
    QSize sizeHint() const override;

Q_SIGNALS:
    // Its texts were set anew in another language, and the widths it asks
    // for may have changed with them.
    void retold();

protected:
    // Sets every text in the language in use; called on each change of language.
    virtual void Retranslate() { }
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void NameTitleButtons();

    QPointer<QWidget> returnFocus;
    QPointer<QWidget> keysHome;
    bool focusGoesBack = false; // closed with the keys in it
};

} // namespace pellix
