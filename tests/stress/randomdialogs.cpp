/*
 * Answers the program's dialogs through the ScriptedDialogs interface with choices drawn from the
 * driver's shared Random, so the answers replay with the seed. The constructor prepares the
 * temporary folder with a subfolder and an empty .opt file that file answers may name. Each answer
 * is passed to tell and counted by note before it is returned. Both file dialogs go through
 * fileAnswer, which picks among a cancel, a new name, an existing file, garbage, the empty file,
 * the folder, an unreachable path and a random name.
 */
#include "randomdialogs.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "random.h"

namespace stress {

RandomDialogs::RandomDialogs(Random &random, QString folder, std::function<void(const QString &)> tell)
    : random_(random), folder_(std::move(folder)), tell_(std::move(tell))
{
    // Made up front so that answers naming "dossier" or "vide.opt" point at a real folder and a
    // real empty file.
    QDir(folder_).mkpath(QStringLiteral("dossier"));
    QFile empty(QDir(folder_).filePath(QStringLiteral("vide.opt")));
    if (empty.open(QIODevice::WriteOnly))
        empty.close();
}

void RandomDialogs::note(const QString &what)
{
    tell_(what);
    ++count_;
    ClearLog(); // the base class records every dialog: keep the memory flat over a long run
}

int RandomDialogs::MsgBox(const QString &text, int buttons, const QString &title)
{
    // A plain OK unless the buttons are OKCancel or YesNoCancel; any other value is answered OK.
    std::vector<int> offered = {ui::ResultOK};
    if (buttons == ui::OKCancel)
        offered = {ui::ResultOK, ui::ResultCancel};
    else if (buttons == ui::YesNoCancel)
        offered = {ui::ResultYes, ui::ResultNo, ui::ResultCancel};
    const int answer = random_.Pick(offered);
    note(QStringLiteral("message box \"%1\" (%2) answered %3").arg(text.left(60), title).arg(answer));
    return answer;
}

QString RandomDialogs::InputBox(const QString &prompt)
{
    // One answer in five is the empty string; the rest come from RandomText.
    const QString answer = random_.Chance(0.2) ? QString() : RandomText(random_);
    note(QStringLiteral("input box \"%1\" answered \"%2\"").arg(prompt.left(60), answer));
    return answer;
}

QString RandomDialogs::fileAnswer(bool saving, const QString &filter)
{
    const QDir dir(folder_);
    // The first extension the filter offers, as "*.opt" gives ".opt".
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("\\*(\\.\\w+)")).match(filter);
    // Without a match, as for a filter with no "*.", the extension stays empty and no name gets
    // one.
    const QString extension = match.hasMatch() ? match.captured(1) : QString();
    const QStringList existing = dir.entryList(QDir::Files);
    // Below(9) weighs a cancel twice, 2 draws in 9; draw 8 falls to the default random name.
    switch (random_.Below(9)) {
    case 0:
    case 1:
        return {}; // cancelled
    case 2: // a new name, with or without its extension
        // names_ only grows, so each new name is unused in this run (fichier1, fichier2, ...); 70%
        // of them get the extension.
        return dir.filePath(QStringLiteral("fichier%1%2").arg(++names_).arg(random_.Chance(0.7) ? extension : QString()));
    case 3: // one written earlier
        // The list was read before the switch; if the folder holds no files, a bare "fichier" plus
        // the extension is answered instead.
        if (!existing.isEmpty())
            return dir.filePath(existing[random_.Below(int(existing.size()))]);
        return dir.filePath(QStringLiteral("fichier") + extension);
    case 4: { // garbage of some size
        // Only four garbage names, bruit0 to bruit3, exist, so later draws overwrite earlier
        // garbage.
        const QString path = dir.filePath(QStringLiteral("bruit%1%2").arg(random_.Below(4)).arg(extension));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) {
            // Half the files are exactly 55 * 128 = 7040 bytes, the others 0 to 20000; every byte
            // is then drawn at random.
            QByteArray bytes(random_.Chance(0.5) ? 55 * 128 : random_.Between(0, 20000), '\0');
            for (char &b : bytes)
                b = static_cast<char>(random_.Below(256));
            file.write(bytes);
        }
        return path;
    }
    case 5:
        return dir.filePath(QStringLiteral("vide.opt"));
    case 6:
        return dir.filePath(QStringLiteral("dossier"));
    case 7:
        return dir.filePath(QStringLiteral("absent/sous-dossier/fichier") + extension);
    default: // a name of any kind
        // Slashes are removed so the random text stays one name inside the folder; only save
        // answers get the extension appended.
        return dir.filePath(RandomText(random_).remove(u'/') + (saving ? extension : QString()));
    }
}

QString RandomDialogs::OpenFileName(const QString &title, const QString &filter)
{
    const QString answer = fileAnswer(false, filter);
    note(QStringLiteral("open dialog \"%1\" answered \"%2\"").arg(title, answer));
    return answer;
}

QString RandomDialogs::SaveFileName(const QString &title, const QString &filter, const QString &suggested)
{
    Q_UNUSED(suggested);
    const QString answer = fileAnswer(true, filter);
    note(QStringLiteral("save dialog \"%1\" answered \"%2\"").arg(title, answer));
    return answer;
}

} // namespace stress
