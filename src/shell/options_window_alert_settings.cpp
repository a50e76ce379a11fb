// The options dialog's e-mail alert, web-mail and alert-watch settings in the settings
// store: one table of keys with each key's control, stored form and first-run default,
// written by the save buttons and read back by loading and "Cancel".
#include "shell/options_window.h"

#include "alerts/scramble.h"
#include "core/settings_file.h"
#include "platform/legacy_text.h"
#include "platform/settings_store.h"
#include "shell/control_values.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <functional>
#include <optional>
#include <vector>

namespace shell {

namespace {

// One stored key: what saving writes (nothing: the key keeps its value) and how a stored
// text (or the default) goes into the control.
struct AlertKey {
    QString section;
    QString key;
    QString defaultValue;
    std::function<std::optional<QString>()> save;
    std::function<void(const QString &)> load;
};

// A stored whole number (blanks around it allowed); nothing for any other text.
std::optional<int> wholeNumber(const QString &text) {
    bool ok = false;
    const int n = vb::Trim(text).toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

// A check box as "0", "1" or "2". A stored text that is not one of those loads as the
// default.
AlertKey box(const QString &section, const QString &key, QCheckBox *control) {
    const QString def = QStringLiteral("0");
    return {section, key, def, [control] { return QString::number(checkValue(control)); },
            [control, def](const QString &stored) {
                const std::optional<int> n = wholeNumber(stored);
                if (!n || !setCheckValue(control, *n)) setCheckValue(control, def.toInt());
            }};
}

AlertKey text(const QString &section, const QString &key, QLineEdit *control,
              const QString &def = QString()) {
    return {section, key, def, [control] { return control->text(); },
            [control](const QString &stored) { control->setText(stored); }};
}

// A password, stored scrambled.
AlertKey secret(const QString &section, const QString &key, QLineEdit *control) {
    return {section, key, QString(), [control] { return alerts::Scrambled(control->text()); },
            [control](const QString &stored) { control->setText(alerts::Scrambled(stored)); }};
}

// An option group as the chosen index; an index outside the group loads as the default.
AlertKey option(const QString &key, const QList<QRadioButton *> &group, const QString &def,
                std::function<std::optional<QString>()> save) {
    return {"EMailAlert", key, def, std::move(save), [group, def](const QString &stored) {
                const std::optional<int> n = wholeNumber(stored);
                if (!n || !chooseOption(group, *n)) chooseOption(group, def.toInt());
            }};
}

AlertKey sky(QListWidget *list, int i) {
    QListWidgetItem *item = list->item(i);
    return {"EMailAlert", "SkyConditions" + vb::Str(i), "False",
            [item] { return core::flagText(item->isSelected()); },
            [item](const QString &stored) {
                item->setSelected(core::SettingsFileReader::flag(stored));
            }};
}

// Every key in writing order.
std::vector<AlertKey> alertKeys(Form2 &f) {
    const QString alert = QStringLiteral("EMailAlert");
    const QString mail = QStringLiteral("EMail");
    std::vector<AlertKey> keys = {
        box(alert, "EMailAlertActive", f.Check10),
        text(alert, "HostDomainName", f.Text8[0]),
        text(alert, "UserName", f.Text8[1]),
        text(alert, "AlertSendTo", f.Text8[2]),
        option("AllorOneCityCheck", f.Option8, "1",
               [&f] { return QString(f.Option8[0]->isChecked() ? "0" : "1"); }),
        box(alert, "SendStateWarning", f.Check11[0]),
        box(alert, "SendCityWarning", f.Check11[1]),
        option("AlertCycle", f.Option7, "1",
               [&f] {
                   const int cycle = chosenOption(f.Option7);
                   return QString::number(cycle == 0 || cycle == 1 ? cycle : 2);
               }),
        // X is kept only with "Every    X     Cycles"; otherwise its last value stays.
        {alert, "AlertCycleNumber", "1",
         [&f]() -> std::optional<QString> {
             if (f.Option7[0]->isChecked() || f.Option7[1]->isChecked()) return std::nullopt;
             return f.Text9->text();
         },
         [&f](const QString &stored) { f.Text9->setText(stored); }},
        box(alert, "TempLessThan", f.Check11[2]),
        text(alert, "TempLow", f.Text10[0], "35"),
        box(alert, "TempOverThis", f.Check11[3]),
        text(alert, "TempHigh", f.Text10[1], "89"),
        box(alert, "MailPriority", f.Check12),
        box(alert, "StartAlertActive", f.Check13[0]),
        box(alert, "StopAlertActive", f.Check13[1]),
        box(alert, "DeleteAlertActive", f.Check13[2]),
        text(alert, "StartAlertMsg", f.Text11[0], "Start Sending Weather Alerts"),
        text(alert, "StopAlertMsg", f.Text11[1], "Stop Sending Weather Alerts"),
    };
    for (int i = 0; i < f.List9->count(); ++i)
        keys.push_back(sky(f.List9, i));
    const char *const services[] = {"HotMail", "ZDNetMail", "YahooMail"};
    for (int k = 0; k < 3; ++k) {
        const QString service = services[k];
        keys.push_back(box(mail, service + "Active", f.Check14[k]));
        keys.push_back(text(mail, service + "User", f.Text12[2 * k]));
        keys.push_back(secret(mail, service + "Pass", f.Text12[2 * k + 1]));
    }
    for (int i = 0; i <= 6; ++i)
        keys.push_back(box("CheckWeatherAlert", "Alert" + vb::Str(i), f.Check15[i]));
    return keys;
}

} // namespace

int Form2::Save_Alert_Settings() {
    // X as its box would correct it on leaving, also when saved straight from the box.
    Text9_LostFocus();
    platform::SettingsStore::Batch batch(platform::AppName);
    for (const AlertKey &k : alertKeys(*this))
        if (const std::optional<QString> value = k.save())
            platform::SettingsStore::SaveSetting(platform::AppName, k.section, k.key, *value);
    return 0;
}

int Form2::Load_Alert_Settings() {
    platform::SettingsStore::Batch batch(platform::AppName);
    for (const AlertKey &k : alertKeys(*this))
        k.load(platform::SettingsStore::GetSetting(platform::AppName, k.section, k.key,
                                                   k.defaultValue));
    Text9_LostFocus();
    return 0;
}

} // namespace shell
