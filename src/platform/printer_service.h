// Printing of pictures on the default printer without a dialog, behind one service so that
// tests record what would have been printed.
#pragma once

#include <QImage>
#include <QList>

namespace platform {

class PrinterService {
  public:
    virtual ~PrinterService() = default;
    // True when a default printer is set up.
    virtual bool available() = 0;
    // Prints the image on one page, one image pixel to one screen pixel (96 per inch);
    // false when nothing could be printed.
    virtual bool printImage(const QImage &image) = 0;

    static PrinterService &instance();
    // The caller keeps ownership; nullptr goes back to the default printer service.
    static void install(PrinterService *service);
};

// The system's default printer.
class DefaultPrinterService : public PrinterService {
  public:
    bool available() override;
    bool printImage(const QImage &image) override;
};

// Remembers the images instead of printing them; `present` false plays a machine
// without a printer.
class RecordingPrinterService : public PrinterService {
  public:
    bool present = true;
    QList<QImage> printed;
    bool available() override { return present; }
    bool printImage(const QImage &image) override {
        if (!present) return false;
        printed.append(image);
        return true;
    }
};

} // namespace platform
