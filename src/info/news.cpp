// The news check.
#include "info/news.h"

#include "core/download.h"
#include "core/program.h"
#include "platform/inet_control.h"
#include "platform/legacy_text.h"
#include "platform/settings_store.h"

namespace info {

QString Fetch_News_If_New(const QString &address) {
    platform::InetControl &inet = core::Program::instance().Inet1;
    core::Setup_Inet(inet);
    const QString text = inet.OpenURL(address);
    // A failed transfer or an error page is no news.
    if (inet.Failed() || inet.ResponseCode() >= 400) return QString();
    const QString serial =
        platform::SettingsStore::GetSetting(platform::AppName, "Internet", "ReadNews", "00000");
    return serial == vb::Left(text, 5) ? QStringLiteral("NOTOK") : text;
}

} // namespace info
