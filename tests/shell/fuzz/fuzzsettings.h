// Every window's settings structure by the window's key, for the séance fuzzer and its seeds.
#pragma once

#include <QJsonObject>
#include <QString>
#include <type_traits>

#include "decay/inputs.h"

namespace fuzzsettings {

template <class T> struct Tag {
    using type = T;
};

inline bool Known(const QString &key) { return key == QLatin1String("desintegration"); }

// Calls read(Tag<Settings>{}, object) with the settings structure of the window `key`.
template <class Read> void ReadAsTheWindow(const QString &key, const QJsonObject &object, Read &&read)
{
    if (key == QLatin1String("desintegration"))
        read(Tag<decay::Settings>{}, object);
}

} // namespace fuzzsettings
