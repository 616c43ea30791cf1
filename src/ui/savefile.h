// Writing a file the user chose, all or nothing: the file is replaced only once everything is
// written, so that a failed save never destroys what was there. Diagrams, pictures and tables all
// go through here, so that every failed save says the same true reason.
#pragma once

#include <QByteArray>
#include <QString>
#include <sys/types.h>

namespace ui {

// Writes `data` to `path`. On failure returns false and, in `why`, the reason in French, as a
// pupil can act on it ("le dossier n'existe pas", "le disque est plein"...).
//
// Saving over a symbolic link writes the file the link leads to and keeps the link. The new
// content is written into an unnamed file of the target's folder where the system allows it, then
// given a short hidden name of this program's (".orvelane-" and numbers, whatever the file's name)
// and renamed over the old file. Copies that programs stopped in between left behind are removed at
// the next save in their folder.
bool SaveAllOrNothing(const QString &path, const QByteArray &data, QString *why = nullptr);

// Saves, and on failure shows the warning "<failure> dans le fichier <path> : <reason>. Un fichier
// qui portait déjà ce nom n'a pas été modifié." `failure` reads like "L'image n'a pas pu être
// enregistrée". Returns whether the file was saved.
bool SaveOrSayWhy(const QString &path, const QByteArray &data, const QString &failure);

// The system's write, replaceable so that a test can fill the disk (nullptr: the real one).
using SaveWriteFunction = ssize_t (*)(int fd, const void *buffer, size_t count);
void SetSaveWriteFunctionForTests(SaveWriteFunction write);

} // namespace ui
