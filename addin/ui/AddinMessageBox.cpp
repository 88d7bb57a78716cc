/*
 * Shows the add-in's message in a modal box parented to the host's active window, or prints
 * caption and text to stderr when the process has no widget application.
 */
#include "ui/AddinMessageBox.h"

#include "AddinText.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>

void ShowAddinMessage(const QString &text, TAddinMessageKind kind)
{
    const QString caption = AddinText(QT_TRANSLATE_NOOP("Addin", "Pagora"));
    // qobject_cast gives null both for a core-only application and for no application at all.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance())) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(caption), qPrintable(text));
        return;
    }
    QMessageBox box(kind == TAddinMessageKind::Error ? QMessageBox::Critical : QMessageBox::NoIcon, caption, text,
                    QMessageBox::Ok, QApplication::activeWindow());
    // In front of the host's windows, whichever has the focus.
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.exec();
}
