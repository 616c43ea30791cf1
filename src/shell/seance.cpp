/*
 * Writes and reads séance files, which are JSON objects with format, version, simulation, title
 * and settings keys, and builds the French messages shown when a file is refused. Read checks the
 * path on disk and the file's size, then hands the bytes to Parse. Parse checks the document key
 * by key, stops at the first problem with its message, and fills File only when every check
 * passes. JsonReader's out-of-line members record which keys were asked for, so keys nobody took
 * can be reported later.
 */
#include "shell/seance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>

namespace shell::seance {
namespace {

// These keys are shared by Write and Parse; a file without the format or version key under these
// exact names is refused.
const QString kFormatKey = QStringLiteral("format");
const QString kVersionKey = QStringLiteral("version");
const QString kSimulationKey = QStringLiteral("simulation");
const QString kTitleKey = QStringLiteral("titre");
const QString kSettingsKey = QStringLiteral("réglages");

// French quotation marks with their spaces, used around every file name and key in the messages.
QString Quoted(const QString &text) { return QStringLiteral("« ") + text + QStringLiteral(" »"); }

QString CannotOpen(const QString &name, const QString &why)
{
    return QStringLiteral("Le fichier ") + Quoted(name) + QStringLiteral(" n'a pas pu être ouvert : ") + why;
}

} // namespace

// The size is passed explicitly because a string_view need not end with a null character.
QString Key(std::string_view key) { return QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())); }

QJsonValue JsonReader::take(const std::string &key)
{
    const QString k = QString::fromStdString(key);
    // Every key asked for is recorded, even when the object lacks it, so UnknownKeys reports only
    // keys no declaration looked for.
    taken_ << k;
    return object_.value(k);
}

QStringList JsonReader::UnknownKeys() const
{
    // Starts from the unknown keys of nested list items, which already carry their own path, then
    // adds this object's keys with path_ in front: path_ "k[2]." and key "z" give "k[2].z".
    QStringList unknown = unknown_;
    for (auto it = object_.begin(); it != object_.end(); ++it)
        if (!taken_.contains(it.key()))
            unknown << path_ + it.key();
    return unknown;
}

QByteArray Write(const QString &simulation, const QString &title, const QJsonObject &settings)
{
    QJsonObject root;
    root[kFormatKey] = kFormat;
    root[kVersionKey] = kVersion;
    root[kSimulationKey] = simulation;
    root[kTitleKey] = title;
    root[kSettingsKey] = settings;
    // Indented output keeps the file readable and editable by hand.
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

bool Parse(const QByteArray &text, const QString &name, const std::function<bool(const QString &)> &knownSimulation,
           File &file, QString &message)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        // A file that does not even start as JSON is something else; one that does is damaged.
        const bool looksLikeJson = text.trimmed().startsWith('{');
        message = CannotOpen(name, looksLikeJson
                                       ? QStringLiteral("il est endommagé (son texte s'interrompt ou contient une "
                                                        "erreur vers le caractère %1).")
                                             .arg(error.offset + 1)
                                       : QStringLiteral("ce n'est pas une séance Orvelane."));
        return false;
    }
    const QJsonObject root = document.object();
    // A missing format key gives an empty string, which never equals kFormat.
    if (root.value(kFormatKey).toString() != kFormat) {
        message = CannotOpen(name, QStringLiteral("ce n'est pas une séance Orvelane."));
        return false;
    }
    const QJsonValue version = root.value(kVersionKey);
    // The version must be a JSON number that is whole and at least 1: 0, 1.5 and the string "1"
    // are all refused as damaged.
    if (!version.isDouble() || version.toDouble() < 1 || version.toDouble() != std::floor(version.toDouble())) {
        message = CannotOpen(name, QStringLiteral("il est endommagé (la clé « version » n'est pas un numéro de "
                                                  "version)."));
        return false;
    }
    // With kVersion = 1, a file with version 2 asks for an update instead of being called damaged.
    if (version.toDouble() > kVersion) {
        message = CannotOpen(name, QStringLiteral("il a été écrit par une version plus récente d'Orvelane "
                                                  "(format %1). Mettez le logiciel à jour pour l'ouvrir.")
                                       .arg(version.toDouble()));
        return false;
    }
    const QJsonValue simulation = root.value(kSimulationKey);
    if (!simulation.isString()) {
        message = CannotOpen(name, QStringLiteral("il est endommagé (la clé « simulation » manque)."));
        return false;
    }
    if (!knownSimulation(simulation.toString())) {
        // The unknown name is cut to 40 characters to keep the message short.
        message = CannotOpen(name, QStringLiteral("il est fait pour une simulation que ce logiciel n'a pas (")
                                       + Quoted(simulation.toString().left(40)) + QStringLiteral(")."));
        return false;
    }
    const QJsonValue settings = root.value(kSettingsKey);
    if (!settings.isObject()) {
        message = CannotOpen(name, QStringLiteral("il est endommagé (la clé « réglages » manque)."));
        return false;
    }
    // File is only written here, after every check has passed; on failure it keeps what it held
    // before.
    file.simulation = simulation.toString();
    file.settings = settings.toObject();
    return true;
}

bool Read(const QString &path, const std::function<bool(const QString &)> &knownSimulation, File &file,
          QString &message)
{
    // The name is shown with the platform's separators in every message.
    const QString name = QDir::toNativeSeparators(path);
    const QFileInfo info(path);
    if (!info.exists()) {
        message = CannotOpen(name, QStringLiteral("il n'existe pas."));
        return false;
    }
    if (info.isDir()) {
        message = CannotOpen(name, QStringLiteral("c'est un dossier."));
        return false;
    }
    if (!info.isFile()) {
        message = CannotOpen(name, QStringLiteral("ce n'est pas un fichier ordinaire."));
        return false;
    }
    // The size is checked before opening, so an oversized file is never read into memory.
    if (info.size() > kMaxFileBytes) {
        message = CannotOpen(name, QStringLiteral("il est bien trop grand pour être une séance."));
        return false;
    }
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        message = CannotOpen(name, QStringLiteral("l'accès en lecture est refusé."));
        return false;
    }
    // Reading one byte past the limit shows whether the file grew beyond it after the size check:
    // such a file gives text.size() > kMaxFileBytes.
    const QByteArray text = in.read(kMaxFileBytes + 1);
    if (in.error() != QFileDevice::NoError || text.size() > kMaxFileBytes) {
        message = CannotOpen(name, QStringLiteral("il n'a pas pu être lu en entier."));
        return false;
    }
    return Parse(text, name, knownSimulation, file, message);
}

QString BadValueMessage(const QString &name, const QString &key)
{
    // The key is cut to 80 characters so a long key cannot swamp the message.
    return CannotOpen(name, QStringLiteral("la valeur de ") + Quoted(key.left(80)) +
                                QStringLiteral(" n'est pas acceptable (type ou domaine). La fenêtre n'a pas "
                                               "changé."));
}

QString UnknownKeysStatus(const QStringList &keys)
{
    // At most three keys are shown, each cut to 40 characters; with five keys the status names
    // three and ends with "…".
    QStringList shown = keys.mid(0, 3);
    for (QString &key : shown)
        key = Quoted(key.left(40));
    return QStringLiteral("Séance d'une version plus récente : réglages ignorés ") + shown.join(QStringLiteral(", ")) +
           (keys.size() > 3 ? QStringLiteral("…") : QString());
}

} // namespace shell::seance
