// The viewer-window table and count.
#include "pictures/picture_windows.h"

#include "core/program.h"
#include "pictures/picture_download.h"
#include "pictures/picture_viewer.h"
#include "platform/message_service.h"

#include <QApplication>
#include <QPointer>

namespace pictures {

namespace {
QPointer<Form5> &newest() {
    static QPointer<Form5> window;
    return window;
}
} // namespace

Form5 *PicWindows() {
    return newest().data();
}

void setPicWindows(Form5 *window) {
    newest() = window;
}

void clearPicWindowsSlot(const QString &tag, Form5 *window) {
    // Only slot PicWindowIndex exists; another number is outside the table.
    bool ok = false;
    const int slot = qRound(tag.toDouble(&ok));
    if (ok && slot == PicWindowIndex && newest() == window) newest() = nullptr;
}

bool Window_Limit_Reached() {
    const core::ProgramVars &v = core::Program::instance().vars;
    if (v.PicWindowCount <= v.PicWindowLimit) return false;
    platform::MsgBox("The Maximum Number Of Open Windows\r\nHas Been Reached.  Please Close "
                     "One\r\nBefore Displaying Another Picture.",
                     platform::mb::OKOnly | platform::mb::Exclamation, "Nubicast");
    return true;
}

void Open_Viewer(Form5 &window, const QString &title) {
    setPicWindows(&window);
    window.setCaption(title);
    window.Tag = QString::number(PicWindowIndex);
    Fit_Viewer(window);
    window.Counted = true;
    core::Program::instance().vars.PicWindowCount += 1;
}

Form5 *Show_Picture_Data(const QByteArray &bytes, const QString &title) {
    if (bytes.isEmpty() || Window_Limit_Reached()) return nullptr;
    auto *window = new Form5();
    if (!window->setPictureData(bytes)) {
        delete window;
        return nullptr;
    }
    Open_Viewer(*window, title);
    return window;
}

Form5 *Show_Picture_Image(const QImage &image, const QString &title) {
    if (image.isNull() || Window_Limit_Reached()) return nullptr;
    auto *window = new Form5();
    window->setPicture(image);
    Open_Viewer(*window, title);
    return window;
}

void Unload_Viewers() {
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *viewer = qobject_cast<Form5 *>(w)) viewer->close();
    // Every viewer kept its own bytes: the road's last download is not needed any more,
    // and a later run could not tell it from the user's files.
    Empty_Road_Files();
}

} // namespace pictures
