// Writes the starting files of the séance fuzzer into a folder: each window's séance at its
// defaults, and a few damaged ones (values out of range, wrong types, huge numbers, deep nesting).
#include <QDir>
#include <QFile>
#include <cstdio>

#include "fuzzsettings.h"
#include "shell/seance.h"

namespace {

void WriteSeed(const QString &folder, const QString &name, const QByteArray &text)
{
    QFile file(QDir(folder).filePath(name));
    if (file.open(QIODevice::WriteOnly))
        file.write(text);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fputs("usage: seance_seeds FOLDER\n", stderr);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    for (const char *key : {"desintegration"}) {
        fuzzsettings::ReadAsTheWindow(QString::fromLatin1(key), {}, [&](auto tag, const QJsonObject &) {
            using Settings = typename decltype(tag)::type;
            WriteSeed(folder, QString::fromLatin1(key) + QStringLiteral(".orvelane"),
                      shell::seance::Write(QString::fromLatin1(key), QString(),
                                           shell::seance::ToJson(settings::Defaults<Settings>())));
        });
    }
    const QByteArray head = R"j({"format": "séance Orvelane", "version": 1, "simulation": "desintegration", )j";
    WriteSeed(folder, QStringLiteral("huge.orvelane"), head + R"j("réglages": {"demi-vie (s)": 1e400}})j");
    WriteSeed(folder, QStringLiteral("type.orvelane"), head + R"j("réglages": {"demi-vie (s)": [1, {"a": null}]}})j");
    WriteSeed(folder, QStringLiteral("deep.orvelane"), head + R"j("réglages": )j" + QByteArray(500, '[') + "}");
    WriteSeed(folder, QStringLiteral("newer.orvelane"), R"j({"format": "séance Orvelane", "version": 2})j");
    return 0;
}
