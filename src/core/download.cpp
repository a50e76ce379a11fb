// Download set-up, address helpers and the data-folder download.
#include "core/download.h"

#include "core/program.h"
#include "platform/inet_control.h"
#include "platform/legacy_text.h"
#include "platform/program_folder.h"
#include "platform/whole_file.h"

namespace core {

void Setup_Inet(platform::InetControl &inet) {
    Program &p = Program::instance();
    Setup_Inet(inet, p.proxy, p.vars.InetTimeOut, p.vars.ProxyUserName, p.vars.ProxyPass);
}

void Setup_Inet(platform::InetControl &inet, const ProxyOptions &proxy, int timeoutSeconds,
                const QString &proxyUserName, const QString &proxyPass) {
    inet.RequestTimeout = timeoutSeconds;
    if (proxy.Access == 2) {
        inet.Proxy = proxy.Host;
        if (!proxyPass.isEmpty()) inet.Password = proxyPass;
        if (!proxyUserName.isEmpty()) inet.UserName = proxyUserName;
        inet.AccessType = platform::InetControl::icNamedProxy;
        // The port's leading digits; 0 when there are none.
        double port = vb::Val(proxy.Port);
        inet.RemotePort = (port >= 0 && port <= 65535) ? int(port) : 0;
    } else {
        // The proxy credentials belong to the named proxy: no other one may be offered them.
        inet.UserName.clear();
        inet.Password.clear();
        inet.AccessType = proxy.Access == 1 ? platform::InetControl::icUseDefault
                                            : platform::InetControl::icDirect;
    }
}

QString URL_File_Name(const QString &url) {
    qsizetype p = url.lastIndexOf('/');
    return p < 0 ? QStringLiteral("No Name") : url.mid(p + 1);
}

QString URL_Directory(const QString &url) {
    qsizetype p = url.lastIndexOf('/');
    return p < 0 ? QStringLiteral("No Name") : url.left(p + 1);
}

bool Download_To_Data(const QString &url, const QString &fileName) {
    Program &p = Program::instance();
    Setup_Inet(p.Inet1);
    const QByteArray bytes = p.Inet1.OpenURLBytes(url);
    // A failed transfer or an error page is not a picture: report it and keep nothing.
    if (p.Inet1.Failed() || p.Inet1.ResponseCode() >= 400) return true;
    platform::ProgramFolder::ensure("data");
    return !platform::writeWholeFile(platform::ProgramFolder::file("data/" + fileName), bytes);
}

} // namespace core
