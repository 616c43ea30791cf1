// A séance: the settings of one window written to a file, so that a lesson prepared before class
// opens exactly as it was saved. The file is UTF-8 JSON:
//
//     {
//       "format": "séance Orvelane",
//       "version": 1,
//       "simulation": "desintegration",
//       "titre": "DESINTEGRATION DES NOYAUX",
//       "réglages": { "durée d'observation (s)": 10, "demi-vie (s)": 2, ... }
//     }
//
// "réglages" holds the window's settings structure (ui/settings.h) by its declared keys, each with
// its unit; nothing of a running animation. "titre" is only there for whoever reads the file.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <cmath>
#include <functional>
#include <string>

#include "ui/settings.h"

namespace shell {

namespace seance {

constexpr int kVersion = 1;
inline const QString kFormat = QStringLiteral("séance Orvelane");
inline const QString kSuffix = QStringLiteral("orvelane");
inline const QString kFilter = QStringLiteral("Séances Orvelane (*.orvelane)");
// A séance of a window is a few kilobytes; the largest, the titration's with 10 000 measured
// points, stays far below this.
constexpr qint64 kMaxFileBytes = 8 * 1024 * 1024;

// What went wrong with a séance's settings: the first key at fault (as the file writes it).
struct Problem {
    QString key;
    QStringList unknownKeys; // keys this version does not know: ignored, said once
};

// ---- The settings structure to and from JSON, through its declarations -------------------------

QString Key(std::string_view key);

class JsonWriter {
public:
    void operator()(const settings::Real &d, double value) { object_[Key(settings::KeyWithUnit(d))] = value; }
    void operator()(const settings::Whole &d, int value) { object_[Key(settings::KeyWithUnit(d))] = value; }
    void operator()(const settings::Flag &d, bool value) { object_[Key(d.key)] = value; }
    template <class E, std::size_t N> void operator()(const settings::Choice<E, N> &d, E value)
    {
        object_[Key(d.key)] = Key(d.NameOf(value));
    }
    void operator()(const settings::Words &d, const std::string &value)
    {
        object_[Key(d.key)] = QString::fromStdString(value);
    }
    template <class Item> void operator()(const settings::List &d, const std::vector<Item> &items)
    {
        QJsonArray array;
        for (const Item &item : items) {
            JsonWriter inner;
            Item::Visit(item, inner);
            array.append(inner.Object());
        }
        object_[Key(d.key)] = array;
    }

    const QJsonObject &Object() const { return object_; }

private:
    QJsonObject object_;
};

// Reads the values a JSON object gives, checking each one's type and range. A key the object lacks
// keeps the value the structure had; the first value of the wrong type or out of its range stops
// the reading and is named (a value out of range is refused, never brought within it).
class JsonReader {
public:
    explicit JsonReader(const QJsonObject &object, QString path = {}) : object_(object), path_(std::move(path)) {}

    void operator()(const settings::Real &d, double &value)
    {
        const QJsonValue v = take(settings::KeyWithUnit(d));
        if (!v.isUndefined())
            accept(v.isDouble() && d.Accepts(v.toDouble()), value, v.toDouble(), d);
    }
    void operator()(const settings::Whole &d, int &value)
    {
        const QJsonValue v = take(settings::KeyWithUnit(d));
        if (v.isUndefined())
            return;
        const double number = v.toDouble();
        const bool whole = v.isDouble() && number == std::floor(number) && number >= d.min && number <= d.max;
        accept(whole, value, whole ? static_cast<int>(number) : 0, d);
    }
    void operator()(const settings::Flag &d, bool &value)
    {
        const QJsonValue v = take(d.key);
        if (!v.isUndefined())
            accept(v.isBool(), value, v.toBool(), d);
    }
    template <class E, std::size_t N> void operator()(const settings::Choice<E, N> &d, E &value)
    {
        const QJsonValue v = take(d.key);
        if (v.isUndefined())
            return;
        const int index = v.isString() ? d.IndexOf(v.toString().toStdString()) : -1;
        accept(index >= 0, value, static_cast<E>(index < 0 ? 0 : index), d);
    }
    void operator()(const settings::Words &d, std::string &value)
    {
        const QJsonValue v = take(d.key);
        if (v.isUndefined())
            return;
        const std::string text = v.toString().toStdString();
        accept(v.isString() && text.size() <= d.maxLength, value, text, d);
    }
    template <class Item> void operator()(const settings::List &d, std::vector<Item> &items)
    {
        const QJsonValue v = take(d.key);
        if (v.isUndefined() || !bad_.isEmpty())
            return;
        const QString key = path_ + Key(d.key);
        if (!v.isArray() || static_cast<std::size_t>(v.toArray().size()) > d.maxCount) {
            bad_ = key;
            return;
        }
        std::vector<Item> read;
        const QJsonArray array = v.toArray();
        for (qsizetype i = 0; i < array.size(); ++i) {
            const QString itemKey = QStringLiteral("%1[%2]").arg(key).arg(i + 1);
            if (!array[i].isObject()) {
                bad_ = itemKey;
                return;
            }
            Item item = settings::Defaults<Item>();
            JsonReader inner(array[i].toObject(), itemKey + QLatin1Char('.'));
            Item::Visit(item, inner);
            if (!inner.bad_.isEmpty()) {
                bad_ = inner.bad_;
                return;
            }
            for (const QString &unknown : inner.UnknownKeys())
                unknown_ << unknown;
            read.push_back(std::move(item));
        }
        items = std::move(read);
    }

