#include "decay/inputs.h"

#include "ui/numbers.h"

namespace decay {

InputError CheckInputs(double duration, double halfLife, double count)
{
    // A count below 1 would create no nucleus and leave the plot with no vertical scale.
    if (count < 1 || count > maximumNucleusCount)
        return InputError::count;
    if (duration <= 0)
        return InputError::duration;
    if (halfLife < 0) // 0 is allowed: every nucleus decays at the first tick
        return InputError::halfLife;
    if (TickInterval(duration) < 1 || duration > longestDuration)
        return InputError::durationRange;
    return InputError::none;
}

std::string_view ErrorMessage(InputError error)
{
    switch (error) {
    case InputError::none:
        return {};
    case InputError::count:
        return "Nombre initial de noyaux incorrect. Choisissez un nombre compris entre 1 et 100000.";
    case InputError::duration:
        return "Durée d'observation inférieure ou égale à zéro";
    case InputError::halfLife:
        return "Demi-vie du noyau inférieure à zéro";
    case InputError::durationRange:
        return "Durée d'observation incorrecte. Choisissez une durée comprise entre 0,1 et 100000000 s.";
    }
    return {};
}

int TickInterval(double duration)
{
    return num::RoundToInteger(num::Floor(1000 * duration / stepsPerObservation));
}

int NucleusCount(double count)
{
    return num::RoundToInteger(num::Floor(count));
}

} // namespace decay
