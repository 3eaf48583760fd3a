// The toolkit's common dialogs (file, colour, print) and printers: pages drawn on surfaces are
// sent to the system's printer or to a PDF file without loss.
#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>

#include "platform/qt/qt_backend.h"

namespace {

// "Label (*.kvr)" with both cases of every pattern, so that the list shows "X.KVR" and "x.kvr".
QString ToolkitFilter(const std::string& label, const std::string& patterns) {
  // Strips one trailing bracketed group, so that a label which already names its patterns does not
  // show them twice: "Data (old) (*.dat)" becomes "Data (old)".
  QString l = QString::fromLatin1(label.c_str()).trimmed();
  l.remove(QRegularExpression(QStringLiteral("\\s*\\([^)]*\\)\\s*$")));
  QStringList list;
  // With label "Text" and patterns "*.txt;*.log" the result is "Text (*.txt *.TXT *.log *.LOG)". A
  // pattern without letters, such as "*.*", is the same in both cases and is listed once.
  for (const QString& p : QString::fromLatin1(patterns.c_str()).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    QString t = p.trimmed();
    if (!list.contains(t.toLower())) list << t.toLower();
    if (!list.contains(t.toUpper())) list << t.toUpper();
  }
  // An empty pattern list would leave empty brackets; "*" matches every name instead.
  if (list.isEmpty()) list << QStringLiteral("*");
  return (l.isEmpty() ? QStringLiteral("Files") : l) + QStringLiteral(" (") + list.join(QLatin1Char(' ')) + QStringLiteral(")");
}

// Shows a toolkit dialog for a scripted answer: it is built and drawn, then closed again.
void ShowBriefly(QDialog* d) {
  d->show();
  // Runs the pending events, the first paint among them, without waiting for a user as
  // RunToolkitModal does.
  QCoreApplication::processEvents();
  d->hide();
}

// Paths cross into and out of the toolkit in the local 8-bit encoding, the one the disk uses.
QString LocalPath(const std::string& path) {
  return QString::fromLocal8Bit(path.data(), static_cast<qsizetype>(path.size()));
}
std::string FromLocalPath(const QString& path) { return path.toLocal8Bit().toStdString(); }

// Null until BkPrinterSetUp or BkPrintDialog stores a printer, and again after BkPrinterRelease.
QPrinter* PrinterOf(PrintJob* job) { return static_cast<QPrinter*>(job->toolkitPrinter); }

}  // namespace

// Returns 1 with path and filterIndex filled in, or 0 on cancel with both left as they were.
// Filter indexes count from 1 on the way in and out.
int BkFileDialog(const ToolkitFileDialog& req, const ScriptAnswer* script, std::string* path, int* filterIndex) {
  BkStart();
  QFileDialog dialog(WidgetOf(req.owner), QString::fromLatin1(req.title.c_str()));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  // An existing file is accepted for saving without a question, so asking before it is overwritten
  // is up to the caller.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.setAcceptMode(req.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // Names that do not exist are accepted too, also when opening.
  dialog.setFileMode(QFileDialog::AnyFile);
  QStringList filters;
  for (const auto& f : req.filters) filters << ToolkitFilter(f.first, f.second);
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    if (req.filterIndex >= 1 && req.filterIndex <= filters.size()) dialog.selectNameFilter(filters[req.filterIndex - 1]);
  }
  // The folder is set before the name, so that a bare preset name is taken in that folder.
  if (!req.initialDir.empty()) dialog.setDirectory(LocalPath(req.initialDir));
  if (!req.presetName.empty()) dialog.selectFile(LocalPath(req.presetName));
  if (script) {
    // A bare name is typed into the dialog and taken back as the dialog resolves it in its
    // folder; a full path is taken as it stands.
    bool typed = !script->cancel && !script->path.empty() && script->path.find('/') == std::string::npos;
    if (typed) dialog.selectFile(LocalPath(script->path));
    ShowBriefly(&dialog);
    if (script->cancel) return 0;
    *path = typed && !dialog.selectedFiles().isEmpty() ? FromLocalPath(dialog.selectedFiles().front()) : script->path;
    *filterIndex = script->filterIndex > 0 ? script->filterIndex : req.filterIndex;
    return 1;
  }
  RunToolkitModal(&dialog);
  if (dialog.result() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return 0;
  *path = FromLocalPath(dialog.selectedFiles().front());
  // indexOf counts from 0 and gives -1 when there are no filters. The second filter is found at 1
  // and returned as 2; -1 hands back the requested index.
  int chosen = static_cast<int>(filters.indexOf(dialog.selectedNameFilter()));
  *filterIndex = chosen >= 0 ? chosen + 1 : req.filterIndex;
  return 1;
}

bool BkColourDialog(HWND owner, COLORREF initial, COLORREF custom[16], bool, const ScriptAnswer* script,
                    COLORREF* result) {
  BkStart();
  // The toolkit keeps one set of custom colours for the whole process, so the caller's sixteen are
  // loaded on every call.
  for (int i = 0; i < 16; ++i) QColorDialog::setCustomColor(i, QColor(GetRValue(custom[i]), GetGValue(custom[i]), GetBValue(custom[i])));
  QColorDialog dialog(QColor(GetRValue(initial), GetGValue(initial), GetBValue(initial)), WidgetOf(owner));
  dialog.setOption(QColorDialog::DontUseNativeDialog);
  if (script) {
    ShowBriefly(&dialog);
    if (script->cancel) return false;
    *result = script->colour & 0xFFFFFF;
    return true;
  }
  RunToolkitModal(&dialog);
  if (dialog.result() != QDialog::Accepted) return false;
  QColor c = dialog.currentColor();
  *result = RGB(c.red(), c.green(), c.blue());
  // Reached after a user's OK alone: a cancel or a scripted answer leaves the caller's custom
  // colours as they were.
  for (int i = 0; i < 16; ++i) {
    QColor k = QColorDialog::customColor(i);
    custom[i] = RGB(k.red(), k.green(), k.blue());
  }
  return true;
}

