// The set-up applied to a transfer control before every request, the address helpers
// and the byte download into the data folder.
#pragma once

#include <QString>

namespace platform {
class InetControl;
}

namespace core {

struct ProxyOptions;

// Copies the time-out, access type, proxy and proxy credentials onto the control.
void Setup_Inet(platform::InetControl &inet);
void Setup_Inet(platform::InetControl &inet, const ProxyOptions &proxy, int timeoutSeconds,
                const QString &proxyUserName, const QString &proxyPass);

// The text after the last "/" ("No Name" without a "/").
QString URL_File_Name(const QString &url);
// The text up to and including the last "/" ("No Name" without a "/").
QString URL_Directory(const QString &url);

// Downloads url as bytes through Inet1 into the data folder under fileName, replacing
// any older file of that name. Returns false on success and true when anything failed
// (a failed download never leaves a partial file).
bool Download_To_Data(const QString &url, const QString &fileName);

} // namespace core
