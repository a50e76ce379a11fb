// The hand-over of new mail to the alert indication cycle.
#pragma once

namespace alerts {

// Raises the new-mail flags and returns at once: the cycle's next tick starts the mail
// animation and plays the mail sound; the mail check never waits for it.
void Announce_New_Mail();

} // namespace alerts
