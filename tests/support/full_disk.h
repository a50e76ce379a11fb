// Two ways to make file writes fail as they do on a full disk: a file size limit on this
// process (works for every user), and a real small tmpfs filled to the last byte (root only).
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

namespace testing_support {

// While it lives, no file of this process can grow beyond `bytes`: a write past that point
// fails (EFBIG) after writing what fits, as a write on a disk that has just filled up.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        set_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousSignal_);
    }
    bool active() const { return set_; }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

  private:
    rlimit previous_{};
    void (*previousSignal_)(int) = SIG_DFL;
    bool set_ = false;
};

// A 200 KB tmpfs mounted over a folder (its earlier content hidden until the unmount).
class SmallTmpfs {
  public:
    explicit SmallTmpfs(const QString &folder) : folder_(folder) {
        QDir().mkpath(folder);
        if (geteuid() != 0) {
            reason_ = "not running as root, no tmpfs can be mounted";
            return;
        }
        const QByteArray path = QFile::encodeName(folder);
        if (mount("tmpfs", path.constData(), "tmpfs", 0, "size=200k") != 0) {
            reason_ = "mounting a tmpfs failed (no permission in this container?)";
            return;
        }
        mounted_ = true;
    }
    ~SmallTmpfs() {
        if (mounted_) umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    std::string reason() const { return reason_.toStdString(); }
    // Fills the file system until not one more byte fits.
    void fill() const {
        QFile filler(folder_ + "/filler.bin");
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return;
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
        while (filler.write("x", 1) == 1) {
        }
    }
    SmallTmpfs(const SmallTmpfs &) = delete;
    SmallTmpfs &operator=(const SmallTmpfs &) = delete;

  private:
    QString folder_;
    QString reason_;
    bool mounted_ = false;
};

} // namespace testing_support
