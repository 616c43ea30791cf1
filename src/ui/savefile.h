// Writing a file the user chose, all or nothing: the file is replaced only once everything is
// written, so that a failed save never destroys what was there.
#pragma once

#include <QByteArray>
#include <QString>

namespace ui {

// Writes `data` to `path`. On failure returns false and, in `why`, the reason in French, as a
// pupil can act on it ("le dossier n'existe pas", "l'accès à ce dossier est refusé"...).
bool SaveAllOrNothing(const QString &path, const QByteArray &data, QString *why = nullptr);

} // namespace ui
