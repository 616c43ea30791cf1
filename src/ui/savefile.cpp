#include "ui/savefile.h"

#include <QFileInfo>
#include <QSaveFile>

namespace ui {
namespace {

QString Reason(const QString &path, const QSaveFile &file)
{
    const QFileInfo info(path);
    const QFileInfo folder(info.absolutePath());
    if (!folder.exists())
        return QStringLiteral("le dossier n'existe pas");
    if (!folder.isDir())
        return QStringLiteral("le chemin ne mène pas à un dossier");
    if (info.exists() && info.isDir())
        return QStringLiteral("ce nom est celui d'un dossier");
    if (!folder.isWritable() || (info.exists() && !info.isWritable()))
        return QStringLiteral("l'accès en écriture est refusé");
    if (file.error() == QFileDevice::WriteError || file.error() == QFileDevice::ResourceError)
        return QStringLiteral("l'écriture a échoué (le disque est peut-être plein)");
    return QStringLiteral("le fichier n'a pas pu être créé");
}

} // namespace

bool SaveAllOrNothing(const QString &path, const QByteArray &data, QString *why)
{
    QSaveFile file(path);
    // Unbuffered: a write cut short (a full disk) shows in the count written, before the commit
    // could replace the old file with a truncated one.
    const bool saved = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(data) == data.size() &&
                       file.commit();
    if (!saved && why)
        *why = Reason(path, file);
    return saved;
}

} // namespace ui
