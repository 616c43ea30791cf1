#include "ui/dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMimeDatabase>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeView>
#include <algorithm>

namespace ui {
namespace {
Dialogs *installed = nullptr;

// The next scripted answer, or the fallback when the script has none left.
template <typename T> T Next(std::deque<T> &answers, T fallback)
{
    if (answers.empty())
        return fallback;
    T answer = std::move(answers.front());
    answers.pop_front();
    return answer;
}

QWidget *ActiveWindow()
{
    if (QWidget *w = QApplication::activeModalWidget())
        return w;
    return QApplication::activeWindow();
}
} // namespace

Dialogs &CurrentDialogs()
{
    static QtDialogs qtDialogs;
    return installed ? *installed : qtDialogs;
}

QString ProgramTitle() { return QStringLiteral("Orvelane"); }

int QtDialogs::MsgBox(const QString &text, int buttons, const QString &title)
{
    QMessageBox box(ActiveWindow());
    box.setWindowTitle(title);
    box.setText(text);
    box.setTextFormat(Qt::PlainText);
    box.setIcon(QMessageBox::NoIcon);
    struct Choice {
        const char *caption;
        QMessageBox::ButtonRole role;
        int result;
    };
    std::vector<Choice> choices;
    switch (buttons) {
    case OKCancel:
        choices = {{"OK", QMessageBox::AcceptRole, ResultOK}, {"Annuler", QMessageBox::RejectRole, ResultCancel}};
        break;
    case YesNoCancel:
        choices = {{"Oui", QMessageBox::YesRole, ResultYes},
                   {"Non", QMessageBox::NoRole, ResultNo},
                   {"Annuler", QMessageBox::RejectRole, ResultCancel}};
        break;
    default:
        choices = {{"OK", QMessageBox::AcceptRole, ResultOK}};
        break;
    }
    std::vector<QPushButton *> added;
    for (const Choice &c : choices)
        added.push_back(box.addButton(QString::fromUtf8(c.caption), c.role));
    box.setDefaultButton(added.front());
    // Escape and the close button give Cancel where it is offered, OK in a box with OK alone.
    box.setEscapeButton(added.back());
    box.exec();
    for (std::size_t i = 0; i < added.size(); ++i)
        if (box.clickedButton() == added[i])
            return choices[i].result;
    return choices.back().result;
}

QString QtDialogs::InputBox(const QString &prompt)
{
    QInputDialog dialog(ActiveWindow());
    dialog.setWindowTitle(ProgramTitle());
    dialog.setLabelText(prompt);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Annuler"));
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.textValue();
}

namespace {
// The folder of the last file chosen, for the next file dialog; kept in memory only.
QString &LastFolder()
{
    static QString folder;
    return folder;
}

QString Remember(const QString &path)
{
    if (!path.isEmpty())
        LastFolder() = QFileInfo(path).absolutePath();
    return path;
}

// The "Type" column of the file dialogs: Qt's translation leaves a folder's type in English
// ("Folder"); a file's type is the system's description of its kind, already in French.
class FrenchFileTypes : public QFileIconProvider {
public:
    QString type(const QFileInfo &info) const override
    {
        if (info.isRoot())
            return QStringLiteral("Lecteur");
        if (info.isDir())
            return QStringLiteral("Dossier");
        if (!info.isFile() && !info.exists())
            return QStringLiteral("Inconnu");
        // Telling a kind by its content reads the file: a named pipe, a device or a file of the
        // system's own folders (/proc/kmsg) would hold the dialog, and the program, until it
        // answers. Those are told by their name alone.
        if (!info.isFile() || InSystemFolder(info.canonicalFilePath()))
            return QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension).comment();
        return QFileIconProvider::type(info);
    }

private:
    static bool InSystemFolder(const QString &path)
    {
        for (const char *folder : {"/proc/", "/sys/", "/dev/"})
            if (path.startsWith(QLatin1String(folder)))
                return true;
        return false;
    }
};

// Qt sizes the columns of the detailed list for English samples ("10/29/81 02:02PM", "mp3Folder"):
// the French headers ("Dernière modification") and dates were cut. Each column is made as wide as
// its header, and but for the names (which keep their room) as its widest text, when the folder has
// been listed.
void FitColumnsToTheirTexts(QTreeView *view)
{
    QHeaderView *header = view->header();
    for (int i = 0; i < header->count(); ++i) {
        if (header->isSectionHidden(i))
            continue;
        int width = std::max(header->sectionSize(i), header->sectionSizeHint(i));
        if (i > 0)
            width = std::max(width, static_cast<QAbstractItemView *>(view)->sizeHintForColumn(i));
        header->resizeSection(i, width);
    }
}

void FitColumnsOf(QFileDialog &dialog)
{
    for (QTreeView *view : dialog.findChildren<QTreeView *>()) {
        FitColumnsToTheirTexts(view);
        if (auto *files = qobject_cast<QFileSystemModel *>(view->model()))
            QObject::connect(files, &QFileSystemModel::directoryLoaded, view,
                             [view] { FitColumnsToTheirTexts(view); });
    }
}

QString ChooseFile(const QString &title, const QString &start, const QString &filter, QFileDialog::AcceptMode mode)
{
    static FrenchFileTypes types;
    QFileDialog dialog(ActiveWindow(), title, start, filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setIconProvider(&types);
    FitColumnsOf(dialog);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}
} // namespace

QString QtDialogs::OpenFileName(const QString &title, const QString &filter)
{
    return Remember(ChooseFile(title, LastFolder(), filter, QFileDialog::AcceptOpen));
}

QString QtDialogs::SaveFileName(const QString &title, const QString &filter, const QString &suggested)
{
    const QString start = LastFolder().isEmpty() ? suggested : QDir(LastFolder()).filePath(suggested);
    return Remember(ChooseFile(title, start, filter, QFileDialog::AcceptSave));
}

ScriptedDialogs::ScriptedDialogs() : previous_(installed) { installed = this; }
ScriptedDialogs::~ScriptedDialogs() { installed = previous_; }

QStringList ScriptedDialogs::Texts() const
{
    QStringList texts;
    for (const Shown &s : log_)
        texts << s.text;
    return texts;
}

int ScriptedDialogs::MsgBox(const QString &text, int buttons, const QString &title)
{
    log_.push_back({QStringLiteral("MsgBox"), text, buttons, title, {}});
    return Next(msgAnswers_, buttons == YesNoCancel ? int(ResultYes) : int(ResultOK));
}

QString ScriptedDialogs::InputBox(const QString &prompt)
{
    log_.push_back({QStringLiteral("InputBox"), prompt, 0, ProgramTitle(), {}});
    return Next(textAnswers_, QString());
}

QString ScriptedDialogs::OpenFileName(const QString &title, const QString &filter)
{
    log_.push_back({QStringLiteral("Open"), QString(), 0, title, filter});
    return Next(fileAnswers_, QString());
}

QString ScriptedDialogs::SaveFileName(const QString &title, const QString &filter, const QString &suggested)
{
    log_.push_back({QStringLiteral("Save"), suggested, 0, title, filter});
    return Next(fileAnswers_, QString());
}

} // namespace ui
