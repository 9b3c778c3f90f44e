/*
 * Shows Qt's file dialogs over the front window and answers the chosen paths, or nothing after a
 * cancel. While a dialog runs, a global pointer names it, so that other code can finish it with
 * given paths through CompleteFileDialog. Both ways of ending meet in run(), which returns the
 * same list.
 */
#include "platform/toolbox/FileDialogs.h"

#include <QFileDialog>
#include <QImageReader>
#include <QScopedValueRollback>

#include "platform/toolbox/Application.h"
#include "platform/toolbox/Windows.h"

namespace {

class FileDialog;
FileDialog* gRunningDialog = nullptr;

class FileDialog final : public QFileDialog {
public:
    explicit FileDialog(const std::string& title)
        : QFileDialog(GetWindowWidget(FrontWindow()), QString::fromStdString(title))
    {
        setOption(DontUseNativeDialog);
    }

    std::vector<std::string> run()
    {
        // Restores the previous value on leaving, so an outer dialog is current again after a
        // nested one.
        const QScopedValueRollback running(gRunningDialog, this);
        if (exec() == Accepted) {
            for (const QString& path : selectedFiles())
                chosen.push_back(path.toStdString());
        }
        if (parentWidget())
            parentWidget()->activateWindow();
        return chosen;
    }

    void complete(const std::vector<std::string>& paths)
    {
        chosen = paths;
        // Rejecting ends exec() without Accepted, so run() skips the dialog's own selection and
        // returns the paths stored just before. An empty list therefore looks like a cancel.
        reject();
    }

private:
    std::vector<std::string> chosen;
};

QString PictureFilter()
{
    QStringList patterns;
    // With png and gif supported, the result is "Pictures (*.png *.gif)".
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns << "*." + format;
    return "Pictures (" + patterns.join(' ') + ")";
}

}  // namespace

std::vector<std::string> NavChooseFile(const NavChooseFileOptions& options)
{
    FileDialog dialog(options.title);
    dialog.setFileMode(options.allowsSeveralFiles ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    if (options.showsOnlyPictures) {
        dialog.setOption(QFileDialog::HideNameFilterDetails);
        dialog.setNameFilter(PictureFilter());
    }
    return dialog.run();
}

std::optional<std::string> NavPutFile(const std::string& title)
{
    FileDialog dialog(title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const auto paths = dialog.run();
    return paths.empty() ? std::nullopt : std::optional(paths.front());
}

bool CompleteFileDialog(const std::vector<std::string>& paths)
{
    if (gRunningDialog)
        gRunningDialog->complete(paths);
    // Still set after completing, since reject() only asks exec() to end and run() has yet to
    // unwind. False means no dialog was running.
    return gRunningDialog;
}
