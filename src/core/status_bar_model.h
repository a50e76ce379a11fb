// The main window's status bar: panel 1 progress text, panel 3 the last update time,
// panel 6 the new-mail picture, and the busy picture shown beside it during downloads.
#pragma once

#include <QObject>
#include <QString>
#include <array>

namespace core {

class StatusBarModel : public QObject {
    Q_OBJECT
  public:
    static constexpr int Panels = 6;
    explicit StatusBarModel(QObject *parent = nullptr) : QObject(parent) {}

    // Panels are numbered from 1.
    QString panel(int index) const;
    void setPanel(int index, const QString &text);
    bool busyPicture() const { return busy_; }
    void setBusyPicture(bool on);
    bool mailPicture() const { return mail_; }
    void setMailPicture(bool on);
    // The mail mark's tool tip (panel 6).
    QString mailTip() const { return mailTip_; }
    void setMailTip(const QString &tip);

  signals:
    void panelChanged(int index, const QString &text);
    void busyPictureChanged(bool on);
    void mailPictureChanged(bool on);
    void mailTipChanged(const QString &tip);

  private:
    std::array<QString, Panels> panels_;
    bool busy_ = false;
    bool mail_ = false;
    QString mailTip_;
};

} // namespace core
