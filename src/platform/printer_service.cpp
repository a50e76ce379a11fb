// The printer service over QPrinter.
#include "platform/printer_service.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace platform {

namespace {
// The installed pointer lives in a function-local static, so it is nullptr until the first
// install() call, whatever order static objects are built in.
PrinterService *&installed() {
    static PrinterService *service = nullptr;
    return service;
}
} // namespace

PrinterService &PrinterService::instance() {
    // An installed service takes precedence; otherwise the default one, built on first use, is
    // returned.
    if (installed()) return *installed();
    static DefaultPrinterService printer;
    return printer;
}

void PrinterService::install(PrinterService *service) {
    installed() = service;
}

bool DefaultPrinterService::available() {
    return !QPrinterInfo::defaultPrinter().isNull();
}

bool DefaultPrinterService::printImage(const QImage &image) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    // With no default printer or a null image, nothing is printed and false is returned.
    if (info.isNull() || image.isNull()) return false;
    QPrinter printer(info, QPrinter::HighResolution);
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    // The picture keeps its size on screen: 96 pixels to the inch.
    const double scale = printer.resolution() / 96.0;
    // Example: at a printer resolution of 1200 per inch the scale is 12.5, so a 96-pixel-wide
    // image prints one inch wide.
    painter.scale(scale, scale);
    painter.drawImage(0, 0, image);
    // The result of end() is the answer.
    return painter.end();
}

} // namespace platform