// May be called again on the same job: the printer is reused and the page measures are taken
// afresh. Returns false when the layout leaves no printable area.
bool BkPrinterSetUp(PrintJob* job) {
  BkStart();
  QPrinter* printer = PrinterOf(job);
  if (!printer) {
    printer = new QPrinter(QPrinter::HighResolution);
    job->toolkitPrinter = printer;
  }
  if (!job->outputPath.empty()) {
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(LocalPath(job->outputPath));
  } else {
    // Set explicitly because a reused printer may still be in PDF format from an earlier call.
    printer->setOutputFormat(QPrinter::NativeFormat);
    if (!job->printer.empty()) printer->setPrinterName(LocalPath(job->printer));
  }
  printer->setResolution(300);
  printer->setFullPage(false);
  // The resolution asked for need not be the one the printer takes. At 600 dpi the job is still
  // measured at 300, and BkPrinterPage scales by 600 / 300 = 2; a printer at 200 dpi gives a job
  // of 200.
  job->dpi = printer->resolution() > 0 ? std::min(printer->resolution(), 300) : 300;
  // Read last, since output format and printer can change paper and margins. A left margin of half
  // an inch at 300 dpi gives offsetX 150.
  QPageLayout layout = printer->pageLayout();
  QRect paint = layout.paintRectPixels(job->dpi);
  QRect full = layout.fullRectPixels(job->dpi);
  job->pageWidth = paint.width();
  job->pageHeight = paint.height();
  job->offsetX = paint.x();
  job->offsetY = paint.y();
  job->paperWidth = full.width();
  job->paperHeight = full.height();
  return job->pageWidth > 0 && job->pageHeight > 0;
}

bool BkPrintDialog(HWND owner, const ScriptAnswer* script, PrintJob* job) {
  BkStart();
  if (script) {
    if (script->cancel) return false;
    // This printer serves the drawn dialog and goes with it; the job's own is made by
    // BkPrinterSetUp.
    QPrinter probe(QPrinter::HighResolution);
    QPrintDialog dialog(&probe, WidgetOf(owner));
    dialog.setOption(QAbstractPrintDialog::PrintToFile);
    ShowBriefly(&dialog);
    job->outputPath = script->path;
    return BkPrinterSetUp(job);
  }
  auto* printer = new QPrinter(QPrinter::HighResolution);
  // The job holds the printer from here on, also after a cancel, until BkPrinterRelease deletes
  // it.
  job->toolkitPrinter = printer;
  QPrintDialog dialog(printer, WidgetOf(owner));
  RunToolkitModal(&dialog);
  if (dialog.result() != QDialog::Accepted) return false;
  // Kept in the job because BkPrinterSetUp picks PDF or native output by outputPath; without it a
  // PDF choice would be turned back to native.
  if (printer->outputFormat() == QPrinter::PdfFormat) job->outputPath = FromLocalPath(printer->outputFileName());
  job->printer = FromLocalPath(printer->printerName());
  return BkPrinterSetUp(job);
}

bool BkPrinterStartDoc(PrintJob* job) {
  QPrinter* printer = PrinterOf(job);
  // A printer that is already there is used with the measures the job holds; setup runs only when
  // there is none.
  if (!printer && !BkPrinterSetUp(job)) return false;
  printer = PrinterOf(job);
  printer->setDocName(LocalPath(job->docName));
  auto* painter = new QPainter;
  if (!painter->begin(printer)) {
    delete painter;
    return false;
  }
  // Without this hint the toolkit may store images in a PDF with lossy JPEG compression.
  painter->setRenderHint(QPainter::LosslessImageRendering);
  job->toolkitPainter = painter;
  return true;
}

bool BkPrinterPage(PrintJob* job) {
  QPrinter* printer = PrinterOf(job);
  auto* painter = static_cast<QPainter*>(job->toolkitPainter);
  if (!printer || !painter) return false;
  // Starting the painter has already opened the first page, so a new one is needed only from the
  // second on. job->pages is read but not advanced here: the caller counts.
  if (job->pages > 0 && !printer->newPage()) return false;
  QImage page = SurfaceImage(job->page);
  if (page.isNull()) return false;
  // The painter works in printer dots of its own resolution from the printable area's corner.
  double scale = static_cast<double>(printer->resolution()) / job->dpi;
  // A page 2400 dots wide at 300 dpi covers 4800 dots on a 600 dpi printer, the same size on
  // paper.
  painter->drawImage(QRectF(0, 0, job->pageWidth * scale, job->pageHeight * scale), page);
  return true;
}

// Returns true when no document is open. The printer stays in the job, ready for another document.
bool BkPrinterEndDoc(PrintJob* job, bool abort) {
  auto* painter = static_cast<QPainter*>(job->toolkitPainter);
  bool ok = true;
  if (painter) {
    // The abort has to come before end(), which would otherwise complete the document.
    if (abort)
      if (QPrinter* printer = PrinterOf(job)) printer->abort();
    ok = painter->end();
    delete painter;
    job->toolkitPainter = nullptr;
  }
  return ok;
}

// The painter goes first, because deleting an active painter ends it on the printer it draws to.
// Both pointers are cleared, so a second call does nothing.
void BkPrinterRelease(PrintJob* job) {
  delete static_cast<QPainter*>(job->toolkitPainter);
  job->toolkitPainter = nullptr;
  delete PrinterOf(job);
  job->toolkitPrinter = nullptr;
}
