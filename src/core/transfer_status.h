// The status texts that panel 1 shows while the transfer controls Inet1 and Inet2 work,
// and the busy picture of Inet1.
#pragma once

#include <QString>

namespace platform {
class InetControl;
}

namespace core {

class Program;
class StatusBarModel;

// Inet1_StateChanged / Inet2_StateChanged: write panel 1 for a state change of the control.
void Inet1_StateChanged(int state, StatusBarModel &status, platform::InetControl &inet);
void Inet2_StateChanged(int state, StatusBarModel &status, platform::InetControl &inet);

// Hooks the two handlers to the program's Inet1 and Inet2.
void connectTransferStatus(Program &program);

namespace status_text {
inline const QString Contacting = "Nubicast Contacting Host Site ..... Please Wait";
inline const QString Recovering = "Nubicast Recovering DATA ..... Please Wait";
inline const QString Connected = "Nubicast Connected ..... Please Wait";
inline const QString Successful = "Nubicast DATA Request Successful";
inline const QString Disconnecting = "Nubicast Disconnecting..... Please Wait";
inline const QString Disconnected = "Nubicast Disconnected From Site....";
inline const QString Unavailable = "Host Site is currently UnAvailable for Connection!";
// "Nubicast ERROR Number: " & Str(number) & " occured."
QString error(int number);
} // namespace status_text

} // namespace core
