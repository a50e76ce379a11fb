// Makes sure only one copy of the program runs per user.
#pragma once

#include <QString>
#include <memory>

class QLockFile;

namespace platform {

class SingleInstance {
  public:
    SingleInstance();
    ~SingleInstance();
    // Takes the lock; false when another running copy holds it.
    bool acquire();
    static QString lockPath();

  private:
    std::unique_ptr<QLockFile> lock_;
};

} // namespace platform