    // The first key at fault, with the path of the list it stands in; empty when all were read.
    const QString &BadKey() const { return bad_; }
    // The keys of the object that no declaration took.
    QStringList UnknownKeys() const;

private:
    QJsonValue take(const std::string &key);
    QJsonValue take(std::string_view key) { return take(std::string(key)); }
    template <class T, class U, class Declaration>
    void accept(bool ok, T &value, U &&read, const Declaration &d)
    {
        if (!bad_.isEmpty())
            return;
        if (ok)
            value = std::forward<U>(read);
        else
            bad_ = path_ + Key(settings::KeyWithUnit(d));
    }

    const QJsonObject &object_;
    QString path_;
    QStringList taken_;
    QString bad_;
    QStringList unknown_;
};

template <class Settings> QJsonObject ToJson(const Settings &settings)
{
    JsonWriter writer;
    Settings::Visit(settings, writer);
    return writer.Object();
}

// Reads `object` over a copy of `settings`: on success the copy replaces it; on failure `settings`
// is untouched and `problem.key` names the first bad key.
template <class Settings> bool FromJson(const QJsonObject &object, Settings &settings, Problem &problem)
{
    Settings read = settings;
    JsonReader reader(object);
    Settings::Visit(read, reader);
    if (!reader.BadKey().isEmpty()) {
        problem.key = reader.BadKey();
        return false;
    }
    // A structure may hold values whose range depends on others: a last check over the whole.
    const std::string outOfRange = settings::FirstValueOutOfRange(read);
    if (!outOfRange.empty()) {
        problem.key = QString::fromStdString(outOfRange);
        return false;
    }
    problem.unknownKeys = reader.UnknownKeys();
    settings = std::move(read);
    return true;
}

// ---- The file -----------------------------------------------------------------------------------

// A séance as read from a file, before any window takes it.
struct File {
    QString simulation;     // the window's key
    QJsonObject settings;   // "réglages"
};

// The file's text for a window's settings.
QByteArray Write(const QString &simulation, const QString &title, const QJsonObject &settings);

// Reads a séance file. On failure returns false with a French message naming the file and what is
// wrong with it (not a séance, damaged, from a newer version, for an unknown window...).
// `knownSimulation` tells whether a window key exists.
bool Read(const QString &path, const std::function<bool(const QString &)> &knownSimulation, File &file,
          QString &message);

// Reads a séance from its text (the file's content); `name` is the file's name for the messages.
bool Parse(const QByteArray &text, const QString &name, const std::function<bool(const QString &)> &knownSimulation,
           File &file, QString &message);

// "Le fichier « x.orvelane » n'a pas pu être ouvert : la valeur de « demi-vie (s) » n'est pas
// acceptable." — the message for a settings problem found by a window.
QString BadValueMessage(const QString &name, const QString &key);
// The status line that says which keys a newer version wrote and this one ignored.
QString UnknownKeysStatus(const QStringList &keys);

} // namespace seance

} // namespace shell
