// Single running copy through a lock file in the user's runtime folder.
#include "platform/single_instance.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace platform {

SingleInstance::SingleInstance() = default;
SingleInstance::~SingleInstance() = default;

QString SingleInstance::lockPath() {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty()) dir = QDir::tempPath();
    return dir + "/nubicast.lock";
}

bool SingleInstance::acquire() {
    lock_ = std::make_unique<QLockFile>(lockPath());
    // A lock left by a copy that crashed is taken over (the holder's process is gone).
    lock_->setStaleLockTime(0);
    return lock_->tryLock(0);
}

} // namespace platform
