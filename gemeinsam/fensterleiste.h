#pragma once

class QWidget;

// Asks the desktop to leave the dialog, not yet shown, out of its taskbar: it belongs to the main
// window, which stands there for it. Windows leaves out owned windows by itself; on X11, openbox,
// kwin, i3, jwm and twm keep a transient dialog's entry unless the dialog asks.
void ausDerFensterleiste(QWidget *dialog);
