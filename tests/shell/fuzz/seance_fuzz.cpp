// libFuzzer target: any bytes as a séance file. Each input gets a verdict: refused with a message
// that names the file, or read into the settings of the window it names, in which case every value
// is within its declared range and the settings write back and read back the same. Built and run
// by `make fuzz` under AddressSanitizer and UndefinedBehaviorSanitizer.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzzsettings.h"
#include "shell/seance.h"

namespace {

std::uint64_t accepted = 0;
std::uint64_t refused = 0;

void Report()
{
    std::printf("Verdicts: %llu séances accepted, %llu refused, %llu in all\n",
                static_cast<unsigned long long>(accepted), static_cast<unsigned long long>(refused),
                static_cast<unsigned long long>(accepted + refused));
}

void Check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

// Reads the settings as the window of `Settings` would, and checks what it accepted.
template <class Settings> void ReadAs(const QJsonObject &object)
{
    Settings settings = settings::Defaults<Settings>();
    const Settings before = settings;
    shell::seance::Problem problem;
    if (!shell::seance::FromJson(object, settings, problem)) {
        Check(!problem.key.isEmpty());
        Check(settings == before); // nothing changed
        ++refused;
        return;
    }
    Check(settings::FirstValueOutOfRange(settings).empty());
    Settings again = settings::Defaults<Settings>();
    shell::seance::Problem none;
    Check(shell::seance::FromJson(shell::seance::ToJson(settings), again, none));
    Check(again == settings);
    Check(none.unknownKeys.isEmpty());
    ++accepted;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    std::atexit(Report);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    shell::seance::File file;
    QString message;
    const auto known = [](const QString &key) { return fuzzsettings::Known(key); };
    if (!shell::seance::Parse(text, QStringLiteral("fuzz.orvelane"), known, file, message)) {
        Check(message.startsWith(QStringLiteral("Le fichier « fuzz.orvelane » n'a pas pu être ouvert : ")));
        ++refused;
        return 0;
    }
    fuzzsettings::ReadAsTheWindow(file.simulation, file.settings,
                                  [](auto tag, const QJsonObject &o) { ReadAs<typename decltype(tag)::type>(o); });
    return 0;
}
